#include <algorithm>
#include <cmath>
#include <string>

#include "asset_gen/font.h"
#include "asset_gen/kinds.h"
#include "asset_gen/scene_geometry.h"
#include "asset_gen/shapes.h"

namespace asset_gen {

namespace {

const Color kSkin = rgb(255, 222, 200);
const Color kSkinShade = rgb(240, 190, 165);
const Color kLine = rgb(70, 40, 40);
const Color kWhite = rgb(255, 255, 255);

// Item colours, by item number 1 to 11 (index 0 is the default look).
Color palette(const std::string& part, int item) {
    static const Color hair[] = {rgb(112, 66, 40),   rgb(120, 70, 40),  rgb(40, 30, 35),
                                 rgb(240, 200, 90),  rgb(200, 70, 40),  rgb(255, 120, 180),
                                 rgb(150, 90, 200),  rgb(70, 130, 230), rgb(160, 60, 50),
                                 rgb(235, 228, 215), rgb(40, 170, 170), rgb(0, 0, 0)};
    static const Color eyes[] = {rgb(120, 80, 50),   rgb(60, 130, 220), rgb(60, 170, 90),
                                 rgb(150, 90, 50),   rgb(140, 80, 200), rgb(40, 40, 60),
                                 rgb(60, 190, 200),  rgb(230, 140, 40), rgb(220, 70, 140),
                                 rgb(110, 110, 130), rgb(40, 100, 60),  rgb(0, 0, 0)};
    static const Color lips[] = {rgb(230, 120, 130), rgb(230, 40, 80),   rgb(255, 100, 150),
                                 rgb(200, 30, 40),   rgb(180, 60, 140),  rgb(255, 140, 100),
                                 rgb(150, 40, 60),   rgb(255, 160, 190), rgb(130, 50, 160),
                                 rgb(240, 80, 60),   rgb(200, 110, 90),  rgb(0, 0, 0)};
    static const Color blush[] = {rgb(255, 150, 160), rgb(255, 120, 150), rgb(255, 160, 120),
                                  rgb(250, 110, 110), rgb(240, 130, 190), rgb(255, 180, 150),
                                  rgb(230, 100, 130), rgb(255, 140, 100), rgb(220, 120, 200),
                                  rgb(255, 170, 180), rgb(240, 150, 130), rgb(0, 0, 0)};
    static const Color shadow[] = {rgb(180, 120, 200), rgb(140, 80, 220),  rgb(60, 140, 230),
                                   rgb(60, 180, 120),  rgb(240, 120, 180), rgb(230, 170, 60),
                                   rgb(120, 90, 70),   rgb(60, 190, 200),  rgb(200, 60, 90),
                                   rgb(150, 150, 170), rgb(255, 200, 90),  rgb(0, 0, 0)};
    static const Color cloth[] = {rgb(255, 120, 180), rgb(255, 90, 150),  rgb(110, 170, 255),
                                  rgb(170, 110, 240), rgb(255, 200, 70),  rgb(80, 200, 150),
                                  rgb(240, 80, 80),   rgb(255, 160, 200), rgb(90, 90, 200),
                                  rgb(250, 250, 250), rgb(255, 140, 60),  rgb(60, 190, 220)};
    static const Color metal[] = {rgb(240, 200, 80),  rgb(240, 200, 80),  rgb(220, 225, 235),
                                  rgb(255, 120, 180), rgb(80, 170, 255),  rgb(170, 100, 240),
                                  rgb(240, 200, 80),  rgb(220, 225, 235), rgb(90, 210, 140),
                                  rgb(255, 90, 90),   rgb(255, 230, 120), rgb(0, 0, 0)};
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

Shape faceOval(const Face& f) {
    return ellipse(f.centre, f.rx, f.ry);
}

Shape eyeOpening(const Face& f, int side) {
    return ellipse(eyeCentre(f, side), f.eyeRx, f.eyeRy);
}

Shape bothEyes(const Face& f) {
    return unite(eyeOpening(f, -1), eyeOpening(f, 1));
}

// --- body -------------------------------------------------------------------

void drawTorso(Canvas& cv, const Face& f, Color clothes) {
    float top = f.shoulderY, half = f.shoulderW / 2;
    float bottom = f.fullBody ? f.hipY - 10 : f.bodyBottom - 40;
    Shape torso =
        box({f.centre.x, (top + bottom) / 2}, {half, (top - bottom) / 2 + 10}, half * 0.45f);
    if (f.fullBody) {
        torso = polygon({{f.centre.x - half * 0.78f, top},
                         {f.centre.x + half * 0.78f, top},
                         {f.centre.x + half * 0.5f, bottom},
                         {f.centre.x - half * 0.5f, bottom}});
        torso = grow(torso, half * 0.1f);
    }
    cv.fill(grow(torso, 2), shade(clothes, 0.6f));
    cv.fill(torso, verticalGradient(bottom, shade(clothes, 0.85f), top, shade(clothes, 1.1f)));
}

void drawArms(Canvas& cv, const Face& f) {
    if (!f.fullBody) return;
    float half = f.shoulderW / 2;
    float r = f.neckW * 0.5f;
    Vec ls{f.centre.x - half * 0.72f, f.shoulderY - r},
        rs{f.centre.x + half * 0.72f, f.shoulderY - r};
    for (auto [s, h] : {std::pair{ls, f.leftHand}, std::pair{rs, f.rightHand}}) {
        Vec elbow = lerp(s, h, 0.5f) + Vec{(h.x < f.centre.x ? -1.0f : 1.0f) * r * 0.8f, 0};
        Shape arm = stroke({s, elbow, h}, {r, r * 0.85f, r * 0.7f});
        cv.fill(grow(arm, 2.0f), shade(kSkin, 0.72f));
        cv.fill(arm, kSkin);
        cv.fill(grow(circle(h, r * 1.05f), 1.5f), shade(kSkin, 0.72f));
        cv.fill(circle(h, r * 1.05f), kSkin);
    }
}

void drawLegs(Canvas& cv, const Face& f) {
    if (!f.fullBody) return;
    float r = f.neckW * 0.5f;
    for (int side : {-1, 1}) {
        Vec hip{f.centre.x + side * f.shoulderW * 0.2f, f.hipY};
        Vec knee{f.centre.x + side * f.shoulderW * 0.17f, (f.hipY + f.feetY) / 2};
        Vec ankle{f.centre.x + side * f.shoulderW * 0.16f, f.feetY + r * 0.6f};
        Shape leg = stroke({hip, knee, ankle}, {r * 1.15f, r * 0.85f, r * 0.6f});
        cv.fill(grow(leg, 1.5f), kSkinShade);
        cv.fill(leg, kSkin);
        cv.fill(ellipse(ankle + Vec{side * r * 0.5f, -r * 0.45f}, r * 1.1f, r * 0.55f), kSkin);
    }
}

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
    for (int side : {-1, 1})
        cv.fill(ellipse({f.centre.x + side * f.rx * 0.58f, f.mouthY + f.ry * 0.12f}, f.rx * 0.16f,
                        f.ry * 0.08f),
                rgb(255, 170, 170, 0.35f));
}

void drawScalp(Canvas& cv, const Face& f, Color hair) {
    Shape cap = subtract(ellipse(f.centre + Vec{0, f.ry * 0.1f}, f.rx * 1.06f, f.ry * 0.98f),
                         box({f.centre.x, f.centre.y - f.ry * 0.5f}, {f.rx * 2, f.ry * 0.9f}));
    cv.fill(cap, hair);
}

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
            cv.fill(polygon({{f.centre.x + f.neckW * 0.6f, f.shoulderY + 10},
                             {f.centre.x - 30, f.shoulderY - 260},
                             {f.centre.x - 10, f.shoulderY - 280},
                             {f.centre.x + f.neckW * 0.9f, f.shoulderY}}),
                    rgb(235, 242, 246));
            break;
        case 2:  // blouse with a round neckline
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

// The body picture: skin, clothes and the face, with the eye openings cut
// out so that the eye pictures drawn under it show through.
void drawBody(Canvas& cv, const Face& f, const std::string& scene) {
    Color clothes = f.clothes == 0   ? rgb(255, 140, 190)
                    : f.clothes == 1 ? rgb(250, 252, 255)
                    : f.clothes == 2 ? rgb(150, 110, 230)
                                     : rgb(255, 222, 236);
    drawLegs(cv, f);
    if (f.clothes != 4) drawTorso(cv, f, clothes);
    drawArms(cv, f);
    drawClothesDetail(cv, f);
    if (scene == "salon") drawScalp(cv, f, rgb(232, 190, 40));
    if (scene == "spa") drawScalp(cv, f, rgb(110, 70, 45));
    if (scene == "makeup" || scene == "dressup") drawScalp(cv, f, palette("hair", 0));
    drawNeckAndHead(cv, f, true);
    if (scene == "spa") {
        std::vector<Vec> smile =
            arc({f.centre.x, f.mouthY + f.mouthW * 0.5f}, f.mouthW * 0.6f, 240, 300, 12);
        cv.fill(stroke(smile, 3.5f), rgb(200, 80, 100));
    }
    cv.erase(bothEyes(f));
}

// --- eyes ---------------------------------------------------------------------

void drawEyeWhite(Canvas& cv, const Face& f) {
    for (int side : {-1, 1})
        cv.fill(ellipse(eyeCentre(f, side), f.eyeRx * 1.12f, f.eyeRy * 1.2f), kWhite);
}

void drawIris(Canvas& cv, Vec c, float r, Color color) {
    cv.fill(circle(c, r), radialGradient(c, r, shade(color, 1.2f), shade(color, 0.75f)));
    cv.fill(circle(c, r * 0.45f), rgb(25, 20, 30));
    cv.fill(circle(c + Vec{r * 0.35f, r * 0.35f}, r * 0.22f), kWhite);
}

void drawIrises(Canvas& cv, const Face& f, int side, Color color) {
    for (int s : {-1, 1})
        if (side == 0 || side == s) drawIris(cv, eyeCentre(f, s), f.eyeRy * 0.92f, color);
}

// Upper lid line with lashes; `style` varies the number and length, `flutter`
// turns them for the dryer's blow animation.
void drawLashes(Canvas& cv, const Face& f, int style, float flutter) {
    int count = 3 + style % 5;
    float length = f.eyeRy * (0.45f + 0.08f * static_cast<float>(style % 4));
    float thick = std::max(1.0f, f.eyeRy * 0.12f);
    for (int side : {-1, 1}) {
        Vec c = eyeCentre(f, side);
        std::vector<Vec> lid;
        for (int i = 0; i <= 16; ++i) {
            float t = static_cast<float>(i) / 16;
            float a = 3.14159f * (1 - t);
            lid.push_back(
                {c.x + f.eyeRx * 1.08f * std::cos(a), c.y + f.eyeRy * 1.1f * std::sin(a)});
        }
        cv.fill(stroke(lid, thick), kLine);
        for (int i = 0; i < count; ++i) {
            float t = 0.55f + 0.45f * static_cast<float>(i) / std::max(1, count - 1);
            // Lashes sit on the outer part of the lid, pointing outwards.
            float u = side < 0 ? 1 - t : t;
            float a = 3.14159f * (1 - u);
            Vec base{c.x + f.eyeRx * 1.08f * std::cos(a), c.y + f.eyeRy * 1.1f * std::sin(a)};
            Vec dir = rotate({std::cos(a), std::sin(a)}, flutter * static_cast<float>(side));
            cv.fill(
                taperedCapsule(base, base + dir * length + Vec{side * length * 0.3f, length * 0.2f},
                               thick, thick * 0.3f),
                kLine);
        }
    }
}

void drawLids(Canvas& cv, const Face& f, bool closed) {
    for (int side : {-1, 1}) {
        Vec c = eyeCentre(f, side);
        if (closed) {
            cv.fill(ellipse(c, f.eyeRx * 1.18f, f.eyeRy * 1.28f), kSkin);
            std::vector<Vec> line = arc({c.x, c.y + f.eyeRy * 0.6f}, f.eyeRx * 1.05f, 205, 335, 14);
            cv.fill(stroke(line, std::max(1.2f, f.eyeRy * 0.14f)), kLine);
            for (int i = 0; i < 3; ++i) {
                Vec p = line[static_cast<size_t>(4 + i * 3)];
                cv.fill(
                    taperedCapsule(p, p + Vec{side * f.eyeRx * 0.1f, -f.eyeRy * 0.45f}, 1.2f, 0.4f),
                    kLine);
            }
        } else {
            std::vector<Vec> crease = arc(c, f.eyeRx * 1.1f, 40, 140, 12);
            for (Vec& p : crease) p.y = c.y + (p.y - c.y) * (f.eyeRy * 1.7f) / (f.eyeRx * 1.1f);
            cv.fill(stroke(crease, std::max(0.8f, f.eyeRy * 0.06f)), rgb(200, 140, 130, 0.8f));
        }
    }
}

void drawEyeShadow(Canvas& cv, const Face& f, Color c) {
    for (int side : {-1, 1}) {
        Vec e = eyeCentre(f, side);
        Shape lid = subtract(ellipse(e + Vec{0, f.eyeRy * 0.55f}, f.eyeRx * 1.3f, f.eyeRy * 1.35f),
                             ellipse(e, f.eyeRx * 1.15f, f.eyeRy * 1.2f));
        cv.fill(intersect(lid, box(e + Vec{0, f.eyeRy * 1.4f}, {f.eyeRx * 1.5f, f.eyeRy * 1.4f})),
                withAlpha(c, 0.75f));
    }
}

void drawBrows(Canvas& cv, const Face& f, const std::string& mood) {
    float lift = 0, tilt = 0, arch = 0.35f;
    if (mood == "happy") lift = 0.25f, arch = 0.5f;
    if (mood == "angry") tilt = -0.45f;
    if (mood == "sad") tilt = 0.45f, lift = 0.05f;
    if (mood == "blow1") lift = 0.45f, arch = 0.5f;
    if (mood == "blow2") lift = 0.6f, arch = 0.55f;
    float len = f.eyeRx * 1.3f;
    float thick = std::max(1.5f, f.eyeRy * 0.22f);
    for (int side : {-1, 1}) {
        Vec c{f.centre.x + side * f.eyeDx, f.browY + f.eyeRy * lift};
        Vec inner{c.x - side * len / 2, c.y + tilt * f.eyeRy};
        Vec outer{c.x + side * len / 2, c.y - tilt * f.eyeRy * 0.3f};
        Vec top = lerp(inner, outer, 0.5f) + Vec{0, arch * f.eyeRy};
        cv.fill(stroke(bezier(inner, top, top, outer, 14),
                       {thick, thick, thick, thick, thick, thick, thick, thick, thick * 0.9f,
                        thick * 0.85f, thick * 0.8f, thick * 0.7f, thick * 0.6f, thick * 0.5f,
                        thick * 0.4f}),
                rgb(110, 70, 45));
    }
}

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
        Shape open = intersect(ellipse(m + Vec{0, h * 0.3f}, w, h * 2.2f),
                               box(m + Vec{0, -h}, {w * 1.1f, h * 1.3f}));
        cv.fill(grow(open, 1.5f), color);
        cv.fill(open, rgb(140, 40, 60));
        cv.fill(intersect(open, box(m + Vec{0, h * 0.1f}, {w, h * 0.25f})), kWhite);
        return;
    }
    float curve = mood == "angry" ? -1.0f : 1.0f;
    Shape upper = polygon({m + Vec{-w, 0}, m + Vec{-w * 0.45f, h}, m + Vec{0, h * 0.55f},
                           m + Vec{w * 0.45f, h}, m + Vec{w, 0}});
    Shape lower =
        intersect(ellipse(m, w, h * 1.25f), box(m + Vec{0, -h * 0.7f}, {w * 1.1f, h * 0.7f}));
    Shape both = unite(upper, lower);
    if (curve < 0)
        both = unite(upper, intersect(ellipse(m + Vec{0, -h * 0.3f}, w * 0.9f, h * 0.8f),
                                      box(m + Vec{0, -h * 0.5f}, {w, h * 0.6f})));
    cv.fill(both, verticalGradient(m.y - h, dark, m.y + h, color));
    std::vector<Vec> line =
        bezier(m + Vec{-w * 0.95f, curve > 0 ? h * 0.15f : -h * 0.25f},
               m + Vec{-w * 0.3f, -h * 0.25f * curve}, m + Vec{w * 0.3f, -h * 0.25f * curve},
               m + Vec{w * 0.95f, curve > 0 ? h * 0.15f : -h * 0.25f}, 12);
    cv.fill(stroke(line, std::max(0.8f, h * 0.12f)), shade(color, 0.45f));
    cv.fill(ellipse(m + Vec{-w * 0.2f, -h * 0.45f}, w * 0.2f, h * 0.18f),
            rgb(255, 255, 255, 0.35f));
}

