/*
 * Paints a girl figure in separate layers, from the body and clothes to eyes, lashes, brows, lips
 * and blush, with positions and sizes taken mostly from one Face, so that layers made on different
 * canvases line up. Later fills cover earlier ones, which makes the order of calls in drawBody
 * part of the result. A side of -1 means the smaller x and 1 the larger, and y grows upwards.
 * Several parts that could overrun their picture measure cv.inside() first and shrink or shift
 * instead of being cut off at the edge.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "asset_gen/girl_parts.h"
#include "asset_gen/shapes.h"

namespace asset_gen::girl {

// Looks up the colour of an item for a part. The item is clamped to 0..11, so the tables need
// twelve entries each; 15 gives the last one and -1 the first. A part name not tested below falls
// through to the cloth colours, which is how "dress" in drawBody gets its colour.
Color palette(const std::string& part, int item) {
    static const Color hair[] = {rgb(112, 66, 40),   rgb(120, 70, 40),  rgb(40, 30, 35),
                                 rgb(240, 200, 90),  rgb(230, 90, 30),  rgb(255, 120, 180),
                                 rgb(150, 90, 200),  rgb(70, 130, 230), rgb(160, 60, 50),
                                 rgb(235, 228, 215), rgb(40, 170, 170), rgb(0, 0, 0)};
    // Items 1 to 10 of a part differ clearly in hue or lightness, so their
    // thumbnails are told apart at a glance.
    static const Color eyes[] = {rgb(120, 80, 50),   rgb(40, 100, 230), rgb(50, 180, 70),
                                 rgb(200, 140, 40),  rgb(140, 60, 200), rgb(35, 35, 50),
                                 rgb(20, 200, 210),  rgb(210, 40, 60),  rgb(255, 110, 190),
                                 rgb(170, 170, 180), rgb(130, 80, 40),  rgb(0, 0, 0)};
    static const Color lips[] = {rgb(230, 120, 130), rgb(230, 40, 80),   rgb(255, 120, 185),
                                 rgb(185, 15, 25),   rgb(190, 50, 160),  rgb(255, 150, 90),
                                 rgb(110, 25, 45),   rgb(200, 150, 230), rgb(115, 45, 175),
                                 rgb(245, 100, 20),  rgb(185, 125, 100), rgb(0, 0, 0)};
    static const Color blush[] = {rgb(255, 150, 160), rgb(255, 120, 170), rgb(255, 110, 70),
                                  rgb(255, 185, 130), rgb(210, 40, 55),   rgb(190, 130, 240),
                                  rgb(255, 150, 0),   rgb(160, 30, 110),  rgb(170, 105, 55),
                                  rgb(255, 40, 210),  rgb(255, 205, 220), rgb(0, 0, 0)};
    static const Color shadow[] = {rgb(180, 120, 200), rgb(140, 70, 225),  rgb(40, 120, 245),
                                   rgb(50, 180, 80),   rgb(250, 110, 185), rgb(235, 185, 40),
                                   rgb(125, 75, 45),   rgb(30, 205, 205),  rgb(210, 30, 50),
                                   rgb(190, 190, 210), rgb(45, 40, 60),    rgb(0, 0, 0)};
    static const Color cloth[] = {rgb(255, 120, 180), rgb(255, 90, 150),  rgb(110, 170, 255),
                                  rgb(170, 110, 240), rgb(255, 200, 70),  rgb(80, 200, 150),
                                  rgb(220, 30, 40),   rgb(255, 160, 200), rgb(90, 90, 200),
                                  rgb(250, 250, 250), rgb(40, 50, 110),   rgb(60, 190, 220)};
    // Jewellery shapes repeat every five items (girl_items.cpp); the metals of
    // items n and n + 5 differ.
    static const Color metal[] = {rgb(240, 200, 80),  rgb(240, 200, 80),  rgb(170, 180, 200),
                                  rgb(255, 120, 180), rgb(80, 170, 255),  rgb(170, 100, 240),
                                  rgb(40, 200, 200),  rgb(255, 130, 50),  rgb(90, 210, 140),
                                  rgb(230, 50, 60),   rgb(215, 190, 140), rgb(0, 0, 0)};
    int i = std::clamp(item, 0, 11);
    if (part == "hair") return hair[i];
    if (part == "eyeballs" || part == "lens_left" || part == "lens_right") return eyes[i];
    if (part == "lips") return lips[i];
    if (part == "blush") return blush[i];
    if (part == "eyeshadow") return shadow[i];
    if (part == "earrings" || part == "necklace") return metal[i];
    return cloth[i];
}

Vec eyeCentre(const Face& f, int side) {
    return {f.centre.x + side * f.eyeDx, f.eyeY};
}

// The distance from p to the nearest side edge and to the nearer of top and bottom, which are the
// largest half width and half height a shape centred on p can have without leaving the picture. A
// component is negative when p itself lies outside. In an area from 0 to 100 both ways, (30, 80)
// gives (30, 20).
Vec roomAround(const Canvas& cv, Vec p) {
    Area room = cv.inside();
    return {std::min(p.x - room.min.x, room.max.x - p.x),
            std::min(p.y - room.min.y, room.max.y - p.y)};
}

// Shortens a lash until its tip, with tipRadius around it, fits the room. It steps down by 2% of
// the wanted length and gives up at about 20%, so a stub remains even where nothing fits. The
// length multiplies reach, which need not be a unit vector: the distance covered is length times
// the size of reach.
float fittedLength(const Area& room, Vec base, Vec reach, float length, float tipRadius) {
    float fitted = length;
    while (fitted > length * 0.2f && !room.holds(base + reach * fitted, tipRadius))
        fitted -= length * 0.02f;
    return fitted;
}

Shape faceOval(const Face& f) {
    return ellipse(f.centre, f.rx, f.ry);
}

Shape headOval(const Canvas& cv, const Face& f, float rx, float bottom, float top) {
    // Only the top gives way to the picture's edge while the bottom stays, so a head that is too
    // tall becomes flatter instead of losing its crown.
    top = std::min(top, cv.inside().max.y);
    return ellipse({f.centre.x, (top + bottom) / 2}, rx, (top - bottom) / 2);
}

namespace {

Shape eyeOpening(const Face& f, int side) {
    return ellipse(eyeCentre(f, side), f.eyeRx, f.eyeRy);
}

}  // namespace

Shape bothEyes(const Face& f) {
    return unite(eyeOpening(f, -1), eyeOpening(f, 1));
}

// --- body -------------------------------------------------------------------

namespace {

// The shoulder points of a full-length figure, where the arms hang from.
Vec shoulderPoint(const Face& f, int side) {
    return {f.centre.x + side * f.shoulderW * 0.4f, f.shoulderY - f.neckW * 0.55f};
}

void drawTorso(Canvas& cv, const Face& f, Color clothes) {
    float top = f.shoulderY, half = f.shoulderW / 2;
    // The cropped figure's clothes run 40 below bodyBottom, and the box adds 10 more at either
    // end; the full figure's end just above the hips.
    float bottom = f.fullBody ? f.hipY - 10 : f.bodyBottom - 40;
    Shape torso =
        box({f.centre.x, (top + bottom) / 2}, {half, (top - bottom) / 2 + 10}, half * 0.45f);
    if (f.fullBody) {
        // Rounded shoulders over a waist, as the seated figures of the other
        // scenes have.
        torso = polygon({{f.centre.x - half * 0.8f, top},
                         {f.centre.x + half * 0.8f, top},
                         {f.centre.x + half * 0.5f, bottom},
                         {f.centre.x - half * 0.5f, bottom}});
        // The capsule runs between the same shoulder points that drawArms starts from, so the arms
        // join the torso without a gap. Moving one means moving the other, which is why both use
        // shoulderPoint.
        torso = unite(grow(torso, half * 0.1f),
                      capsule(shoulderPoint(f, -1), shoulderPoint(f, 1), f.neckW * 0.62f));
    }
    // A darker copy grown by 2 goes underneath and shows as the outline; the torso has to be
    // filled after it.
    cv.fill(grow(torso, 2), shade(clothes, 0.6f));
    cv.fill(torso, verticalGradient(bottom, shade(clothes, 0.85f), top, shade(clothes, 1.1f)));
}

// A hand at the end of a forearm coming from `wrist` along `dir`: a palm,
// four fingers together and a thumb on the inner side.
Shape hand(Vec wrist, Vec dir, int side, float r) {
    // This is dir turned a quarter left, and dir has to have length 1 for the sizes below to hold.
    // Multiplying by -side puts the thumb towards the body: for an arm hanging down, dir is (0,
    // -1) and across is (1, 0), so the left hand (side -1) has its thumb at larger x and the right
    // hand at smaller x.
    Vec across{-dir.y, dir.x};
    Vec palm = wrist + dir * (r * 0.9f);
    Shape s = ellipse(palm, r * 0.95f, r * 0.95f);
    s = unite(s, capsule(palm + dir * (r * 0.4f), palm + dir * (r * 1.25f), r * 0.62f));
    Vec thumbBase = palm + across * (static_cast<float>(-side) * r * 0.6f);
    s = unite(
        s, capsule(thumbBase, thumbBase + (dir + across * static_cast<float>(-side)) * (r * 0.6f),
                   r * 0.28f));
    return s;
}

void drawArms(Canvas& cv, const Face& f, Color sleeve) {
    if (!f.fullBody) return;
    float r = f.neckW * 0.62f;
    for (int side : {-1, 1}) {
        Vec s = shoulderPoint(f, side);
        Vec h = side < 0 ? f.leftHand : f.rightHand;
        // Half way from shoulder to hand, pushed outwards so that the arm bends away from the
        // body.
        Vec elbow = lerp(s, h, 0.5f) + Vec{side * r * 0.9f, 0};
        Vec toHand = h - elbow;
        // The lower bound avoids a division by zero when the elbow falls on the hand.
        Vec dir = toHand * (1.0f / std::max(1e-3f, length(toHand)));
        // hand() sets the palm 0.9 r beyond the wrist, so stepping back by the same amount puts
        // the palm's centre exactly on the hand point of the Face. The two factors have to stay
        // equal.
        Vec wrist = h - dir * (r * 0.9f);
        Shape arm = stroke({s, elbow, wrist}, {r * 1.05f, r * 0.85f, r * 0.6f});
        Shape palm = hand(wrist, dir, side, r);
        Color edge = shade(kSkinShade, 0.8f);
        // Arm and palm are joined before being grown, so the edge runs round both and no dark line
        // crosses the wrist.
        cv.fill(grow(unite(arm, palm), 2.5f), edge);
        cv.fill(arm, verticalGradient(h.y - r, kSkinShade, s.y, kSkin));
        cv.fill(palm, kSkin);
        // A short sleeve over the top of the arm.
        Shape cap = stroke({s, lerp(s, elbow, 0.45f)}, {r * 1.25f, r * 1.1f});
        cv.fill(grow(cap, 1.5f), shade(sleeve, 0.6f));
        cv.fill(cap, sleeve);
    }
}

void drawLegs(Canvas& cv, const Face& f) {
    if (!f.fullBody) return;
    float r = f.neckW * 0.6f;
    for (int side : {-1, 1}) {
        Vec hip{f.centre.x + side * f.shoulderW * 0.2f, f.hipY};
        Vec knee{f.centre.x + side * f.shoulderW * 0.17f, (f.hipY + f.feetY) / 2};
        // Raised above feetY to leave room for the foot: its centre ends up 0.15 r above feetY and
        // its half height is 0.55 r, so the sole lies 0.4 r below feetY.
        Vec ankle{f.centre.x + side * f.shoulderW * 0.16f, f.feetY + r * 0.6f};
        Shape leg = stroke({hip, knee, ankle}, {r * 1.15f, r * 0.85f, r * 0.6f});
        cv.fill(grow(leg, 2.0f), shade(kSkinShade, 0.8f));
        cv.fill(leg, kSkin);
        cv.fill(ellipse(ankle + Vec{side * r * 0.5f, -r * 0.45f}, r * 1.1f, r * 0.55f), kSkin);
    }
}

}  // namespace

// Works from back to front: neck, ears, face, nose, cheeks. The neck's upper end lies inside the
// face, whose chin is at centre.y - ry, and the ears sit at 0.98 of the face's half width, so the
// face has to come later to hide the neck's end and the inner halves of the ears.
void drawNeckAndHead(Canvas& cv, const Face& f, bool withNose) {
    Shape neck =
        box({f.centre.x, (f.centre.y - f.ry * 0.6f + f.shoulderY) / 2},
            {f.neckW / 2, (f.centre.y - f.ry * 0.6f - f.shoulderY) / 2 + 6}, f.neckW * 0.2f);
    cv.fill(neck, kSkinShade);
    for (int side : {-1, 1}) {
        Vec ear{f.centre.x + side * f.rx * 0.98f, f.centre.y - f.ry * 0.08f};
        cv.fill(grow(ellipse(ear, f.rx * 0.16f, f.ry * 0.2f), 1.5f), kSkinShade);
        cv.fill(ellipse(ear, f.rx * 0.16f, f.ry * 0.2f), kSkin);
    }
    cv.fill(grow(faceOval(f), 2), kSkinShade);
    cv.fill(faceOval(f), radialGradient(f.centre + Vec{0, f.ry * 0.3f}, f.ry * 1.3f, kSkin,
                                        shade(kSkin, 0.95f)));
    if (withNose) {
        std::vector<Vec> nose = bezier({f.centre.x - f.rx * 0.04f, f.noseY + f.ry * 0.12f},
                                       {f.centre.x - f.rx * 0.08f, f.noseY},
                                       {f.centre.x - f.rx * 0.02f, f.noseY - f.ry * 0.04f},
                                       {f.centre.x + f.rx * 0.07f, f.noseY - f.ry * 0.02f}, 10);
        cv.fill(stroke(nose, std::max(1.0f, f.rx * 0.018f)), kSkinShade);
    }
    drawCheeks(cv, f);
}

Vec cheekCentre(const Face& f, int side) {
    return {f.centre.x + side * f.rx * 0.6f, f.cheekY};
}

namespace {

// Paints a soft oval of colour c round each cheek: `peak` alpha out to
// `solid` of the way to its rim, then fading out.
void paintCheeks(Canvas& cv, const Face& f, float rx, float ry, Color c, float peak, float solid) {
    for (int side : {-1, 1}) {
        Vec p = cheekCentre(f, side);
        // The distance is measured in parts of the radii, so the fade follows the oval: 0 at the
        // centre, 1 at the rim. t stays 0 up to `solid`, and the cubic then eases it to 1 without
        // a visible edge. With peak 0.6 and solid 0.55, a point at 0.775 has t = 0.5 and alpha
        // 0.3. `solid` has to stay below 1, since 1 - solid is a divisor.
        cv.fill(ellipse(p, rx, ry), [=](Vec q) {
            float t = std::clamp(
                (length({(q.x - p.x) / rx, (q.y - p.y) / ry}) - solid) / (1 - solid), 0.0f, 1.0f);
            return withAlpha(c, peak * (1 - t * t * (3 - 2 * t)));
        });
    }
}

}  // namespace

// The face's own light pink, small enough that a blush (drawBlush) covers it.
void drawCheeks(Canvas& cv, const Face& f) {
    paintCheeks(cv, f, f.rx * 0.14f, f.ry * 0.07f, rgb(255, 170, 170), 0.3f, 0.4f);
}

namespace {

// Paints the hair-coloured crown behind the head. The oval reaches from 0.88 ry below the face
// centre to 1.08 ry above it, and the box takes away what lies below 0.4 ry above the centre. As
// the face is painted later and covers most of the rest, a rim of hair is left along the top of
// the head.
void drawScalp(Canvas& cv, const Face& f, Color hair) {
    // Its crown comes down to what the picture holds.
    Shape cap = subtract(headOval(cv, f, f.rx * 1.06f, f.centre.y + f.ry * (0.1f - 0.98f),
                                  f.centre.y + f.ry * (0.1f + 0.98f)),
                         box({f.centre.x, f.centre.y - f.ry * 0.5f}, {f.rx * 2, f.ry * 0.9f}));
    cv.fill(cap, hair);
}

// Adds what tells the outfits apart on top of the plain torso. It has to run after drawTorso,
// which would cover it, and before drawNeckAndHead, so that the neck lies over collar and
// neckline. Clothes without a case, such as 4, get nothing here.
void drawClothesDetail(Canvas& cv, const Face& f) {
    float half = f.shoulderW / 2;
    switch (f.clothes) {
        case 0:  // salon cape with a white collar
            cv.fill(ellipse({f.centre.x, f.shoulderY + 4}, f.neckW * 1.1f, f.neckW * 0.45f),
                    kWhite);
            for (int i = 0; i < 5; ++i)
                cv.fill(circle({f.centre.x - half * 0.6f + half * 0.3f * i, f.shoulderY - 120}, 10),
                        rgb(255, 255, 255, 0.6f));
            break;
        case 1:  // bathrobe: crossed lapels
            cv.fill(polygon({{f.centre.x - f.neckW * 0.6f, f.shoulderY + 10},
                             {f.centre.x + 30, f.shoulderY - 260},
                             {f.centre.x + 10, f.shoulderY - 280},
                             {f.centre.x - f.neckW * 0.9f, f.shoulderY}}),
                    rgb(225, 235, 240));
            // Both lapels end past the middle line, so they cross below the neck; this one comes
            // second and lies on top.
            cv.fill(polygon({{f.centre.x + f.neckW * 0.6f, f.shoulderY + 10},
                             {f.centre.x - 30, f.shoulderY - 260},
                             {f.centre.x - 10, f.shoulderY - 280},
                             {f.centre.x + f.neckW * 0.9f, f.shoulderY}}),
                    rgb(235, 242, 246));
            break;
        case 2:  // blouse with a round neckline
            // The darker oval is larger and sits 4 lower than the skin oval, so a shaded rim
            // remains round the neckline.
            cv.fill(ellipse({f.centre.x, f.shoulderY + 2}, f.neckW * 0.9f, f.neckW * 0.5f),
                    kSkinShade);
            cv.fill(ellipse({f.centre.x, f.shoulderY + 6}, f.neckW * 0.8f, f.neckW * 0.4f), kSkin);
            break;
        case 3:  // vest and shorts
            cv.fill(box({f.centre.x, f.hipY - 20}, {half * 0.78f, 34}, 10), rgb(255, 140, 190));
            break;
        default:
            break;
    }
}

}  // namespace

// The body picture: skin, clothes and the face, with the eye openings cut
// out so that the eye pictures drawn under it show through.
void drawBody(Canvas& cv, const Face& f, const std::string& scene) {
    Color clothes = f.clothes == 0   ? rgb(255, 140, 190)
                    : f.clothes == 1 ? rgb(250, 252, 255)
                    : f.clothes == 2 ? rgb(150, 110, 230)
                                     : rgb(255, 222, 236);
    // The order is the layering: the torso hides the tops of the legs, the arms lie in front of
    // the torso, and the head covers the scalp and the upper neck.
    drawLegs(cv, f);
    // Clothes 4 paints no torso, but the arms still get short sleeves, in the colour of dress item
    // 1.
    if (f.clothes != 4) drawTorso(cv, f, clothes);
    drawArms(cv, f, f.clothes == 4 ? palette("dress", 1) : clothes);
    drawClothesDetail(cv, f);
    if (scene == "salon") drawScalp(cv, f, rgb(232, 190, 40));
    if (scene == "spa") drawScalp(cv, f, rgb(110, 70, 45));
    if (scene == "makeup" || scene == "dressup") drawScalp(cv, f, palette("hair", 0));
    drawNeckAndHead(cv, f, true);
    // The styling scenes have no eyebrow picture of their own.
    if (scene == "makeup" || scene == "dressup") drawBrows(cv, f, "normal");
    if (scene == "spa") {
        // The bottom piece of a circle centred above the mouth. With mouthW = W its lowest point
        // is at mouthY + 0.5 W - 0.6 W, so 0.1 W below mouthY, and its ends, at 240 and 300
        // degrees, are about 0.02 W below.
        std::vector<Vec> smile =
            arc({f.centre.x, f.mouthY + f.mouthW * 0.5f}, f.mouthW * 0.6f, 240, 300, 12);
        cv.fill(stroke(smile, 3.5f), rgb(200, 80, 100));
    }
    // Has to come last, since skin painted afterwards would close the openings again.
    cv.erase(bothEyes(f));
}

// --- eyes ---------------------------------------------------------------------

void drawEyeWhite(Canvas& cv, const Face& f) {
    // Larger than the opening cut by drawBody, so that no gap shows at its rim, but no taller than
    // the picture allows. Measuring one eye is enough because both share eyeY.
    float ry = std::min(f.eyeRy * 1.2f, roomAround(cv, eyeCentre(f, 1)).y);
    for (int side : {-1, 1}) cv.fill(ellipse(eyeCentre(f, side), f.eyeRx * 1.12f, ry), kWhite);
}

void drawIris(Canvas& cv, Vec c, float r, Color color) {
    cv.fill(circle(c, r), radialGradient(c, r, shade(color, 1.2f), shade(color, 0.75f)));
    cv.fill(circle(c, r * 0.45f), rgb(25, 20, 30));
    // The highlight sits to the upper right in both eyes; it is not mirrored, as light from one
    // direction would fall.
    cv.fill(circle(c + Vec{r * 0.35f, r * 0.35f}, r * 0.22f), kWhite);
}

// A side of 0 paints both irises in one colour; -1 or 1 paints that one alone, which allows eyes
// of different colours.
void drawIrises(Canvas& cv, const Face& f, int side, Color color) {
    for (int s : {-1, 1})
        if (side == 0 || side == s) drawIris(cv, eyeCentre(f, s), f.eyeRy * 0.92f, color);
}

namespace {

// The lash looks: how many lashes on the outer lid, how long (of the eye's
// height), how thick, how far along the lid they start (0 inner corner,
// 1 outer) and their colour, which also lines the lid.
struct LashStyle {
    int count;
    float length, thickness, from;
    Color color;
};

const LashStyle& lashStyle(int item) {
    static const LashStyle styles[] = {
        {3, 0.45f, 1.0f, 0.55f, kLine},              // 0, the default look
        {3, 0.6f, 1.0f, 0.6f, kLine},                // a few short ones
        {6, 0.8f, 1.1f, 0.35f, rgb(20, 20, 25)},     // full and black
        {8, 0.55f, 0.9f, 0.1f, rgb(150, 90, 40)},    // brown, all along the lid
        {4, 1.05f, 1.4f, 0.6f, rgb(150, 30, 60)},    // long, bold and wine red
        {7, 0.7f, 1.0f, 0.25f, rgb(40, 60, 170)},    // blue
        {5, 0.95f, 1.2f, 0.45f, rgb(130, 40, 170)},  // purple
        {10, 0.6f, 0.85f, 0.05f, rgb(20, 20, 25)},   // many fine ones
        {5, 1.25f, 1.6f, 0.5f, rgb(40, 140, 70)},    // big and green
        {6, 0.9f, 1.2f, 0.3f, rgb(210, 60, 140)},    // pink
        {9, 1.0f, 1.1f, 0.15f, rgb(20, 110, 120)},   // teal, long and full
    };
    // The limit is the last index of the table, so a new look also needs a higher limit here.
    // Unlike palette, item 11 shares the entry of item 10.
    return styles[std::clamp(item, 0, 10)];
}

}  // namespace

// Upper lid line with lashes; `item` picks the look (lashStyle), `flutter`
// turns them for the dryer's blow animation.
void drawLashes(Canvas& cv, const Face& f, int item, float flutter) {
    const LashStyle& style = lashStyle(item);
    int count = style.count;
    float length = f.eyeRy * style.length;
    float thick = std::max(1.0f, f.eyeRy * 0.12f * style.thickness);
    Area room = cv.inside();
    for (int side : {-1, 1}) {
        Vec c = eyeCentre(f, side);
        std::vector<Vec> lid;
        for (int i = 0; i <= 16; ++i) {
            float t = static_cast<float>(i) / 16;
            // Runs over the upper half of an ellipse slightly larger than the opening, from the
            // left corner (angle pi) over the top to the right corner (angle 0).
            float a = 3.14159f * (1 - t);
            lid.push_back(
                {c.x + f.eyeRx * 1.08f * std::cos(a), c.y + f.eyeRy * 1.1f * std::sin(a)});
        }
        cv.fill(stroke(lid, thick), style.color);
        for (int i = 0; i < count; ++i) {
            // Spreads the lashes evenly from `from` to the outer corner: the default look has
            // three, at 0.55, 0.775 and 1. The lower bound on the divisor covers a look with a
            // single lash.
            float t =
                style.from + (1 - style.from) * static_cast<float>(i) / std::max(1, count - 1);
            // Lashes sit on the outer part of the lid, pointing outwards.
            float u = side < 0 ? 1 - t : t;
            float a = 3.14159f * (1 - u);
            Vec base{c.x + f.eyeRx * 1.08f * std::cos(a), c.y + f.eyeRy * 1.1f * std::sin(a)};
            // The turn is multiplied by side so that both eyes flutter as mirror images.
            Vec dir = rotate({std::cos(a), std::sin(a)}, flutter * static_cast<float>(side));
            Vec reach = dir + Vec{side * 0.3f, 0.2f};
            cv.fill(
                taperedCapsule(base, base + reach * fittedLength(room, base, reach, length, thick),
                               thick, thick * 0.3f),
                style.color);
        }
    }
}

// Closed, it paints a skin-coloured lid over the eye with a lash line and three lashes hanging
// from it; open, it adds just the crease above the eye.
void drawLids(Canvas& cv, const Face& f, bool closed) {
    for (int side : {-1, 1}) {
        Vec c = eyeCentre(f, side);
        Vec room = roomAround(cv, c);
        if (closed) {
            cv.fill(ellipse(c, f.eyeRx * 1.18f, std::min(f.eyeRy * 1.28f, room.y)), kSkin);
            // The arc is part of a circle with a radius taken from the eye's width, so on wide
            // eyes it hangs low: with eyeRx 30 and eyeRy 20 its lowest point is 12 - 31.5 = -19.5
            // from the eye centre. The correction below lifts the whole line by what would leave
            // the picture. Index 7 is its middle, at 270 degrees, and so its lowest point.
            std::vector<Vec> line = arc({c.x, c.y + f.eyeRy * 0.6f}, f.eyeRx * 1.05f, 205, 335, 14);
            float width = std::max(1.2f, f.eyeRy * 0.14f);
            float under = c.y - room.y - (line[7].y - width);  // what would hang out below
            if (under > 0)
                for (Vec& p : line) p.y += under;
            cv.fill(stroke(line, width), kLine);
            for (int i = 0; i < 3; ++i) {
                Vec p = line[static_cast<size_t>(4 + i * 3)];
                // Scaled so that a lash of full length eyeRy goes 0.1 eyeRx outwards and 0.45
                // eyeRy down.
                Vec reach{side * 0.1f * f.eyeRx / f.eyeRy, -0.45f};
                float length = fittedLength(cv.inside(), p, reach, f.eyeRy, 0.4f);
                cv.fill(taperedCapsule(p, p + reach * length, 1.2f, 0.4f), kLine);
            }
        } else {
            float width = std::max(0.8f, f.eyeRy * 0.06f);
            float high = std::min(f.eyeRy * 1.7f, room.y - width);
            std::vector<Vec> crease = arc(c, f.eyeRx * 1.1f, 40, 140, 12);
            // Squashes the round arc so that its peak lies exactly `high` above the eye centre;
            // the arc's own radius, eyeRx * 1.1, is divided out. `high` already leaves the line's
            // width free at the edge.
            for (Vec& p : crease) p.y = c.y + (p.y - c.y) * high / (f.eyeRx * 1.1f);
            cv.fill(stroke(crease, width), rgb(200, 140, 130, 0.8f));
        }
    }
}

void drawEyeShadow(Canvas& cv, const Face& f, Color c) {
    for (int side : {-1, 1}) {
        Vec e = eyeCentre(f, side);
        // A crescent above the eye: the raised oval peaks at 0.55 + 1.35 = 1.9 eyeRy over the
        // centre and the part cut out at 1.2, which leaves a band 0.7 eyeRy high in the middle.
        // The box below keeps the upper half, so no colour gets under the eye.
        Shape lid = subtract(ellipse(e + Vec{0, f.eyeRy * 0.55f}, f.eyeRx * 1.3f, f.eyeRy * 1.35f),
                             ellipse(e, f.eyeRx * 1.15f, f.eyeRy * 1.2f));
        cv.fill(intersect(lid, box(e + Vec{0, f.eyeRy * 1.4f}, {f.eyeRx * 1.5f, f.eyeRy * 1.4f})),
                withAlpha(c, 0.75f));
    }
}

namespace {

// The middle lines of the two brows, left then right, and their thickness,
// kept inside `room`.
struct BrowLines {
    std::array<std::vector<Vec>, 2> lines;
    float thick;
};

BrowLines browLines(const Face& f, const std::string& mood, const Area& room) {
    // In units of eyeRy, so the moods scale with the eye. A negative tilt lowers the inner ends
    // and lifts the outer ones by 0.3 of that: angry moves them by -0.45 and +0.135. A mood not
    // named below, such as "normal", keeps these values.
    float lift = 0, tilt = 0, arch = 0.35f;
    if (mood == "happy") lift = 0.25f, arch = 0.5f;
    if (mood == "angry") tilt = -0.45f;
    if (mood == "sad") tilt = 0.45f, lift = 0.05f;
    if (mood == "blow1") lift = 0.45f, arch = 0.5f;
    if (mood == "blow2") lift = 0.6f, arch = 0.55f;
    float len = f.eyeRx * 1.3f;
    BrowLines brows;
    float thick = brows.thick = std::max(1.5f, f.eyeRy * 0.22f);
    // The dryer's raised brows keep to their picture: when the higher raise
    // (blow2, its arch peaking at three quarters of its height) would stick
    // out, both raises shrink alike, so blow2 still stands above blow1.
    if (mood.rfind("blow", 0) == 0) {
        // What is left above the resting brow once its thickness and blow2's arch are taken off.
        // Divided by blow2's raise it gives the share that fits: with eyeRy 20 and headroom 6 the
        // factor is 0.5, so blow1 rises 4.5 and blow2 6. Without headroom neither rises.
        float headroom = room.max.y - thick - f.browY - 0.55f * 0.75f * f.eyeRy;
        lift *= std::clamp(headroom / (0.6f * f.eyeRy), 0.0f, 1.0f);
    }
    for (int side : {-1, 1}) {
        Vec c{f.centre.x + side * f.eyeDx, f.browY + f.eyeRy * lift};
        Vec inner{c.x - side * len / 2, c.y + tilt * f.eyeRy};
        Vec outer{c.x + side * len / 2, c.y - tilt * f.eyeRy * 0.3f};
        Vec top = lerp(inner, outer, 0.5f) + Vec{0, arch * f.eyeRy};
        // Whatever would still stick out is lowered back in.
        std::vector<Vec> line = bezier(inner, top, top, outer, 14);
        float highest = line[0].y;
        for (Vec p : line) highest = std::max(highest, p.y);
        float over = highest + thick - room.max.y;
        if (over > 0)
            for (Vec& p : line) p.y -= over;
        brows.lines[side < 0 ? 0 : 1] = line;
    }
    return brows;
}

}  // namespace

void drawBrows(Canvas& cv, const Face& f, const std::string& mood) {
    BrowLines brows = browLines(f, mood, cv.inside());
    float thick = brows.thick;
    for (const std::vector<Vec>& line : brows.lines)
        cv.fill(stroke(line, {thick, thick, thick, thick, thick, thick, thick, thick, thick * 0.9f,
                              thick * 0.85f, thick * 0.8f, thick * 0.7f, thick * 0.6f, thick * 0.5f,
                              thick * 0.4f}),
                rgb(110, 70, 45));
}

// Erases a band from just below each normal brow to 4 eyeRy above it. It uses browLines, as
// drawBrows does, so the band follows any change to the shape of the brow.
void clearFromBrowsUp(Canvas& cv, const Face& f) {
    // The brows where the body picture draws them, which lies far round them.
    const Area anywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};
    BrowLines brows = browLines(f, "normal", anywhere);
    float below = brows.thick + 1.0f, above = f.eyeRy * 4;
    for (const std::vector<Vec>& line : brows.lines) {
        // From a little under the brow's line, and past its ends, upwards.
        auto pastEnd = [below](Vec end, Vec next) {
            // Extends the line beyond its end, in its own direction, by the same margin as below
            // it. The lower bound avoids dividing by zero if two points coincide.
            return end + (end - next) * (below / std::max(0.01f, length(end - next)));
        };
        Vec start = pastEnd(line.front(), line[1]);
        Vec finish = pastEnd(line.back(), line[line.size() - 2]);
        // Walks along the lower edge from one end to the other and returns along the top, which
        // closes the outline.
        std::vector<Vec> area{start + Vec{0, -below}};
        for (Vec p : line) area.push_back(p + Vec{0, -below});
        area.push_back(finish + Vec{0, -below});
        area.push_back(finish + Vec{0, above});
        area.push_back(start + Vec{0, above});
        cv.erase(polygon(area));
    }
}

// The blow moods give a round pursed mouth, larger for blow2, and "happy" an open one with teeth;
// both return early. Other moods get closed lips, where "angry" alone turns the curve down, so
// "sad" looks the same as "normal" here.
void drawLips(Canvas& cv, const Face& f, const std::string& mood, Color color) {
    Vec m{f.centre.x, f.mouthY};
    float w = f.mouthW / 2, h = f.mouthW * 0.22f;
    Color dark = shade(color, 0.6f);
    if (mood == "blow1" || mood == "blow2") {
        float r = mood == "blow1" ? w * 0.35f : w * 0.5f;
        cv.fill(ring(m, r, r * 0.7f), color);
        cv.fill(circle(m, r * 0.55f), rgb(120, 40, 60));
        return;
    }
    if (mood == "happy") {
        // The open mouth reaches down no further than its picture.
        float deep = std::min(h * 2.2f, m.y + h * 0.3f - cv.inside().min.y - 1.5f);
        // The box ends at the ellipse's centre, so just its lower half remains: a flat upper edge
        // with a round bottom. The teeth later fill the top 0.45 h of it.
        Shape open = intersect(ellipse(m + Vec{0, h * 0.3f}, w, deep),
                               box(m + Vec{0, -h}, {w * 1.1f, h * 1.3f}));
        cv.fill(grow(open, 1.5f), color);
        cv.fill(open, rgb(140, 40, 60));
        cv.fill(intersect(open, box(m + Vec{0, h * 0.1f}, {w, h * 0.25f})), kWhite);
        return;
    }
    float curve = mood == "angry" ? -1.0f : 1.0f;
    // Two peaks of height h at 0.45 w from the middle, with a dip to 0.55 h between them.
    Shape upper = polygon({m + Vec{-w, 0}, m + Vec{-w * 0.45f, h}, m + Vec{0, h * 0.55f},
                           m + Vec{w * 0.45f, h}, m + Vec{w, 0}});
    Shape lower =
        intersect(ellipse(m, w, h * 1.25f), box(m + Vec{0, -h * 0.7f}, {w * 1.1f, h * 0.7f}));
    Shape both = unite(upper, lower);
    // For the frown the lower lip is narrower and shallower, reaching 1.1 h below the middle
    // instead of 1.25 h.
    if (curve < 0)
        both = unite(upper, intersect(ellipse(m + Vec{0, -h * 0.3f}, w * 0.9f, h * 0.8f),
                                      box(m + Vec{0, -h * 0.5f}, {w, h * 0.6f})));
    cv.fill(both, verticalGradient(m.y - h, dark, m.y + h, color));
    // The line between the lips. Normally its ends lie at +0.15 h and its control points at -0.25
    // h, so it sags into a smile; for "angry" the ends are at -0.25 h and the control points at
    // +0.25 h, which arches it.
    std::vector<Vec> line =
        bezier(m + Vec{-w * 0.95f, curve > 0 ? h * 0.15f : -h * 0.25f},
               m + Vec{-w * 0.3f, -h * 0.25f * curve}, m + Vec{w * 0.3f, -h * 0.25f * curve},
               m + Vec{w * 0.95f, curve > 0 ? h * 0.15f : -h * 0.25f}, 12);
    cv.fill(stroke(line, std::max(0.8f, h * 0.12f)), shade(color, 0.45f));
    cv.fill(ellipse(m + Vec{-w * 0.2f, -h * 0.45f}, w * 0.2f, h * 0.18f),
            rgb(255, 255, 255, 0.35f));
}

// A blush over the cheeks: larger than the face's own pink and at its full
// strength over all of it, so that no old pink shows round the new colour.
void drawBlush(Canvas& cv, const Face& f, Color c) {
    // The radii shrink to what the picture has round the right cheek, so that the fade reaches
    // zero before the edge there. Both cheeks take the same radii and stay alike.
    Vec room = roomAround(cv, cheekCentre(f, 1));
    paintCheeks(cv, f, std::min(f.rx * 0.22f, room.x), std::min(f.ry * 0.1f, room.y), c, 0.6f,
                0.55f);
}

}  // namespace asset_gen::girl
