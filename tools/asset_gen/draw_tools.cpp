/*
 * Draws the tools and small props, one function for each look, chosen by the row's kind through a
 * table. A function gets the picture's size in pixels and the row's first colour, and places its
 * shapes as fractions of that size with y up, from back to front, as later shapes cover earlier
 * ones. This needs a canvas that is still in pixel space, since no mapping is set here. Parts that
 * would touch an edge are pulled in with Canvas::inside, by their radius plus the outline's width.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "asset_gen/kinds.h"
#include "asset_gen/shapes.h"
#include "asset_gen/text.h"

namespace asset_gen {

namespace {

using ToolFn = std::function<void(Canvas&, const PictureRow&, float w, float h, Color c)>;

// Fixed colours for parts that do not follow the row's colour column.
const Color kMetal = rgb(196, 204, 216);
const Color kDark = rgb(60, 60, 74);
const Color kWhite = rgb(255, 255, 255);

// How far a tool's dark outline reaches out of its shape. A part kept inside
// the picture (Canvas::inside) keeps its radius plus this.
constexpr float kOutline = 2.5f;

// The outline lies wholly outside `s`, so a shape needs `edge` more pixels of room than its own
// size. The dark colour is painted under the whole shape and not just its rim, so it shows through
// a fill with alpha below 1.
void outlined(Canvas& cv, const Shape& s, Color fill, float edge = kOutline) {
    cv.fill(grow(s, edge), shade(fill, 0.55f));
    cv.fill(s, fill);
}

// Meant to come after the body it lies on: white at 45 % lightens what is already painted.
void glassShine(Canvas& cv, Vec a, Vec b, float r) {
    cv.fill(capsule(a, b, r), rgb(255, 255, 255, 0.45f));
}

void shampoo(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(cv, box({w / 2, h * 0.4f}, {w * 0.4f, h * 0.36f}, w * 0.16f), c);
    outlined(cv, box({w / 2, h * 0.82f}, {w * 0.16f, h * 0.07f}, 4), rgb(255, 255, 255));
    outlined(cv, box({w * 0.62f, h * 0.93f}, {w * 0.2f, h * 0.03f}, 3), rgb(255, 255, 255));
    cv.fill(box({w / 2, h * 0.4f}, {w * 0.28f, h * 0.12f}, 6), rgb(255, 255, 255, 0.85f));
    // The dots stand at 0.35, 0.5 and 0.65 of the width, on the white label that runs from 0.22 to
    // 0.78.
    for (int i = 0; i < 3; ++i)
        cv.fill(circle({w * (0.35f + 0.15f * i), h * 0.4f}, w * 0.06f), shade(c, 1.3f));
    glassShine(cv, {w * 0.22f, h * 0.2f}, {w * 0.22f, h * 0.6f}, w * 0.04f);
}

void towelFolded(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    // Painted from the bottom up. The folds are 0.26 h high but 0.22 h apart, so each covers the
    // top of the one below, and each is 10 % lighter than the last.
    for (int i = 0; i < 3; ++i) {
        float y = h * (0.28f + 0.22f * i);
        outlined(cv, box({w / 2, y}, {w * 0.44f, h * 0.13f}, h * 0.1f), shade(c, 1.0f + 0.1f * i));
        cv.fill(box({w / 2, y - h * 0.06f}, {w * 0.4f, 2}), rgb(255, 255, 255, 0.7f));
    }
}

void towelHang(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(cv, box({w / 2, h * 0.55f}, {w * 0.42f, h * 0.42f}, 14), c);
    for (int i = 0; i < 4; ++i)
        cv.fill(box({w / 2, h * (0.3f + 0.15f * i)}, {w * 0.38f, 2.5f}), rgb(255, 255, 255, 0.7f));
    // The fringe starts at 0.14 h, just inside the towel's lower edge at 0.13 h, so that no gap
    // shows between them.
    for (int i = 0; i < 7; ++i)
        cv.fill(capsule({w * (0.15f + 0.117f * i), h * 0.14f},
                        {w * (0.15f + 0.117f * i), h * 0.08f}, 3),
                shade(c, 0.8f));
}

// A shower head: a round rose tilted towards the bottom left, with its holes
// showing, on a handle that runs to `handleEnd`.
void showerRose(Canvas& cv, Vec head, Vec handleEnd, float size, Color c) {
    // The handle goes first so that the rose hides its upper end.
    outlined(cv, taperedCapsule(head, handleEnd, size * 0.16f, size * 0.12f), c);
    outlined(cv, box(head, {size * 0.44f, size * 0.26f}, size * 0.24f, 30), shade(c, 1.15f));
    cv.fill(
        box(head + rotate({0, -size * 0.08f}, 30), {size * 0.42f, size * 0.1f}, size * 0.08f, 30),
        shade(c, 0.75f));
    // The offsets are turned by the same 30 degrees as the rose, which keeps the holes in line on
    // its darker face. A new tilt has to be changed in all of these calls.
    for (int i = -2; i <= 2; ++i)
        cv.fill(circle(head + rotate({size * 0.15f * static_cast<float>(i), -size * 0.08f}, 30),
                       size * 0.035f),
                rgb(90, 170, 230));
}

// The point on the way from `head` towards `end` nearest to `end` where a
// handle of that reach, and its cap, still lie inside the picture.
Vec fittedHandleEnd(const Area& room, Vec head, Vec end, float reach, float capReach) {
    // Starting at t = 1 and stepping back makes the first point that fits the nearest to `end`.
    // When none fits, the handle still gets 30 % of the way, whether that lies inside or not.
    for (float t = 1; t > 0.3f; t -= 0.01f) {
        Vec p = lerp(head, end, t);
        // The 0.06 is the length of the cap that showerHand draws beyond the handle's end; the two
        // must stay equal for the cap to stay inside.
        if (room.holds(p, reach) && room.holds(p + (p - head) * 0.06f, capReach)) return p;
    }
    return lerp(head, end, 0.3f);
}

// A hand shower held by its handle. The rose is at the parameter `head`
// (pixels from the bottom left), where the scene lets the water out, or
// near the top; the handle runs down to the lower right, towards the
// anchor (where the finger holds it). With `hose=1` a hose hangs from the
// handle down through the bottom edge, which lies below the screen.
void showerHand(Canvas& cv, const PictureRow& row, float w, float h, Color c) {
    Vec anchor = row.point("anchor", {0.35f, 0.8f});
    float size = row.number("rose", std::min(w, h) * 0.62f);
    Vec head = row.point("head", {w * 0.42f, h - size * 0.52f});
    Vec grip{anchor.x * w, anchor.y * h};
    // With a given rose the handle runs through the grip and a quarter further: a head at (40,
    // 160) and a grip at (80, 80) give an end at (90, 60). Without one, an anchor in the top 30 %
    // of the picture gets the steeper handle. `anchor` is in fractions, `head` in pixels.
    Vec end = row.params.count("head") ? grip + (grip - head) * 0.25f
              : anchor.y > 0.7f        ? Vec{w * 0.82f, h * 0.08f}
                                       : Vec{w * 0.92f, h * 0.2f};
    Area room = cv.inside();
    // 0.12 and 0.08 of the size are the radii that the handle's end and the cap are drawn with, so
    // a thicker handle needs a larger reach here.
    Vec handleEnd = fittedHandleEnd(room, head, end, size * 0.12f + kOutline, size * 0.08f);
    if (row.param("hose") == "1") {
        float r = size * 0.07f;
        // The curve leaves the handle straight down and ends 2 r below the picture, so the hose's
        // round end is cut off and it seems to go on. It is painted before the handle, which
        // covers where it starts.
        std::vector<Vec> hose = bezier(handleEnd, handleEnd + Vec{0, -h * 0.2f},
                                       {w * 0.75f, h * 0.3f}, {w * 0.75f, -2 * r}, 24);
        cv.fill(stroke(hose, r + 2), shade(c, 0.55f));
        cv.fill(stroke(hose, r), shade(c, 0.9f));
    }
    showerRose(cv, head, handleEnd, size, c);
    cv.fill(capsule(handleEnd, handleEnd + (handleEnd - head) * 0.06f, size * 0.08f),
            rgb(120, 130, 150));
}

void showerIcon(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    float size = std::min(w, h) * 0.6f;
    Vec head{w * 0.4f, h * 0.68f};
    // Each stream moves 0.1 w to the left as it falls 0.32 h, which suits the tilt of the rose.
    // The rose is drawn later and covers their upper ends.
    for (int i = 0; i < 5; ++i)
        cv.fill(capsule(head + Vec{w * (-0.2f + 0.08f * i), -h * 0.14f},
                        head + Vec{w * (-0.3f + 0.08f * i), -h * 0.46f}, 2.5f),
                rgb(100, 190, 255, 0.9f));
    // The icon has no cap, hence a cap reach of 0.
    showerRose(
        cv, head,
        fittedHandleEnd(cv.inside(), head, {w * 0.88f, h * 0.1f}, size * 0.12f + kOutline, 0), size,
        c);
}

void oilBottle(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    // Body and neck are united before they are outlined; outlined one by one, a dark line would
    // cross the place where they meet.
    outlined(cv,
             unite(circle({w / 2, h * 0.32f}, w * 0.38f),
                   box({w / 2, h * 0.62f}, {w * 0.14f, h * 0.14f})),
             withAlpha(c, 0.95f));
    outlined(cv, box({w / 2, h * 0.84f}, {w * 0.2f, h * 0.08f}, 4), kDark);
    outlined(cv, ellipse({w / 2, h * 0.93f}, w * 0.14f, h * 0.035f), kDark);
    cv.fill(star({w / 2, h * 0.32f}, w * 0.18f, w * 0.07f, 5), rgb(255, 255, 255, 0.9f));
    glassShine(cv, {w * 0.26f, h * 0.2f}, {w * 0.3f, h * 0.45f}, w * 0.04f);
}

void comb(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(cv, box({w / 2, h * 0.72f}, {w * 0.46f, h * 0.16f}, h * 0.1f), c);
    // The teeth start at 0.6 h, inside the back, whose lower edge is at 0.56 h, so they are joined
    // to it.
    for (int i = 0; i < 14; ++i) {
        float x = w * (0.08f + 0.06f * i);
        cv.fill(capsule({x, h * 0.6f}, {x, h * 0.14f}, w * 0.014f), shade(c, 0.85f));
    }
}

void dryer(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    Area room = cv.inside();
    outlined(cv, capsule({w * 0.28f, h * 0.65f}, {w * 0.72f, h * 0.65f}, h * 0.2f), c);
    outlined(cv, box({w * 0.82f, h * 0.65f}, {w * 0.07f, h * 0.24f}, 6), shade(c, 0.8f));
    // keep moves the handle's end just far enough for its radius and outline: at 100 x 100 the
    // reach is 10.5, and the end rises from y 10 to 11.75.
    outlined(cv,
             capsule({w * 0.38f, h * 0.5f}, room.keep({w * 0.3f, h * 0.1f}, w * 0.08f + kOutline),
                     w * 0.08f),
             shade(c, 0.9f));
    cv.fill(ring({w * 0.28f, h * 0.65f}, h * 0.1f, 4), rgb(255, 255, 255, 0.7f));
    // The air blown out of the nozzle.
    for (int i = 0; i < 3; ++i)
        cv.fill(capsule({w * 0.91f, h * (0.55f + 0.1f * i)},
                        room.keep({w * 0.98f, h * (0.55f + 0.1f * i)}, 2), 2),
                rgb(120, 200, 255));
}

void scissor(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    Vec pivot{w * 0.5f, h * 0.48f};
    outlined(cv, taperedCapsule(pivot, {w * 0.86f, h * 0.92f}, w * 0.06f, w * 0.015f), kMetal);
    outlined(cv, taperedCapsule(pivot, {w * 0.14f, h * 0.92f}, w * 0.06f, w * 0.015f), kMetal);
    outlined(cv, capsule(pivot, {w * 0.3f, h * 0.24f}, w * 0.04f), c);
    outlined(cv, capsule(pivot, {w * 0.7f, h * 0.24f}, w * 0.04f), c);
    // Growing a ring also narrows its hole, so the finger holes get a thinner outline than the
    // other parts.
    outlined(cv, ring({w * 0.25f, h * 0.17f}, w * 0.11f, w * 0.06f), c, 1.5f);
    outlined(cv, ring({w * 0.75f, h * 0.17f}, w * 0.11f, w * 0.06f), c, 1.5f);
    cv.fill(circle(pivot, w * 0.035f), kDark);
}

void trimmer(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(cv, box({w / 2, h * 0.42f}, {w * 0.32f, h * 0.4f}, w * 0.2f), c);
    outlined(cv, box({w / 2, h * 0.88f}, {w * 0.4f, h * 0.07f}, 3), kMetal);
    // The teeth take the blade's colour and no outline, so they read as one piece with it. They
    // start at 0.92 h, below the blade's upper edge at 0.95 h.
    for (int i = 0; i < 7; ++i)
        cv.fill(box({w * (0.16f + 0.113f * i), h * 0.95f}, {w * 0.03f, h * 0.03f}), kMetal);
    cv.fill(circle({w / 2, h * 0.5f}, w * 0.1f), rgb(90, 220, 120));
}

// The handle is asked to start at the bottom edge, and keep lifts it until its round end fits: at
// w = 100 that is 12 + 2.5 + 1.25, so y 15.75. The head is painted later and covers the handle's
// top.
void razor(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(
        cv,
        capsule(cv.inside().keep({w / 2, 0}, w * 0.12f + kOutline), {w / 2, h * 0.66f}, w * 0.12f),
        c);
    outlined(cv, box({w / 2, h * 0.82f}, {w * 0.44f, h * 0.1f}, 6), shade(c, 1.2f));
    cv.fill(box({w / 2, h * 0.86f}, {w * 0.4f, h * 0.02f}), kMetal);
    cv.fill(box({w / 2, h * 0.79f}, {w * 0.4f, h * 0.02f}), kMetal);
}

void straightener(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    Area room = cv.inside();
    // Both arms share this point, so they stay joined however far keep has to move it.
    Vec hinge = room.keep({w * 0.5f, 0}, w * 0.12f + kOutline);
    for (int side : {-1, 1})
        outlined(
            cv,
            taperedCapsule(hinge, room.keep({w * (0.5f + 0.2f * side), h}, w * 0.1f + kOutline),
                           w * 0.12f, w * 0.1f),
            side < 0 ? c : shade(c, 1.15f));
    // The plates are tilted 12 degrees to opposite sides to follow the arms, which spread from the
    // hinge to 0.3 w and 0.7 w at the top.
    cv.fill(box({w * 0.3f, h * 0.75f}, {w * 0.06f, h * 0.16f}, 2, 12), kMetal);
    cv.fill(box({w * 0.7f, h * 0.75f}, {w * 0.06f, h * 0.16f}, 2, -12), kMetal);
}

// Serves two kinds from the table, so it looks at row.kind itself; the soft one differs in its
// thicker barrel alone, 0.18 w in place of 0.11 w.
void curler(Canvas& cv, const PictureRow& row, float w, float h, Color c) {
    bool soft = row.kind == "soft_curler";
    Area room = cv.inside();
    float barrel = soft ? w * 0.18f : w * 0.11f;
    outlined(cv, capsule(room.keep({w / 2, 0}, w * 0.16f + kOutline), {w / 2, h * 0.4f}, w * 0.16f),
             c);
    outlined(cv,
             capsule({w / 2, h * 0.44f}, room.keep({w / 2, h * 0.92f}, barrel + kOutline), barrel),
             kMetal);
    // Each turn rises by 0.03 h from left to right, so the five look wound round the barrel.
    for (int i = 0; i < 5; ++i) {
        float y = h * (0.5f + 0.09f * i);
        cv.fill(capsule({w * 0.28f, y}, {w * 0.72f, y + h * 0.03f}, 2.5f), shade(c, 1.2f));
    }
}

void dyeBottle(Canvas& cv, const PictureRow& row, float w, float h, Color) {
    Shape body = box({w / 2, h * 0.38f}, {w * 0.38f, h * 0.34f}, w * 0.16f);
    // Bottle and liquid are two pictures of the same size laid over each other, so both must use
    // the same `body`. This layer stops here and holds nothing but the liquid.
    if (row.param("layer") == "liquid") {
        // White liquid: the scene tints this part with the dye's colour.
        cv.fill(intersect(grow(body, -3), box({w / 2, h * 0.3f}, {w * 0.5f, h * 0.27f})), kWhite);
        return;
    }
    cv.fill(subtract(grow(body, 3), body), rgb(80, 90, 110));
    // The box taken out is the one that bounds the liquid above, with its top at 0.57 h, so the
    // glass layer leaves the liquid's place open. To move the level, change the box in both
    // layers.
    cv.fill(subtract(body, box({w / 2, h * 0.3f}, {w * 0.5f, h * 0.27f})),
            rgb(230, 240, 250, 0.55f));
    outlined(cv, box({w / 2, h * 0.8f}, {w * 0.14f, h * 0.08f}, 3), rgb(240, 240, 245));
    outlined(cv, box({w / 2, h * 0.92f}, {w * 0.22f, h * 0.05f}, 4), kDark);
    glassShine(cv, {w * 0.24f, h * 0.14f}, {w * 0.24f, h * 0.55f}, w * 0.035f);
}

void bubble(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    Vec m{w / 2, h / 2};
    // The pixel taken off leaves room for the soft edge, which reaches half a pixel beyond the
    // circle.
    float r = std::min(w, h) / 2 - 1;
    cv.fill(circle(m, r), withAlpha(c, 0.55f));
    cv.fill(ring(m, r - 1.5f, 2.5f), rgb(255, 255, 255, 0.95f));
    cv.fill(circle(m + Vec{-r * 0.35f, r * 0.35f}, r * 0.22f), kWhite);
}

void drop(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    // Round at the bottom, pointed at the top, its outline 1.25 pixels inside.
    float r = w / 2 - 2.1f;
    Vec belly{w / 2, r + 2.1f};
    // The wedge's lower corners lie on the circle, as 0.92 and 0.4 squared add up to about 1, so
    // its sides meet the round part without a step. The 2.1 pixels left at the edges hold the 0.8
    // of the outline and 1.3 of clear space.
    Shape s = unite(circle(belly, r), polygon({belly + Vec{-r * 0.92f, r * 0.4f},
                                               {w / 2, h - 2.1f},
                                               belly + Vec{r * 0.92f, r * 0.4f}}));
    cv.fill(grow(s, 0.8f), shade(c, 0.7f));
    cv.fill(s, verticalGradient(0, c, h, shade(c, 1.4f)));
    cv.fill(ellipse({w * 0.38f, h * 0.36f}, w * 0.1f, h * 0.12f), rgb(255, 255, 255, 0.9f));
}

void puff(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    Vec m{w / 2, h / 2};
    // Six circles stand 60 degrees apart and each just reaches the middle. Where they overlap, the
    // alpha of 0.8 builds up, and the solid circle drawn last hides the uneven centre.
    for (int i = 0; i < 6; ++i)
        cv.fill(circle(m + rotate({w * 0.2f, 0}, 60.0f * i), w * 0.2f), withAlpha(c, 0.8f));
    cv.fill(circle(m, w * 0.25f), c);
}

void creamBowl(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    cv.fill(ellipse({w / 2, h * 0.62f}, w * 0.46f, h * 0.2f), shade(c, 0.9f));
    // The box ends at 0.62 h, the height of the ellipse's centre, so it leaves the lower half as
    // the bowl with a flat top. The cream drawn next covers that straight edge and has to come
    // after it.
    outlined(cv,
             intersect(ellipse({w / 2, h * 0.62f}, w * 0.46f, h * 0.54f),
                       box({w / 2, h * 0.3f}, {w / 2, h * 0.32f})),
             rgb(250, 250, 255));
    cv.fill(ellipse({w / 2, h * 0.64f}, w * 0.4f, h * 0.14f), c);
    cv.fill(ellipse({w * 0.4f, h * 0.68f}, w * 0.12f, h * 0.05f), shade(c, 1.4f));
}

// A brush held at the lower right, its bristles dipped in the mask colour at
// the upper left.
void maskBrush(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    Vec tip{w * 0.3f, h * 0.7f}, ferrule{w * 0.45f, h * 0.52f};
    Vec end = cv.inside().keep({w * 0.92f, h * 0.06f}, w * 0.08f + kOutline);
    outlined(cv, taperedCapsule(ferrule, end, w * 0.06f, w * 0.08f), rgb(160, 100, 70));
    outlined(cv, capsule(ferrule, ferrule + (tip - ferrule) * 0.3f, w * 0.09f), kMetal);
    // Points along the brush are fractions of the way from `ferrule` to `tip`: metal from 0 to
    // 0.3, bristles from 0.4 to 1.3. The bristles thus end beyond `tip`; at 100 x 100 they reach
    // (25.5, 75.4).
    outlined(cv,
             taperedCapsule(ferrule + (tip - ferrule) * 0.4f, tip + (tip - ferrule) * 0.3f,
                            w * 0.11f, w * 0.04f),
             c);
}

void plate(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(cv, ellipse({w / 2, h * 0.5f}, w * 0.47f, h * 0.42f), c, 2);
    cv.fill(ellipse({w / 2, h * 0.52f}, w * 0.36f, h * 0.28f), rgb(235, 240, 245));
}

void cucumber(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    Vec m{w / 2, h / 2};
    float r = std::min(w, h) / 2 - 2;
    cv.fill(circle(m, r), shade(c, 0.6f));
    cv.fill(circle(m, r * 0.85f), rgb(200, 240, 170));
    // Eight seeds, 45 degrees apart; the turn moves their centres, while the ellipses themselves
    // stay upright.
    for (int i = 0; i < 8; ++i)
        cv.fill(ellipse(m + rotate({r * 0.45f, 0}, 45.0f * i), r * 0.08f, r * 0.12f),
                rgb(240, 250, 220));
}

// A pick with its point at the parameter `tip` (fractions of the picture) and
// the grip at the lower right.
void pickTool(Canvas& cv, const PictureRow& row, float w, float h, Color c, bool loop) {
    Vec tipF = row.point("tip", {0.3f, 0.9f});
    Vec tip{tipF.x * w, tipF.y * h};
    // Just the grip is pulled inside. The tip stays where the row puts it, so the row has to leave
    // room for the point and, with `loop`, for the ring around it.
    Vec grip = cv.inside().keep({w * 0.82f, h * 0.08f}, w * 0.07f + kOutline);
    Vec mid = lerp(tip, grip, 0.45f);
    outlined(cv, taperedCapsule(mid, grip, w * 0.05f, w * 0.07f), c);
    outlined(cv, taperedCapsule(tip, mid, 1.2f, w * 0.03f), kMetal, 1.5f);
    if (loop) outlined(cv, ring(tip, w * 0.05f, w * 0.025f), kMetal, 1.2f);
}

void tweezers(Canvas& cv, const PictureRow& row, float w, float h, Color c) {
    Vec tipF = row.point("tip", {0.5f, 0.9f});
    Vec tip{tipF.x * w, tipF.y * h};
    Vec back = cv.inside().keep({w * 0.85f, h * 0.1f}, w * 0.05f + 1.5f);
    // The gap is taken to each side, so open points are 0.2 w apart and closed ones 0.02 w. Any
    // value but "1" means closed, and a missing one means open.
    float gap = row.param("open", "1") == "1" ? w * 0.1f : w * 0.01f;
    // A vector of length 1 at right angles to the tweezers, so the points part evenly at any tilt:
    // for an upright pair, (0, 1) becomes (-1, 0). The lower limit of 1 on the divisor avoids a
    // division by 0 when `tip` and `back` meet.
    Vec side = rotate((tip - back) * (1.0f / std::max(1.0f, length(tip - back))), 90);
    outlined(cv, taperedCapsule(back, tip + side * gap, w * 0.05f, 1.5f), c, 1.5f);
    outlined(cv, taperedCapsule(back, tip - side * gap, w * 0.05f, 1.5f), c, 1.5f);
}

void eyePatch(Canvas& cv, const PictureRow& row, float w, float h, Color c) {
    bool left = row.param("side") == "left";
    float tilt = left ? 8.0f : -8.0f;
    // The second ellipse reaches down to 0.65 h and the patch up to 0.9 h, so it cuts a hollow
    // into the upper edge.
    Shape s = subtract(ellipse({w / 2, h * 0.5f}, w / 2 - 3, h * 0.4f),
                       ellipse({w / 2, h * 0.95f}, w * 0.36f, h * 0.3f));
    (void)tilt;
    outlined(cv, s, withAlpha(c, 0.95f), 1.5f);
    cv.fill(ellipse({w * 0.35f, h * 0.35f}, w * 0.1f, h * 0.08f), rgb(255, 255, 255, 0.5f));
}

void noseBox(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(cv, box({w / 2, h / 2}, {w * 0.45f, h * 0.4f}, 10), c);
    cv.fill(box({w / 2, h * 0.5f}, {w * 0.28f, h * 0.16f}, 8), kWhite);
    TextStyle label;
    // Sized from the height alone; the white panel behind the word is 0.56 w by 0.32 h.
    label.size = h * 0.22f;
    label.color = shade(c, 0.6f);
    drawText(cv, "NOSE", {w / 2, h * 0.5f}, {w * 0.5f, h * 0.28f}, label);
}

void noseStrip(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    // The wings reach 0.06 w into the middle piece, and the union gives all three a single outline
    // with no lines at the joints.
    Shape s = unite(box({w / 2, h / 2}, {w * 0.18f, h * 0.3f}, 6),
                    unite(ellipse({w * 0.21f, h * 0.5f}, w * 0.17f, h * 0.42f),
                          ellipse({w * 0.79f, h * 0.5f}, w * 0.17f, h * 0.42f)));
    outlined(cv, s, c, 1.5f);
    for (int i = 0; i < 6; ++i)
        cv.fill(circle({w * (0.15f + 0.14f * i), h * 0.5f}, 1.6f), rgb(200, 210, 230));
}

void sprayBottle(Canvas& cv, const PictureRow& row, float w, float h, Color c) {
    // In pixels from the bottom left, unlike the `tip` of the picks and tweezers, which is in
    // fractions.
    Vec nozzle = row.point("nozzle", {w * 0.7f, h * 0.9f});
    outlined(cv, box({w * 0.45f, h * 0.35f}, {w * 0.3f, h * 0.33f}, 12), withAlpha(c, 0.9f));
    outlined(cv, box({w * 0.45f, h * 0.74f}, {w * 0.12f, h * 0.07f}, 3), kWhite);
    outlined(cv, box({w * 0.52f, h * 0.86f}, {w * 0.22f, h * 0.06f}, 4), kDark);
    outlined(cv, capsule({w * 0.6f, h * 0.86f}, nozzle, 4), kDark);
    cv.fill(box({w * 0.45f, h * 0.35f}, {w * 0.2f, h * 0.1f}, 4), rgb(255, 255, 255, 0.85f));
    glassShine(cv, {w * 0.24f, h * 0.12f}, {w * 0.24f, h * 0.55f}, 4);
}

void steamer(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(cv, box({w / 2, h * 0.3f}, {w * 0.42f, h * 0.26f}, 16), c);
    // The cone starts at the body's upper edge, 0.3 + 0.26 = 0.56 h. Its upper end is asked for at
    // the very top and comes down by radius, outline and margin, 11.75 pixels at w = 100.
    outlined(cv,
             taperedCapsule({w / 2, h * 0.56f}, cv.inside().keep({w / 2, h}, w * 0.08f + kOutline),
                            w * 0.16f, w * 0.08f),
             rgb(160, 200, 240));
    cv.fill(circle({w * 0.3f, h * 0.3f}, w * 0.07f), rgb(120, 220, 140));
    cv.fill(circle({w * 0.5f, h * 0.3f}, w * 0.07f), rgb(255, 160, 80));
    cv.fill(box({w * 0.7f, h * 0.3f}, {w * 0.08f, h * 0.05f}, 3), rgb(90, 160, 255));
}

void sponge(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    outlined(cv, box({w / 2, h / 2}, {w * 0.44f, h * 0.38f}, h * 0.25f), c);
    // i % 2 switches the holes between 0.4 h and 0.6 h, four in the lower row and three in the
    // upper.
    for (int i = 0; i < 7; ++i)
        cv.fill(circle({w * (0.22f + 0.1f * i), h * (0.4f + 0.2f * (i % 2))}, 3.5f),
                shade(c, 0.8f));
}

void pimple(Canvas& cv, const PictureRow&, float w, float h, Color c) {
    Vec m{w / 2, h / 2};
    // The glow fades to the same colour at alpha 0 exactly where the circle ends, so no rim shows
    // and its hue does not shift on the way out.
    cv.fill(circle(m, w * 0.46f), radialGradient(m, w * 0.46f, c, withAlpha(c, 0)));
    cv.fill(circle(m, w * 0.28f), c);
    cv.fill(circle(m + Vec{0, h * 0.05f}, w * 0.12f), rgb(255, 245, 200));
}

// The centre comes from the width alone, so the picture has to be square for the mark to sit in
// its middle.
void pimpleMark(Canvas& cv, const PictureRow&, float w, float, Color c) {
    Vec m{w / 2, w / 2};
    cv.fill(circle(m, w * 0.4f), radialGradient(m, w * 0.4f, withAlpha(c, 0.9f), withAlpha(c, 0)));
}

void strayHair(Canvas& cv, const PictureRow& row, float w, float h, Color c) {
    float lean = row.number("lean", 0);
    // The root moves against the lean and the tip with it: lean 20 puts the root 2 pixels left of
    // the middle and the tip 3 pixels right. A negative lean mirrors this.
    Vec base{w / 2 - lean * 0.1f, h * 0.1f}, tip{w / 2 + lean * 0.15f, h * 0.92f};
    cv.fill(taperedCapsule(base, tip, 2.0f, 0.8f), c);
}

// Built on the first call and shared after that. A new kind needs an entry here to be both
// recognised by isToolKind and drawn by drawTool. "pin" and "dot_remover" go through lambdas
// because pickTool takes one argument more than a ToolFn passes.
const std::map<std::string, ToolFn>& toolTable() {
    static const std::map<std::string, ToolFn> table = {
        {"shampoo", shampoo},
        {"towel_folded", towelFolded},
        {"towel_hang", towelHang},
        {"shower_hand", showerHand},
        {"shower_icon", showerIcon},
        {"oil_bottle", oilBottle},
        {"comb", comb},
        {"dryer", dryer},
        {"scissor", scissor},
        {"trimmer", trimmer},
        {"razor", razor},
        {"straightener", straightener},
        {"curler", curler},
        {"soft_curler", curler},
        {"dye_bottle", dyeBottle},
        {"bubble", bubble},
        {"drop", drop},
        {"puff", puff},
        {"cream_bowl", creamBowl},
        {"mask_brush", maskBrush},
        {"plate", plate},
        {"cucumber", cucumber},
        {"pin", [](Canvas& cv, const PictureRow& r, float w, float h,
                   Color c) { pickTool(cv, r, w, h, c, false); }},
        {"dot_remover", [](Canvas& cv, const PictureRow& r, float w, float h,
                           Color c) { pickTool(cv, r, w, h, c, true); }},
        {"tweezers", tweezers},
        {"eye_patch", eyePatch},
        {"nose_box", noseBox},
        {"nose_strip", noseStrip},
        {"spray_bottle", sprayBottle},
        {"steamer", steamer},
        {"sponge", sponge},
        {"pimple", pimple},
        {"pimple_mark", pimpleMark},
        {"stray_hair", strayHair},
    };
    return table;
}

}  // namespace

bool isToolKind(const std::string& kind) {
    return toolTable().count(kind) != 0;
}

// An unknown kind leaves the canvas as it was, with no problem reported, so callers can ask
// isToolKind first. The pink is used when the colour column's first entry cannot be read.
void drawTool(Canvas& cv, const PictureRow& row) {
    auto it = toolTable().find(row.kind);
    if (it == toolTable().end()) return;
    it->second(cv, row, static_cast<float>(cv.width()), static_cast<float>(cv.height()),
               row.color(0, rgb(255, 120, 180)));
}

}  // namespace asset_gen