void drawBlush(Canvas& cv, const Face& f, Color c) {
    for (int side : {-1, 1}) {
        Vec p{f.centre.x + side * f.rx * 0.62f, f.mouthY + (f.eyeY - f.mouthY) * 0.3f};
        float rx = f.rx * 0.22f, ry = f.ry * 0.1f;
        cv.fill(ellipse(p, rx, ry), [p, rx, c](Vec q) {
            return withAlpha(c, 0.6f * (1 - std::min(1.0f, length(q - p) / rx)));
        });
    }
}

// --- jewellery -----------------------------------------------------------------

void drawEarring(Canvas& cv, Vec lobe, float s, int item, Color metal) {
    int style = (item - 1) % 5;
    float r = s;
    cv.fill(circle(lobe, r * 0.18f), metal);
    switch (style) {
        case 0:
            cv.fill(ring(lobe + Vec{0, -r * 0.45f}, r * 0.45f, r * 0.14f), metal);
            break;
        case 1:
            cv.fill(capsule(lobe, lobe + Vec{0, -r * 0.5f}, r * 0.06f), metal);
            cv.fill(polygon({lobe + Vec{0, -r * 0.45f}, lobe + Vec{r * 0.3f, -r * 0.8f},
                             lobe + Vec{0, -r * 1.2f}, lobe + Vec{-r * 0.3f, -r * 0.8f}}),
                    shade(metal, 1.3f));
            break;
        case 2:
            cv.fill(star(lobe + Vec{0, -r * 0.55f}, r * 0.5f, r * 0.22f, 5), metal);
            break;
        case 3:
            cv.fill(heart(lobe + Vec{0, -r * 0.55f}, r * 0.8f), metal);
            break;
        default:
            for (int i = 0; i < 3; ++i)
                cv.fill(circle(lobe + Vec{0, -r * (0.25f + 0.3f * i)}, r * 0.16f),
                        i == 2 ? kWhite : metal);
            break;
    }
}

