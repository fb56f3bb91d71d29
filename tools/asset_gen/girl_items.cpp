/*
 * Paints jewellery, hair and outfits as layers of filled shapes, where a later fill covers an
 * earlier one, so the order of the fills matters. Offsets are fractions of a size given by the
 * caller, and y grows upwards, so what hangs down has a negative y. The item number picks the
 * shape by a remainder, while the colour comes from the caller for jewellery and from palette()
 * for the rest. Hair and clothes get their outline from a darker, grown copy of the shape, painted
 * just before it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "asset_gen/girl_parts.h"
#include "asset_gen/shapes.h"

namespace asset_gen::girl {

// --- jewellery -----------------------------------------------------------------

void drawEarring(Canvas& cv, Vec lobe, float s, int item, Color metal) {
    // Items 1 to 5 give styles 0 to 4 and item 6 starts again at 0. Item 0 gives -1, since the
    // remainder keeps the sign in C++, and so falls to the default case like item 5.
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
            // Beads sit 0.25, 0.55 and 0.85 below the lobe; the step of 0.3 is just under a bead's
            // width of 0.32, so they touch. The last one is lighter.
            for (int i = 0; i < 3; ++i)
                cv.fill(circle(lobe + Vec{0, -r * (0.25f + 0.3f * i)}, r * 0.16f),
                        i == 2 ? shade(metal, 1.5f) : metal);
            break;
    }
}

void drawNecklace(Canvas& cv, Vec neck, float width, int item, Color metal, Vec span) {
    int style = (item - 1) % 5;
    // The two parts of span fall back separately: with width 100, span {0, 0} gives 50 and 37.5,
    // and span {80, 0} gives 80 and 60.
    float half = span.x > 0 ? span.x : width / 2;
    float depth = span.y > 0 ? span.y : half * 0.75f;
    std::vector<Vec> chain;
    for (int i = 0; i <= 24; ++i) {
        // The angle runs from half a turn to a full one: left end, down through the lowest point,
        // right end. With 24 steps the lowest point is index 12, which the pendant relies on;
        // another step count needs another index.
        float t = static_cast<float>(i) / 24, a = 3.14159f * (1.0f + t);
        chain.push_back({neck.x + half * std::cos(a), neck.y + depth * std::sin(a)});
    }
    // Taken from the whole chain, not from the shown points, whose indexes shift when the ends are
    // left out.
    Vec pend = chain[12] + Vec{0, -width * 0.08f};
    // The chain's ends go up behind the collar; what its picture does not
    // hold is left out, so they end round instead of cut.
    float thread = style == 4 ? width * 0.04f : std::max(1.0f, width * 0.012f);
    Area room = cv.inside();
    std::vector<Vec> shown;
    for (Vec p : chain)
        if (room.holds(p, thread)) shown.push_back(p);
    if (style == 4) {
        // Pearls, tinted by the item's colour.
        for (Vec p : shown) {
            cv.fill(circle(p, width * 0.04f), shade(metal, 0.75f));
            cv.fill(circle(p, width * 0.03f), shade(metal, 1.5f));
        }
    } else if (shown.size() > 1) {
        cv.fill(stroke(shown, thread), metal);
    }
    switch (style) {
        case 0:
            cv.fill(heart(pend, width * 0.22f), metal);
            break;
        case 1:
            cv.fill(star(pend, width * 0.13f, width * 0.055f, 5), metal);
            break;
        case 2:
            // The gem reaches 0.1 above pend, which hangs 0.08 below the chain, so its tip
            // overlaps the chain by 0.02 of the width.
            cv.fill(polygon({pend + Vec{0, width * 0.1f}, pend + Vec{width * 0.08f, 0},
                             pend + Vec{0, -width * 0.12f}, pend + Vec{-width * 0.08f, 0}}),
                    shade(metal, 1.2f));
            break;
        case 3:
            cv.fill(circle(pend, width * 0.07f), metal);
            cv.fill(circle(pend, width * 0.04f), kWhite);
            break;
        default:
            // Item 0 comes here too, with style -1: it gets the same white pendant as item 5 but
            // on a plain chain, as the pearls need style 4.
            cv.fill(circle(pend, width * 0.06f), kWhite);
            break;
    }
}

// --- hair ------------------------------------------------------------------------

namespace {

// Curls round the head (whose oval they include) and down both sides. `roomy` 1 sets them wide and
// high, 0 close round the head; the widest that stays in the picture
// (outline included) is drawn.
Shape curls(Vec ctr, float rx, float ry, float roomy) {
    float high = 0.94f + 0.11f * roomy, size = rx * (0.24f + 0.02f * roomy);
    Shape s = ellipse(ctr, rx, ry);
    for (int i = 0; i < 14; ++i) {
        float a = -30.0f + 240.0f * static_cast<float>(i) / 13.0f;
        // Curls below the middle line keep the factor 0.98 whatever roomy is; those over the crown
        // move from 0.94 to 1.05 of the radius.
        float rad = a < 0 || a > 180 ? 0.98f : high;
        Vec p = ctr + Vec{rx * rad * std::cos(a * 3.14159f / 180),
                          ry * rad * std::sin(a * 3.14159f / 180) + ry * (0.06f + 0.04f * roomy)};
        s = unite(s, circle(p, size));
    }
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k)
            s = unite(s,
                      circle({ctr.x + side * rx * 0.94f, ctr.y - ry * (0.4f + 0.35f * k)}, size));
    return s;
}

Shape curlyCloud(const Canvas& cv, Vec ctr, float rx, float ry, float outline) {
    Area room = cv.inside();
    // Tries the widest first and returns the first that fits. If none does, the closest set is
    // returned untested.
    for (float roomy = 1; roomy > 0; roomy -= 0.1f) {
        Shape s = curls(ctr, rx, ry, roomy);
        // The outline has to match the width by which drawHair grows the hair, or the test would
        // pass curls whose edge is cut.
        Shape drawn = grow(s, outline);
        if (room.holds(drawn.min) && room.holds(drawn.max)) return s;
    }
    return curls(ctr, rx, ry, 0);
}

}  // namespace

void drawHair(Canvas& cv, const Face& f, int item) {
    Color c = palette("hair", item);
    int style =
        item % 5;  // item 0, the default look, and item 5 are long; no item copies the default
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
            // The 17 widths taper the tail along the curve's 16 steps, so a change of the step
            // count needs a new list.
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
            hair = unite(hair, curlyCloud(cv, ctr, rx, ry, std::max(1.0f, rx * 0.02f)));
            break;
        default:  // side bun
            hair = unite(hair, circle(ctr + Vec{-rx * 1.05f, ry * 0.55f}, rx * 0.42f));
            break;
    }
    // Keep the face free below the fringe.
    float fringe = ctr.y + ry * (style == 3 ? 0.56f : 0.5f);
    // The box's top edge lies exactly at the fringe (centre 2 ry below it, half height 2 ry), so
    // the face oval is cut out below that height and the hair over the forehead stays.
    Shape faceArea = intersect(ellipse(ctr + Vec{0, -ry * 0.05f}, rx * 0.93f, ry * 0.97f),
                               box({ctr.x, fringe - ry * 2}, {rx * 2, ry * 2}));
    // Comes after the style's shape is joined on, as side hair and curls also reach into the face.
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
    // The neckline (and the puffed sleeves) come down to what the picture
    // holds; the hem stays.
    float above = (style == 3 ? width * 0.07f : width * 0.03f) + 2;
    // The dress rises over top.y by `above`: sleeves are centred 0.02 below it with radius 0.09,
    // hence 0.07; the grown bodice takes 0.03; the outline adds 2.
    float over = top.y + above - cv.inside().max.y;
    // Taking the same amount from both keeps the hem in place: top 100, height 80 and over 7 give
    // 93 and 73, with the hem still at 20. This must come before the shapes are built.
    if (over > 0) top.y -= over, height -= over;
    float half = width * 0.26f;
    float hem = width * (style == 1 ? 0.5f : style == 2 ? 0.32f : 0.42f);
    float waistY = top.y - height * 0.36f;
    Shape bodice = polygon({{top.x - half, top.y},
                            {top.x + half, top.y},
                            {top.x + half * 0.78f, waistY},
                            {top.x - half * 0.78f, waistY}});
    // Starts 2 above the waist so that skirt and bodice overlap without a seam.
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
        // The upper end has 0.35 of the lower end's distance from the middle, so the folds fan out
        // towards the hem.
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
    // Item 0 gives -1 and so the same widening body as item 1.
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
        // Offsets times side mirror the pair from one set of numbers, with the oval shifted
        // outwards and the box inwards.
        Shape shoe = unite(ellipse(p + Vec{side * size * 0.15f, 0}, size * 0.5f, size * 0.26f),
                           box(p + Vec{-side * size * 0.2f, size * 0.05f},
                               {size * 0.18f, size * 0.22f}, size * 0.08f));
        cv.fill(grow(shoe, 1.5f), shade(c, 0.5f));
        cv.fill(shoe, c);
        cv.fill(circle(p + Vec{side * size * 0.05f, size * 0.12f}, size * 0.08f),
                rgb(255, 255, 255, 0.8f));
    }
}

}  // namespace asset_gen::girl
