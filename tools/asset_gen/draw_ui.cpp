/*
 * Paints a game's interface and scene pictures, each from one table row onto a canvas whose size
 * is already set. The draw functions read colours and parameters from the row, with defaults for
 * missing ones, and build up the picture by successive fills, so later calls cover earlier ones
 * and their order matters. Coordinates are pixels with y growing upwards: a gradient's first
 * colour is at the bottom and H(cv) is the top edge. Small helpers in the unnamed namespace give
 * sizes, text styles and whole rooms. No state is kept between calls, and scattered details come
 * from locally seeded sequences.
 */
#include <algorithm>
#include <cmath>

#include "asset_gen/glyphs.h"
#include "asset_gen/kinds.h"
#include "asset_gen/sequence.h"
#include "asset_gen/shapes.h"
#include "asset_gen/text.h"

namespace asset_gen {

namespace {

// Floats keep the halving used all over this code exact: a width of 101 has its middle at 50.5,
// where integer division would give 50.
float W(const Canvas& c) {
    return static_cast<float>(c.width());
}
float H(const Canvas& c) {
    return static_cast<float>(c.height());
}
Vec middle(const Canvas& c) {
    return {W(c) / 2, H(c) / 2};
}

// Takes its argument by value and edits that copy, so the row's own string stays as it was:
// "HAIR_CARE" becomes "HAIR CARE".
std::string spaced(std::string s) {
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

// Fields not set here, the language among them, keep TextStyle's defaults. Callers get a single
// line unless they pass maxLines.
TextStyle outlined(float size, Color color, Color outline, float width, int maxLines = 1) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.outline = outline;
    style.outlineWidth = width;
    style.maxLines = maxLines;
    return style;
}

// The words a row shows: those the language list gave it, else its label.
std::string wordsOf(const PictureRow& row, const std::string& fallback) {
    // Underscores are turned into spaces only in the label or its fallback; row.text is drawn
    // exactly as given.
    return row.text.empty() ? spaced(row.param("label", fallback)) : row.text;
}

// An empty textLang leaves the style's default language in place instead of overwriting it with an
// empty one.
TextStyle inLanguageOf(const PictureRow& row, TextStyle style) {
    if (!row.textLang.empty()) style.lang = row.textLang;
    return style;
}

// Scatters hearts and stars from a sequence that starts at the seed, so the same seed and canvas
// size repeat the same field. A star takes one more number than a heart, for its rotation, so
// changing the mix of the two also moves every shape after the change.
void sparkleField(Canvas& cv, unsigned seed, int count, Color color, float maxSize) {
    Sequence r{seed};
    for (int i = 0; i < count; ++i) {
        Vec p{r.next() * W(cv), r.next() * H(cv)};
        // A draw of 0 gives 0.4 of maxSize and a draw of 1 gives all of it: with maxSize 46 that
        // is 18.4 to 46.
        float s = maxSize * (0.4f + 0.6f * r.next());
        // Every third shape is a heart: a count of 40 gives 14 hearts and 26 stars.
        if (i % 3 == 0)
            cv.fill(heart(p, s), withAlpha(color, 0.35f));
        else
            cv.fill(star(p, s * 0.5f, s * 0.2f, 5, r.next() * 40), withAlpha(color, 0.45f));
    }
}

// The fixed numbers suit a canvas 768 wide and 1024 high: the stripes are centred from 32 to 736
// and the mirror at 384, half the width. On another size the gradient and the floor's width would
// follow, but the stripes and mirror would stay put.
void salonRoom(Canvas& cv, Color wall, Color floor) {
    cv.fill(everywhere(W(cv), H(cv)), verticalGradient(0, floor, H(cv), wall));
    for (int i = 0; i < 12; ++i)
        cv.fill(box({32.0f + 64.0f * i, 700}, {10, 400}), withAlpha(shade(wall, 1.25f), 0.5f));
    // Boxes take a centre and half sizes, so this floor spans the full width from y 0 to 300. It
    // comes after the stripes, which start at y 300 and so stand right on its edge.
    cv.fill(box({W(cv) / 2, 150}, {W(cv) / 2, 150}), shade(floor, 0.9f));
    for (int i = 0; i < 7; ++i)
        cv.fill(box({55.0f + 110.0f * i, 150}, {2, 150}), withAlpha(shade(floor, 0.7f), 0.6f));
    // The big salon mirror behind the chair.
    cv.fill(ellipse({384, 640}, 250, 300), rgb(210, 160, 90));
    // The glass is 18 smaller than the gilt ellipse below it both ways, and that difference is
    // what shows as the frame.
    cv.fill(ellipse({384, 640}, 232, 282),
            verticalGradient(340, rgb(190, 225, 240), 920, rgb(240, 250, 255)));
    cv.fill(capsule({250, 820}, {320, 890}, 10), rgb(255, 255, 255, 0.6f));
}

// The tile lines run every 64 pixels up to fixed limits of 1024 and 768, while their lengths
// follow the canvas. A larger canvas would need larger limits to be tiled to its far edges.
void spaRoom(Canvas& cv, Color top, Color bottom) {
    cv.fill(everywhere(W(cv), H(cv)), verticalGradient(0, bottom, H(cv), top));
    for (int y = 0; y < 1024; y += 64)
        cv.fill(box({W(cv) / 2, static_cast<float>(y)}, {W(cv) / 2, 1.2f}),
                withAlpha(shade(bottom, 0.85f), 0.7f));
    for (int x = 0; x < 768; x += 64)
        cv.fill(box({static_cast<float>(x), H(cv) / 2}, {1.2f, H(cv) / 2}),
                withAlpha(shade(bottom, 0.85f), 0.7f));
    // Plants and candles at the sides.
    for (float x : {60.0f, 708.0f}) {
        cv.fill(box({x, 330}, {36, 40}, 8), rgb(200, 140, 90));
        // The five leaves fan out from 32 left to 32 right of the pot's centre, and the odd ones
        // sit 30 higher. The lower ones start at y 360, just under the pot's rim at 370, so they
        // seem to grow out of it.
        for (int i = 0; i < 5; ++i)
            cv.fill(ellipse({x + (i - 2) * 16.0f, 410.0f + (i % 2) * 30}, 14, 50),
                    rgb(70, 160, 90));
        cv.fill(box({x, 820}, {16, 30}, 4), rgb(255, 250, 235));
        cv.fill(ellipse({x, 866}, 7, 14), rgb(255, 190, 60));
    }
}

}  // namespace

// Paints the scene first and the optional label last, so the words lie over everything. Scene
// names without a branch of their own, including an empty one, get the plain gradient with
// sparkles.
void drawBackdrop(Canvas& cv, const PictureRow& row) {
    Color top = row.color(0, rgb(255, 230, 240));
    Color bottom = row.color(1, rgb(255, 190, 220));
    std::string scene = row.param("scene");
    if (scene == "salon") {
        salonRoom(cv, top, bottom);
    } else if (scene == "spa") {
        spaRoom(cv, top, bottom);
    } else if (scene == "sky") {
        cv.fill(everywhere(W(cv), H(cv)), verticalGradient(0, bottom, H(cv), top));
        cv.fill(circle({640, 930}, 60), rgb(255, 236, 120));
        cv.fill(ellipse({384, 60}, 520, 170), rgb(120, 200, 110));
    } else {
        cv.fill(everywhere(W(cv), H(cv)), verticalGradient(0, bottom, H(cv), top));
        // The seed comes from the row's lineNumber, so rows with different numbers get different
        // fields, and a row whose number changes gets its sparkles rearranged. The product is
        // unsigned, so a large number wraps round with defined behaviour.
        sparkleField(cv, static_cast<unsigned>(row.lineNumber) * 7919u, 40, rgb(255, 255, 255), 46);
        if (scene == "makeup" || scene == "title") {
            cv.fill(box({W(cv) / 2, 60}, {W(cv) / 2, 60}), shade(bottom, 0.85f));
        }
        if (scene == "makeup") {
            for (int i = 0; i < 7; ++i)
                cv.fill(circle({60.0f + 108.0f * i, 990}, 16), rgb(255, 250, 210));
        }
        if (scene == "wardrobe") {
            cv.fill(box({384, 110}, {384, 110}), shade(bottom, 0.8f));
            cv.fill(ellipse({384, 150}, 300, 60), rgb(255, 140, 170, 0.7f));
            for (float x : {40.0f, 728.0f})
                cv.fill(box({x, 600}, {34, 380}, 10), rgb(190, 130, 90));
        }
    }
    // The label is read directly and not through wordsOf, so row.text has no effect on a backdrop.
    // An empty label leaves out both the words and the heart.
    std::string label = row.param("label");
    if (!label.empty()) {
        drawText(cv, spaced(label), {W(cv) / 2, H(cv) * 0.72f}, {W(cv) - 80, H(cv) * 0.2f},
                 outlined(84, rgb(255, 255, 255), rgb(214, 60, 130), 6, 2));
        cv.fill(heart({W(cv) / 2, H(cv) * 0.84f}, 90), rgb(255, 80, 150));
    }
}

void drawRoundButton(Canvas& cv, const PictureRow& row) {
    Color base = row.color(0, rgb(255, 100, 160));
    Vec c = middle(cv);
    // The radius comes from the shorter side, and the width factor below stretches only the
    // horizontal one. At 200 by 100, r is 48 and the dark base is 48 * 2 * 0.98 = 94 by 44; on a
    // tall canvas the factor is 1 and the button stays nearly round.
    float r = std::min(W(cv), H(cv)) / 2 - 2;
    cv.fill(
        ellipse(c + Vec{0, -r * 0.06f}, r * (W(cv) / std::min(W(cv), H(cv))) * 0.98f, r * 0.92f),
        shade(base, 0.6f));
    // The face sits higher than the base: its bottom is 0.88 r below the middle against 0.98 r for
    // the base, which leaves a dark lip that makes the button look raised.
    Shape face =
        ellipse(c + Vec{0, r * 0.02f}, r * (W(cv) / std::min(W(cv), H(cv))) * 0.92f, r * 0.9f);
    cv.fill(face, radialGradient(c + Vec{-r * 0.3f, r * 0.4f}, r * 1.6f, shade(base, 1.35f), base));
    // Cutting the gloss to the face keeps it from spilling over the button's edge.
    cv.fill(intersect(face, ellipse(c + Vec{0, r * 0.45f}, r * 0.7f, r * 0.35f)),
            rgb(255, 255, 255, 0.28f));
    drawGlyph(cv, row.param("glyph", "star"), c + Vec{0, r * 0.02f}, r * 1.25f, rgb(255, 255, 255));
}

void drawLabelButton(Canvas& cv, const PictureRow& row) {
    Color base = row.color(0, rgb(255, 110, 174));
    Vec c = middle(cv);
    Vec half{W(cv) / 2 - 3, H(cv) / 2 - 3};
    float radius = std::min(half.x, half.y) * 0.45f;
    // The base starts 1.5 above the picture's bottom and the face at 9, so a 7.5 pixel lip shows
    // below. Both are shifted off the middle, so their offsets and half heights must change
    // together to stay inside the picture.
    cv.fill(box(c + Vec{0, -3}, {half.x, half.y - 1.5f}, radius), shade(base, 0.6f));
    cv.fill(box(c + Vec{0, 2}, {half.x - 2, half.y - 4}, radius),
            verticalGradient(0, base, H(cv), shade(base, 1.35f)));
    // A language button shows the language's own name big; the others their label.
    bool language = !row.param("code").empty();
    // Any non-empty "code" marks a language button. Its letters start smaller, 30 instead of 50 at
    // a height of 100, because it may use two lines.
    float size = language ? H(cv) * 0.3f : H(cv) * 0.5f;
    drawText(cv, wordsOf(row, "OK"), c + Vec{0, 2}, {W(cv) - 36, H(cv) - 24},
             inLanguageOf(row, outlined(size, rgb(255, 255, 255), shade(base, 0.5f),
                                        language ? 4.0f : 2.5f, language ? 2 : 1)));
}

void drawPanel(Canvas& cv, const PictureRow& row) {
    Color fill = row.color(0, rgb(255, 245, 250));
    Color rim = row.color(1, rgb(230, 100, 160));
    Vec c = middle(cv);
    float radius = std::min(W(cv), H(cv)) * 0.12f;
    cv.fill(box(c, {W(cv) / 2 - 1, H(cv) / 2 - 1}, radius), rim);
    // The rim is 4 percent of the shorter side but at least 4. The inner corner radius shrinks by
    // the same amount so the curves run side by side, and is held at 1 or more: with a shorter
    // side of 30 it would be 3.6 - 4, below zero.
    float edge = std::max(4.0f, std::min(W(cv), H(cv)) * 0.04f);
    cv.fill(box(c, {W(cv) / 2 - edge, H(cv) / 2 - edge}, std::max(1.0f, radius - edge)),
            verticalGradient(0, shade(fill, 0.92f), H(cv), fill));
    // Rim-coloured dots run along the top every 90 pixels: a width of 300 gets them at 40, 130 and
    // 220.
    for (float x = 40; x < W(cv) - 20; x += 90)
        cv.fill(circle({x, H(cv) - edge * 2}, edge * 0.45f), withAlpha(rim, 0.5f));
}

void drawDim(Canvas& cv, const PictureRow& row) {
    cv.fill(everywhere(W(cv), H(cv)), withAlpha(row.color(0, rgb(0, 0, 0)), 0.6f));
}

void drawRoundFade(Canvas& cv, const PictureRow& row) {
    // Opaque everywhere but a small round hole in the middle: at scale 1 it
    // covers the window, at scale 17 the hole is larger than the window.
    float hole = row.number("hole", 39);
    Color c = row.color(0, rgb(26, 10, 20));
    cv.fill(subtract(everywhere(W(cv), H(cv)), circle(middle(cv), hole)), c);
}

void drawTitle(Canvas& cv, const PictureRow& row) {
    Color base = row.color(0, rgb(255, 80, 154));
    Vec c = middle(cv);
    cv.fill(box(c + Vec{0, -6}, {W(cv) / 2 - 6, H(cv) / 2 - 14}, 40), shade(base, 0.55f));
    cv.fill(box(c, {W(cv) / 2 - 10, H(cv) / 2 - 18}, 36),
            verticalGradient(0, base, H(cv), shade(base, 1.4f)));
    // The title in the row's language, on one line or two, inside the banner.
    Vec inside{W(cv) - 2 * 10 - 44, H(cv) - 2 * 18 - 28};
    drawText(
        cv, wordsOf(row, "BEAUTY SALON"), c + Vec{0, 2}, inside,
        inLanguageOf(row, outlined(H(cv) * 0.3f, rgb(255, 255, 255), shade(base, 0.45f), 4, 2)));
    cv.fill(star({30, H(cv) - 34}, 22, 9, 5), rgb(255, 240, 120));
    cv.fill(star({W(cv) - 26, H(cv) - 40}, 16, 7, 5), rgb(255, 240, 120));
}

void drawShine(Canvas& cv, const PictureRow& row) {
    Color c = row.color(0, rgb(255, 246, 176));
    Vec m = middle(cv);
    float r = std::min(W(cv), H(cv)) / 2;
    // The glow fades to the same colour at alpha 0, not to another colour, so its hue holds right
    // to the edge.
    cv.fill(circle(m, r * 0.6f), radialGradient(m, r * 0.6f, withAlpha(c, 0.7f), withAlpha(c, 0)));
    cv.fill(star(m, r * 0.95f, r * 0.12f, 4), withAlpha(rgb(255, 255, 255), 0.9f));
    cv.fill(star(m, r * 0.5f, r * 0.08f, 4, 45), withAlpha(c, 0.9f));
}

void drawCloud(Canvas& cv, const PictureRow& row) {
    Color c = row.color(0, rgb(255, 255, 255));
    float w = W(cv), h = H(cv);
    // The three shapes are joined before filling so that one gradient runs through the whole cloud
    // and no overlaps show.
    Shape s = unite(ellipse({w * 0.5f, h * 0.35f}, w * 0.45f, h * 0.25f),
                    unite(circle({w * 0.35f, h * 0.52f}, h * 0.28f),
                          circle({w * 0.62f, h * 0.58f}, h * 0.34f)));
    cv.fill(s, verticalGradient(h * 0.1f, shade(c, 0.9f), h * 0.9f, c));
}

void drawBuilding(Canvas& cv, const PictureRow& row) {
    // Drawn in the building layer's units: the picture's pixels are its points.
    Color wall = row.color(0, rgb(255, 194, 220));
    Color roof = row.color(1, rgb(214, 69, 127));
    // The wall spans x 154 to 614 and y 350 to 950. The roof starts at 945 and is filled later, so
    // it hides the wall's top edge; its peak at 1015 needs a picture at least that high.
    cv.fill(box({384, 650}, {230, 300}, 12), wall);
    for (int i = 0; i < 8; ++i)
        cv.fill(box({384, 360.0f + 80.0f * i}, {230, 3}), withAlpha(shade(wall, 0.85f), 0.8f));
    cv.fill(polygon({{124, 945}, {384, 1015}, {644, 945}}), roof);
    cv.fill(box({384, 945}, {262, 14}, 6), shade(roof, 0.8f));
    cv.fill(box({384, 345}, {250, 16}, 6), rgb(190, 150, 160));
    cv.fill(box({384, 655}, {232, 8}, 3), shade(roof, 0.9f));
    TextStyle sign;
    sign.size = 30;
    drawText(cv, "SALON", {384, 978}, {200, 34}, sign);
}

void drawDoor(Canvas& cv, const PictureRow& row) {
    Color c = row.color(0, rgb(255, 126, 182));
    float w = W(cv), h = H(cv);
    // The arch's circle sits one radius below the top, so the whole arch shows.
    float archY = h - w / 2;
    Shape frame = unite(box({w / 2, archY / 2 + 1}, {w / 2 - 2, archY / 2 - 1}, 6),
                        circle({w / 2, archY}, w / 2 - 2));
    cv.fill(frame, shade(c, 0.6f));
    Shape panel = unite(box({w / 2, archY / 2 + 5}, {w / 2 - 10, archY / 2 - 5}, 4),
                        circle({w / 2, archY}, w / 2 - 10));
    cv.fill(panel, verticalGradient(0, c, h, shade(c, 1.3f)));
    cv.fill(circle({w * 0.78f, h * 0.4f}, 6), rgb(255, 230, 120));
    cv.fill(circle({w / 2, archY}, w * 0.32f), rgb(255, 255, 255, 0.9f));
    drawGlyph(cv, row.param("glyph", "star"), {w / 2, archY}, w * 0.5f, shade(c, 0.7f));
    // The number is handled as text, so a row may give any short string here.
    drawText(cv, row.param("number", "1"), {w / 2, h * 0.25f}, {w * 0.6f, h * 0.24f},
             outlined(h * 0.2f, rgb(255, 255, 255), shade(c, 0.5f), 2.5f));
}

void drawLamp(Canvas& cv, const PictureRow& row) {
    float w = W(cv), h = H(cv);
    // The post reaches up to 0.80 of the height and the lamp head starts at 0.74, so the head,
    // filled second, covers the post's end.
    cv.fill(box({w / 2, h * 0.41f}, {w * 0.12f, h * 0.39f}), rgb(90, 70, 80));
    cv.fill(ellipse({w / 2, h * 0.86f}, w * 0.45f, h * 0.12f), row.color(0, rgb(255, 226, 122)));
}

void drawTree(Canvas& cv, const PictureRow& row) {
    Color leaf = row.color(0, rgb(63, 174, 79));
    float w = W(cv), h = H(cv);
    cv.fill(box({w / 2, h * 0.185f}, {w * 0.07f, h * 0.175f}, 6), rgb(140, 90, 60));
    // Leaves and blossoms draw from this one sequence in turn, so changing the number of leaves
    // also moves the blossoms.
    Sequence r{77};
    for (int i = 0; i < 9; ++i) {
        Vec p{w * (0.25f + 0.5f * r.next()), h * (0.45f + 0.4f * r.next())};
        cv.fill(circle(p, w * (0.18f + 0.08f * r.next())), shade(leaf, 0.85f + 0.3f * r.next()));
    }
    for (int i = 0; i < 6; ++i)
        cv.fill(circle({w * (0.2f + 0.6f * r.next()), h * (0.45f + 0.4f * r.next())}, 6),
                rgb(255, 120, 170));
}

void drawHedge(Canvas& cv, const PictureRow& row) {
    Color leaf = row.color(0, rgb(77, 187, 90));
    float w = W(cv), h = H(cv);
    // A trimmed hedge: a row of bushes over a straight foot, all inside the
    // picture.
    float bush = h * 0.38f, first = bush + 2, last = w - bush - 2;
    for (int i = 0; i < 10; ++i)
        cv.fill(circle({first + (last - first) * static_cast<float>(i) / 9, h * 0.45f}, bush),
                shade(leaf, 0.85f + 0.05f * (i % 3)));
    cv.fill(box({w / 2, h * 0.25f}, {w / 2 - 4, h * 0.25f - 2}, 10), shade(leaf, 0.8f));
    Sequence r{31};
    for (int i = 0; i < 14; ++i)
        cv.fill(circle({12 + (w - 24) * r.next(), h * (0.3f + 0.5f * r.next())}, 7),
                rgb(255, 150, 190));
}

void drawHand(Canvas& cv, const PictureRow& row) {
    // A pointing hand, finger up, fingertip near the top centre.
    Color skin = row.color(0, rgb(255, 217, 184));
    Color edge = shade(skin, 0.65f);
    float w = W(cv), h = H(cv);
    // The upper end stops at the finger's radius plus 4.5 below the top. The tip is thus at h -
    // 4.5, and the 3 pixel outline added below still ends 1.5 inside the picture.
    Shape finger = capsule({w * 0.42f, h * 0.52f}, {w * 0.42f, h - w * 0.11f - 4.5f}, w * 0.11f);
    Shape palm = box({w * 0.52f, h * 0.32f}, {w * 0.3f, h * 0.22f}, w * 0.14f);
    Shape knuckles =
        unite(circle({w * 0.6f, h * 0.5f}, w * 0.1f), circle({w * 0.75f, h * 0.45f}, w * 0.09f));
    Shape thumb = capsule({w * 0.25f, h * 0.3f}, {w * 0.14f, h * 0.45f}, w * 0.09f);
    Shape all = unite(unite(finger, palm), unite(knuckles, thumb));
    // Growing the joined shape, not its parts, gives one outline round the whole hand with no
    // lines where fingers meet palm.
    cv.fill(grow(all, 3), edge);
    cv.fill(all, skin);
    // The cuff comes last to cover the palm's lower end and its outline.
    cv.fill(box({w * 0.55f, h * 0.09f}, {w * 0.3f, h * 0.09f - 1.5f}, 4), rgb(80, 150, 255));
}

// An open hand reaching down from above, rubbing foam into the hair: the
// salon shows it centred 50 above the finger, so its foamy fingertips are
// at the bottom, where the bubbles come up on the hair.
void drawFoamHand(Canvas& cv, const PictureRow& row) {
    Color skin = row.color(0, rgb(255, 217, 184));
    float w = W(cv), h = H(cv);
    Shape palm = box({w * 0.5f, h * 0.64f}, {w * 0.24f, h * 0.2f}, w * 0.12f);
    Shape hand = palm;
    const float fingerX[] = {0.33f, 0.45f, 0.57f, 0.68f};
    const float fingerTip[] = {0.28f, 0.2f, 0.22f, 0.32f};
    // Each finger starts at 0.55 of the height, inside the palm, and runs down to its own tip, so
    // the union has no gap at the knuckles.
    for (int i = 0; i < 4; ++i)
        hand = unite(hand, capsule({w * fingerX[i], h * 0.55f}, {w * fingerX[i], h * fingerTip[i]},
                                   w * 0.055f));
    hand = unite(hand, capsule({w * 0.3f, h * 0.7f}, {w * 0.14f, h * 0.52f}, w * 0.06f));
    cv.fill(grow(hand, 2.5f), shade(skin, 0.65f));
    cv.fill(hand, skin);
    cv.fill(box({w * 0.5f, h * 0.9f}, {w * 0.26f, h * 0.08f}, 4), rgb(80, 150, 255));
    // The foam is filled last so that it lies over the fingertips; i % 2 lifts every other bubble
    // to make the row uneven.
    for (int i = 0; i < 7; ++i)
        cv.fill(circle({w * (0.2f + 0.1f * i), h * (0.11f + 0.05f * (i % 2))}, w * 0.08f),
                rgb(255, 255, 255, 0.95f));
}

void drawRing(Canvas& cv, const PictureRow& row) {
    Color c = row.color(0, rgb(255, 238, 85));
    float r = std::min(W(cv), H(cv)) / 2;
    cv.fill(ring(middle(cv), r * 0.78f, r * 0.22f), c);
    cv.fill(ring(middle(cv), r * 0.78f, r * 0.06f), rgb(255, 255, 255, 0.8f));
}

void drawStar(Canvas& cv, const PictureRow& row) {
    float r = std::min(W(cv), H(cv)) / 2;
    // The glow reaches 0.5 r and the star's inner corners only 0.36 r, so it shows in the notches
    // between the points. It is white whatever colour the row gives.
    cv.fill(circle(middle(cv), r * 0.5f),
            radialGradient(middle(cv), r * 0.5f, rgb(255, 255, 255, 0.6f), rgb(255, 255, 255, 0)));
    cv.fill(star(middle(cv), r - 1.5f, r * 0.36f, 5), row.color(0, rgb(255, 255, 255)));
}

void drawShadow(Canvas& cv, const PictureRow& row) {
    Color c = row.color(0, rgb(0, 0, 0));
    Vec m = middle(cv);
    cv.fill(ellipse(m, W(cv) / 2 - 1, H(cv) / 2 - 1), [m, &cv, c](Vec p) {
        // Dividing by the half sizes turns the ellipse into a unit circle, so the shadow fades
        // evenly both ways. At 200 by 50, a point 50 to the right and one 12.5 above the middle
        // both have length 0.5 and alpha 0.175. The clamp keeps alpha from going negative past the
        // rim.
        Vec q{(p.x - m.x) / (W(cv) / 2), (p.y - m.y) / (H(cv) / 2)};
        return withAlpha(c, 0.35f * (1 - std::min(1.0f, length(q))));
    });
}

void drawDot(Canvas& cv, const PictureRow& row) {
    cv.fill(circle(middle(cv), std::min(W(cv), H(cv)) / 2 - 1.25f), row.color(0, rgb(0, 0, 0)));
}

void drawSoftDot(Canvas& cv, const PictureRow& row) {
    Color c = row.color(0, rgb(255, 255, 255));
    float r = std::min(W(cv), H(cv)) / 2 - 1.25f;
    cv.fill(circle(middle(cv), r), radialGradient(middle(cv), r, c, withAlpha(c, 0)));
    // The solid core covers the inner 55 percent of the radius, so only the outer part shows the
    // fade.
    cv.fill(circle(middle(cv), r * 0.55f), c);
}

void drawDummy(Canvas&, const PictureRow&) {
    // A collision box: only its size matters and it must never show.
}

void drawArrowTab(Canvas& cv, const PictureRow& row) {
    Color c = row.color(0, rgb(255, 79, 154));
    Vec m = middle(cv);
    cv.fill(box(m, {W(cv) / 2 - 2, H(cv) / 2 - 2}, H(cv) * 0.3f), shade(c, 0.7f));
    cv.fill(box(m + Vec{0, 2}, {W(cv) / 2 - 5, H(cv) / 2 - 6}, H(cv) * 0.26f), c);
    // The "dir" value is passed on as the glyph's name, so it has to be one that drawGlyph can
    // draw.
    drawGlyph(cv, row.param("dir", "down"), m, H(cv) * 0.95f, rgb(255, 255, 255));
}

void drawCategoryTool(Canvas& cv, const PictureRow& row) {
    Color c = row.color(0, rgb(255, 111, 174));
    Vec m = middle(cv);
    cv.fill(box(m + Vec{0, -3}, {W(cv) / 2 - 3, H(cv) / 2 - 4}, 22), shade(c, 0.6f));
    cv.fill(box(m + Vec{0, 2}, {W(cv) / 2 - 6, H(cv) / 2 - 8}, 20),
            verticalGradient(0, c, H(cv), shade(c, 1.4f)));
    cv.fill(circle(m, std::min(W(cv), H(cv)) * 0.36f), rgb(255, 255, 255, 0.95f));
    std::string item = row.param("item", "hair");
    // Eyeballs are blue and hair brown whatever the button's colour; other items take the button's
    // own colour.
    Color tone = item == "eyeball" ? rgb(70, 140, 220) : item == "hair" ? rgb(150, 90, 50) : c;
    // The glyph's size is 0.6 of the shorter side and the white disc is 0.72 across: 120 against
    // 144 when that side is 200. Enlarge the disc along with the glyph to keep the margin.
    drawGlyph(cv, item, m, std::min(W(cv), H(cv)) * 0.6f, tone);
}

}  // namespace asset_gen