void drawNecklace(Canvas& cv, Vec neck, float width, int item, Color metal) {
    int style = (item - 1) % 5;
    float half = width / 2;
    std::vector<Vec> chain;
    for (int i = 0; i <= 24; ++i) {
        float t = static_cast<float>(i) / 24, a = 3.14159f * (1.0f + t);
        chain.push_back({neck.x + half * std::cos(a), neck.y + half * 0.75f * std::sin(a)});
    }
    if (style == 4) {
        for (Vec p : chain) {
            cv.fill(circle(p, width * 0.04f), rgb(170, 170, 185));
            cv.fill(circle(p, width * 0.03f), kWhite);
        }
    } else {
        cv.fill(stroke(chain, std::max(1.0f, width * 0.012f)), metal);
    }
    Vec pend = chain[12] + Vec{0, -width * 0.08f};
    switch (style) {
        case 0:
            cv.fill(heart(pend, width * 0.22f), metal);
            break;
        case 1:
            cv.fill(star(pend, width * 0.13f, width * 0.055f, 5), metal);
            break;
        case 2:
            cv.fill(polygon({pend + Vec{0, width * 0.1f}, pend + Vec{width * 0.08f, 0},
                             pend + Vec{0, -width * 0.12f}, pend + Vec{-width * 0.08f, 0}}),
                    shade(metal, 1.2f));
            break;
        case 3:
            cv.fill(circle(pend, width * 0.07f), metal);
            cv.fill(circle(pend, width * 0.04f), kWhite);
            break;
        default:
            cv.fill(circle(pend, width * 0.06f), kWhite);
            break;
    }
}

// --- hair ------------------------------------------------------------------------

void drawHair(Canvas& cv, const Face& f, int item) {
    Color c = palette("hair", item);
    int style = item == 0 ? 0 : (item - 1) % 5;
    Vec ctr = f.centre;
    float rx = f.rx, ry = f.ry;
    Shape cap = ellipse(ctr + Vec{0, ry * 0.12f}, rx * 1.14f, ry * 1.02f);
    Shape hair = cap;
    switch (style) {
        case 0:  // long
            for (int side : {-1, 1})
                hair = unite(hair, box({ctr.x + side * rx * 0.95f, ctr.y - ry * 0.55f},
                                       {rx * 0.3f, ry * 1.05f}, rx * 0.25f));
            break;
        case 1:  // bob
            for (int side : {-1, 1})
                hair = unite(hair, box({ctr.x + side * rx * 0.98f, ctr.y - ry * 0.2f},
                                       {rx * 0.28f, ry * 0.55f}, rx * 0.22f));
            break;
        case 2:  // ponytail to the left
            hair = unite(
                hair,
                stroke(bezier(ctr + Vec{-rx * 0.8f, ry * 0.7f}, ctr + Vec{-rx * 1.6f, ry * 0.8f},
                              ctr + Vec{-rx * 1.5f, -ry * 0.4f}, ctr + Vec{-rx * 1.35f, -ry * 1.1f},
                              16),
                       {rx * 0.3f, rx * 0.32f, rx * 0.33f, rx * 0.32f, rx * 0.3f, rx * 0.28f,
                        rx * 0.26f, rx * 0.24f, rx * 0.22f, rx * 0.2f, rx * 0.18f, rx * 0.16f,
                        rx * 0.14f, rx * 0.12f, rx * 0.1f, rx * 0.08f, rx * 0.05f}));
            break;
        case 3:  // curly cloud
            for (int i = 0; i < 14; ++i) {
                float a = -30.0f + 240.0f * static_cast<float>(i) / 13.0f;
                float rad = a < 0 || a > 180 ? 0.98f : 1.05f;
                Vec p = ctr + Vec{rx * rad * std::cos(a * 3.14159f / 180),
                                  ry * rad * std::sin(a * 3.14159f / 180) + ry * 0.1f};
                hair = unite(hair, circle(p, rx * 0.26f));
            }
            for (int side : {-1, 1})
                for (int k = 0; k < 3; ++k)
                    hair = unite(
                        hair, circle({ctr.x + side * rx * 0.94f, ctr.y - ry * (0.4f + 0.35f * k)},
                                     rx * 0.26f));
            break;
        default:  // side bun
            hair = unite(hair, circle(ctr + Vec{-rx * 1.05f, ry * 0.55f}, rx * 0.42f));
            break;
    }
    // Keep the face free below the fringe.
    float fringe = ctr.y + ry * (style == 3 ? 0.5f : 0.42f);
    Shape faceArea = intersect(ellipse(ctr + Vec{0, -ry * 0.05f}, rx * 0.93f, ry * 0.97f),
                               box({ctr.x, fringe - ry * 2}, {rx * 2, ry * 2}));
    hair = subtract(hair, faceArea);
    cv.fill(grow(hair, std::max(1.0f, rx * 0.02f)), shade(c, 0.6f));
    cv.fill(hair, verticalGradient(ctr.y - ry * 1.6f, shade(c, 0.8f), ctr.y + ry * 1.1f,
                                   shade(c, 1.15f)));
    // A few strands of light along the top.
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec> s =
            arc(ctr + Vec{0, ry * 0.12f}, ry * (0.84f + 0.06f * static_cast<float>(i)),
                112 + 6.0f * static_cast<float>(i), 140 + 4.0f * static_cast<float>(i), 10);
        cv.fill(stroke(s, std::max(1.0f, rx * 0.022f)), withAlpha(shade(c, 1.45f), 0.6f));
    }
}

// --- outfit ----------------------------------------------------------------------

void drawDress(Canvas& cv, Vec top, float width, float height, int item) {
    Color c = palette("dress", item);
    int style = (item - 1) % 4;
    float half = width * 0.26f;
    float hem = width * (style == 1 ? 0.5f : style == 2 ? 0.32f : 0.42f);
    float waistY = top.y - height * 0.36f;
    Shape bodice = polygon({{top.x - half, top.y},
                            {top.x + half, top.y},
                            {top.x + half * 0.78f, waistY},
                            {top.x - half * 0.78f, waistY}});
    Shape skirt = polygon({{top.x - half * 0.78f, waistY + 2},
                           {top.x + half * 0.78f, waistY + 2},
                           {top.x + hem, top.y - height},
                           {top.x - hem, top.y - height}});
    Shape dress = unite(grow(bodice, width * 0.03f), skirt);
    if (style == 3)
        dress = unite(dress, unite(circle({top.x - half, top.y - width * 0.02f}, width * 0.09f),
                                   circle({top.x + half, top.y - width * 0.02f}, width * 0.09f)));
    cv.fill(grow(dress, 2), shade(c, 0.6f));
    cv.fill(dress, verticalGradient(top.y - height, shade(c, 0.85f), top.y, shade(c, 1.15f)));
    cv.fill(box({top.x, waistY}, {half * 0.85f, height * 0.02f}, 2), shade(c, 0.7f));
    for (int i = 0; i < 5; ++i) {
        float x = top.x - hem * 0.7f + hem * 0.35f * static_cast<float>(i);
        cv.fill(capsule({x * 0.35f + top.x * 0.65f, waistY - 4}, {x, top.y - height + 8}, 1.2f),
                withAlpha(shade(c, 0.7f), 0.6f));
    }
    if (style == 0)
        for (int i = 0; i < 6; ++i)
            cv.fill(star({top.x - hem * 0.6f + hem * 0.24f * static_cast<float>(i),
                          top.y - height * (0.7f + 0.08f * static_cast<float>(i % 2))},
                         width * 0.03f, width * 0.012f, 5),
                    rgb(255, 255, 255, 0.8f));
}

void drawBag(Canvas& cv, Vec centre, float size, int item) {
    Color c = palette("bag", item);
    int style = (item - 1) % 3;
    cv.fill(stroke(arc(centre + Vec{0, size * 0.12f}, size * 0.24f, 10, 170, 14), size * 0.035f),
            shade(c, 0.5f));
    Shape body =
        style == 1 ? box(centre + Vec{0, -size * 0.12f}, {size * 0.42f, size * 0.22f}, size * 0.08f)
        : style == 2 ? ellipse(centre + Vec{0, -size * 0.12f}, size * 0.38f, size * 0.28f)
                     : polygon({centre + Vec{-size * 0.3f, size * 0.12f},
                                centre + Vec{size * 0.3f, size * 0.12f},
                                centre + Vec{size * 0.42f, -size * 0.38f},
                                centre + Vec{-size * 0.42f, -size * 0.38f}});
    cv.fill(grow(body, 2), shade(c, 0.55f));
    cv.fill(body, c);
    cv.fill(box(centre + Vec{0, -size * 0.02f}, {size * 0.07f, size * 0.05f}, 2),
            rgb(250, 210, 90));
}

void drawShoes(Canvas& cv, Vec centre, float gap, float size, int item) {
    Color c = palette("shoes", item);
    for (int side : {-1, 1}) {
        Vec p = centre + Vec{side * gap, 0};
        Shape shoe = unite(ellipse(p + Vec{side * size * 0.15f, 0}, size * 0.5f, size * 0.26f),
                           box(p + Vec{-side * size * 0.2f, size * 0.05f},
                               {size * 0.18f, size * 0.22f}, size * 0.08f));
        cv.fill(grow(shoe, 1.5f), shade(c, 0.5f));
        cv.fill(shoe, c);
        cv.fill(circle(p + Vec{side * size * 0.05f, size * 0.12f}, size * 0.08f),
                rgb(255, 255, 255, 0.8f));
    }
}

// --- spa overlays ------------------------------------------------------------------

struct Sequence {
    unsigned state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
};

Vec randomOnFace(const Face& f, Sequence& r) {
    for (;;) {
        Vec q{r.next() * 2 - 1, r.next() * 2 - 1};
        if (length(q) > 0.85f) continue;
        Vec p{f.centre.x + q.x * f.rx, f.centre.y + q.y * f.ry};
        bool onEye =
            length({(p.x - eyeCentre(f, -1).x) / f.eyeRx, (p.y - f.eyeY) / f.eyeRy}) < 1.6f ||
            length({(p.x - eyeCentre(f, 1).x) / f.eyeRx, (p.y - f.eyeY) / f.eyeRy}) < 1.6f;
        if (!onEye) return p;
    }
}

void drawDirt(Canvas& cv, const Face& f) {
    Sequence r{1234};
    for (int i = 0; i < 16; ++i) {
        Vec p = randomOnFace(f, r);
        cv.fill(ellipse(p, 10 + 14 * r.next(), 7 + 9 * r.next()), rgb(140, 100, 60, 0.38f));
    }
}

void drawFaceDots(Canvas& cv, const Face& f) {
    Sequence r{99};
    for (int i = 0; i < 60; ++i)
        cv.fill(circle(randomOnFace(f, r), 2.2f + 1.5f * r.next()), rgb(150, 100, 80, 0.8f));
}

void drawMask(Canvas& cv, const Face& f, Color c) {
    Shape mask = ellipse(f.centre + Vec{0, f.ry * 0.03f}, f.rx * 0.97f, f.ry * 0.95f);
    mask = subtract(mask, ellipse(eyeCentre(f, -1), f.eyeRx * 1.15f, f.eyeRy * 1.3f));
    mask = subtract(mask, ellipse(eyeCentre(f, 1), f.eyeRx * 1.15f, f.eyeRy * 1.3f));
    mask = subtract(mask, ellipse({f.centre.x, f.mouthY}, f.mouthW * 0.6f, f.mouthW * 0.28f));
    cv.fill(mask,
            verticalGradient(f.centre.y - f.ry, shade(c, 0.9f), f.centre.y + f.ry, shade(c, 1.2f)));
    Sequence r{7};
    for (int i = 0; i < 30; ++i)
        cv.fill(intersect(circle(randomOnFace(f, r), 6 + 6 * r.next()), mask),
                withAlpha(shade(c, 1.35f), 0.7f));
}

void drawSpraySheen(Canvas& cv, const Face& f) {
    Shape face = ellipse(f.centre, f.rx * 0.95f, f.ry * 0.95f);
    cv.fill(face,
            radialGradient(f.centre, f.ry, rgb(220, 245, 255, 0.55f), rgb(200, 235, 255, 0.25f)));
    Sequence r{55};
    for (int i = 0; i < 40; ++i)
        cv.fill(circle(randomOnFace(f, r), 2.5f + 3 * r.next()), rgb(255, 255, 255, 0.85f));
}

void drawHairTowel(Canvas& cv, const Face& f) {
    Color towel = rgb(255, 170, 200);
    Vec top = f.centre + Vec{0, f.ry * 0.8f};
    Shape turban =
        unite(ellipse(top + Vec{0, f.ry * 0.12f}, f.rx * 1.2f, f.ry * 0.48f),
              ellipse(top + Vec{f.rx * 0.35f, f.ry * 0.42f}, f.rx * 0.55f, f.ry * 0.22f));
    // Its lower edge follows the forehead, above the eyebrows.
    turban =
        subtract(turban, ellipse(f.centre + Vec{0, -f.ry * 0.12f}, f.rx * 0.96f, f.ry * 0.82f));
    cv.fill(grow(turban, 2.5f), shade(towel, 0.7f));
    cv.fill(turban, verticalGradient(top.y - f.ry * 0.3f, shade(towel, 0.95f), top.y + f.ry * 0.8f,
                                     shade(towel, 1.2f)));
    for (int i = 0; i < 4; ++i) {
        std::vector<Vec> fold =
            arc(top + Vec{-f.rx * 0.2f + f.rx * 0.22f * static_cast<float>(i), -f.ry * 0.2f},
                f.ry * 0.6f, 60, 110, 10);
        cv.fill(stroke(fold, 3), withAlpha(shade(towel, 0.75f), 0.8f));
    }
}

void drawSmallCentred(Canvas& cv, const std::string& part) {
    float w = static_cast<float>(cv.width()), h = static_cast<float>(cv.height());
    cv.setPixelSpace();
    if (part == "dark_circle") {
        Vec c{w / 2, h * 0.62f};
        Shape crescent = subtract(ellipse(c, w * 0.42f, h * 0.42f),
                                  ellipse(c + Vec{0, h * 0.25f}, w * 0.42f, h * 0.42f));
        cv.fill(crescent, rgb(120, 80, 110, 0.55f));
    } else if (part == "blackheads") {
        Sequence r{3};
        for (int i = 0; i < 16; ++i)
            cv.fill(circle({w * (0.2f + 0.6f * r.next()), h * (0.2f + 0.6f * r.next())},
                           1.6f + r.next()),
                    rgb(50, 40, 40, 0.9f));
    } else if (part == "floor_shadow") {
        Vec m{w / 2, h / 2};
        cv.fill(ellipse(m, w / 2 - 1, h / 2 - 1), [m, w, h](Vec p) {
            Vec q{(p.x - m.x) / (w / 2), (p.y - m.y) / (h / 2)};
            return rgb(0, 0, 0, 0.3f * (1 - std::min(1.0f, length(q))));
        });
    }
}

void drawFullGirl(Canvas& cv, const Face& f, bool closed) {
    drawHair(cv, f, 0);
    drawBody(cv, f, "title");
    drawDress(cv, {f.centre.x, f.shoulderY + 6}, f.shoulderW * 1.5f, f.shoulderY - f.hipY + 80, 1);
    drawShoes(cv, {f.centre.x, f.feetY}, f.shoulderW * 0.17f, f.neckW * 1.3f, 2);
    drawEyeWhite(cv, f);
    drawIrises(cv, f, 0, palette("eyeballs", 1));
    if (closed)
        drawLids(cv, f, true);
    else
        drawLashes(cv, f, 2, 0);
    drawBrows(cv, f, "normal");
    drawLips(cv, f, "normal", palette("lips", 2));
    drawBlush(cv, f, palette("blush", 1));
    // The fringe over the forehead, drawn last.
    Shape fringe =
        intersect(ellipse(f.centre + Vec{0, f.ry * 0.12f}, f.rx * 1.14f, f.ry * 1.02f),
                  box({f.centre.x, f.centre.y + f.ry * 1.2f}, {f.rx * 1.3f, f.ry * 0.78f}));
    cv.fill(fringe, palette("hair", 0));
    drawNecklace(cv, {f.centre.x, f.shoulderY + 4}, f.neckW * 2.2f, 1, palette("necklace", 1));
}

int itemOf(const PictureRow& row) {
    return static_cast<int>(row.number("item", 0));
}

std::string moodOf(const std::string& part, const std::string& prefix) {
    return part.size() > prefix.size() ? part.substr(prefix.size()) : "normal";
}

}  // namespace

void drawGirlPart(Canvas& cv, const PictureRow& row) {
    SceneInfo scene;
    if (!findScene(row.param("scene"), &scene)) return;
    const Face& f = scene.face;
    std::string part = row.param("part");
    mapToScene(cv, scene.frame, row.point("at", {384, 512}));
    int item = itemOf(row);
    std::string sceneName = row.param("scene");
    if (part == "body")
        drawBody(cv, f, sceneName);
    else if (part == "full" || part == "full_closed")
        drawFullGirl(cv, f, part == "full_closed");
    else if (part == "eye_white")
        drawEyeWhite(cv, f);
    else if (part == "lens_left")
        drawIrises(cv, f, -1, palette("eyeballs", 2));
    else if (part == "lens_right")
        drawIrises(cv, f, 1, palette("eyeballs", 2));
    else if (part == "eyeballs")
        drawIrises(cv, f, 0, palette("eyeballs", item));
    else if (part.rfind("brows", 0) == 0)
        drawBrows(cv, f, moodOf(part, "brows_"));
    else if (part.rfind("lips_", 0) == 0)
        drawLips(cv, f, moodOf(part, "lips_"), palette("lips", 0));
    else if (part == "lips")
        drawLips(cv, f, "normal", palette("lips", item));
    else if (part == "lashes")
        drawLashes(cv, f, item, 0);
    else if (part == "lashes_blow1")
        drawLashes(cv, f, 0, 18);
    else if (part == "lashes_blow2")
        drawLashes(cv, f, 0, -12);
    else if (part == "lids_open")
        drawLids(cv, f, false);
    else if (part == "lids_closed")
        drawLids(cv, f, true);
    else if (part == "eyeshadow")
        drawEyeShadow(cv, f, palette("eyeshadow", item));
    else if (part == "blush")
        drawBlush(cv, f, palette("blush", item));
    else if (part == "hair")
        drawHair(cv, f, item);
    else if (part == "earrings")
        for (int side : {-1, 1})
            drawEarring(cv, {f.centre.x + side * f.rx * 0.98f, f.centre.y - f.ry * 0.3f},
                        f.rx * 0.28f, std::max(1, item), palette("earrings", item));
    else if (part == "necklace")
        drawNecklace(cv, {f.centre.x, f.centre.y - f.ry - 4}, f.neckW * (f.fullBody ? 2.6f : 3.2f),
                     std::max(1, item), palette("necklace", item));
    else if (part == "dress")
        drawDress(cv, {f.centre.x, f.shoulderY + 4}, f.shoulderW * 1.6f, f.shoulderY - f.feetY - 40,
                  std::max(1, item));
    else if (part == "bag")
        drawBag(cv, f.leftHand + Vec{-4, -44}, f.shoulderW * 0.75f, std::max(1, item));
    else if (part == "shoes")
        drawShoes(cv, {f.centre.x, f.feetY}, f.shoulderW * 0.16f, f.neckW * 1.3f,
                  std::max(1, item));
    else if (part == "dirt")
        drawDirt(cv, f);
    else if (part == "face_dots")
        drawFaceDots(cv, f);
    else if (part == "mask_yellow")
        drawMask(cv, f, rgb(255, 214, 70));
    else if (part == "mask_red")
        drawMask(cv, f, rgb(255, 100, 120));
    else if (part == "spray_sheen")
        drawSpraySheen(cv, f);
    else if (part == "hair_towel")
        drawHairTowel(cv, f);
    else
        drawSmallCentred(cv, part);
}

void drawThumb(Canvas& cv, const PictureRow& row) {
    float w = static_cast<float>(cv.width()), h = static_cast<float>(cv.height());
    Vec m{w / 2, h / 2};
    cv.fill(box(m, {w / 2 - 2, h / 2 - 2}, 16), rgb(255, 140, 190));
    cv.fill(box(m, {w / 2 - 6, h / 2 - 6}, 13), rgb(255, 255, 255));
    std::string part = row.param("part");
    int item = itemOf(row);
    // A small face fitted to the thumbnail, for the items worn on the face.
    Face f;
    f.centre = {w / 2, h * 0.5f};
    f.rx = w * 0.2f, f.ry = h * 0.22f;
    f.eyeDx = f.rx * 0.42f, f.eyeY = f.centre.y + f.ry * 0.05f, f.eyeRx = f.rx * 0.24f,
    f.eyeRy = f.ry * 0.13f;
    f.browY = f.eyeY + f.ry * 0.3f, f.noseY = f.centre.y - f.ry * 0.15f,
    f.mouthY = f.centre.y - f.ry * 0.45f;
    f.mouthW = f.rx * 0.55f, f.neckW = f.rx * 0.5f, f.shoulderY = f.centre.y - f.ry * 1.25f,
    f.shoulderW = f.rx * 3;
    if (part == "hair") {
        f.centre.y = h * 0.58f, f.eyeY = f.centre.y, f.mouthY = f.centre.y - f.ry * 0.45f,
        f.browY = f.eyeY + f.ry * 0.3f;
        drawNeckAndHead(cv, f, false);
        drawEyeWhite(cv, f);
        drawIrises(cv, f, 0, palette("eyeballs", 0));
        drawLashes(cv, f, 0, 0);
        drawLips(cv, f, "normal", palette("lips", 0));
        drawHair(cv, f, item);
    } else if (part == "eyeballs" || part == "lashes" || part == "eyeshadow") {
        // One big eye.
        Face e = f;
        e.centre = {w / 2 + w * 0.3f, h * 0.45f};
        e.eyeDx = w * 0.3f, e.eyeY = h * 0.45f, e.eyeRx = w * 0.3f, e.eyeRy = h * 0.17f;
        e.browY = h * 0.8f;
        Shape eye = ellipse({w / 2, e.eyeY}, e.eyeRx * 1.12f, e.eyeRy * 1.2f);
        cv.fill(box(m, {w / 2 - 8, h / 2 - 8}, 10), rgb(255, 230, 214));
        if (part == "eyeshadow") drawEyeShadow(cv, e, palette("eyeshadow", item));
        cv.fill(eye, kWhite);
        drawIris(cv, {w / 2, e.eyeY}, e.eyeRy * 0.92f,
                 part == "eyeballs" ? palette("eyeballs", item) : palette("eyeballs", 0));
        drawLashes(cv, e, part == "lashes" ? item : 1, 0);
    } else if (part == "lips") {
        Face l = f;
        l.centre.x = w / 2, l.mouthY = h / 2, l.mouthW = w * 0.7f;
        drawLips(cv, l, "normal", palette("lips", item));
    } else if (part == "blush") {
        drawNeckAndHead(cv, f, true);
        drawEyeWhite(cv, f);
        drawIrises(cv, f, 0, palette("eyeballs", 0));
        drawLips(cv, f, "normal", palette("lips", 0));
        Face b = f;
        b.rx = f.rx * 1.1f;
        drawBlush(cv, b, withAlpha(palette("blush", item), 1));
        drawBlush(cv, b, palette("blush", item));
    } else if (part == "earrings") {
        drawEarring(cv, {w / 2, h * 0.78f}, h * 0.42f, std::max(1, item),
                    palette("earrings", item));
    } else if (part == "necklace") {
        drawNecklace(cv, {w / 2, h * 0.72f}, w * 0.7f, std::max(1, item),
                     palette("necklace", item));
    } else if (part == "dress") {
        cv.fill(stroke(arc({w / 2, h * 0.8f}, w * 0.12f, 0, 180, 10), 2.5f), rgb(150, 150, 160));
        drawDress(cv, {w / 2, h * 0.8f}, w * 0.75f, h * 0.68f, std::max(1, item));
    } else if (part == "bag") {
        drawBag(cv, {w / 2, h * 0.56f}, w * 0.72f, std::max(1, item));
    } else if (part == "shoes") {
        drawShoes(cv, {w / 2, h * 0.45f}, w * 0.2f, w * 0.34f, std::max(1, item));
    }
    drawText(cv, std::to_string(item), {w - 16, 16}, 14, rgb(255, 120, 180));
}

}  // namespace asset_gen
