/*
 * Paints the dirt, dots, mask, sheen and towel of a face, and a few small pictures that fill a
 * canvas of their own. Scattered marks take places and sizes from a Sequence started afresh with a
 * fixed seed, so no layout depends on what was drawn before. On a face, randomOnFace picks the
 * places, and how many values it uses up depends on the face's measures.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "asset_gen/girl_parts.h"
#include "asset_gen/sequence.h"
#include "asset_gen/shapes.h"

namespace asset_gen::girl {

namespace {

// A point on the face, away from the eyes.
Vec randomOnFace(const Face& f, Sequence& r) {
    // Measures distance in eye radii, so the limit is an oval 1.6 times the eye: with eyeRx 20, a
    // point 30 to the side at eye height gives 1.5 and is near, one at 34 gives 1.7 and is not.
    auto nearEye = [&f](Vec p, int side) {
        return length({(p.x - eyeCentre(f, side).x) / f.eyeRx, (p.y - f.eyeY) / f.eyeRy}) < 1.6f;
    };
    for (;;) {
        Vec q{r.next() * 2 - 1, r.next() * 2 - 1};
        // Points outside 0.85 of the face oval are picked again, which keeps the marks' centres
        // off its edge.
        if (length(q) > 0.85f) continue;
        Vec p{f.centre.x + q.x * f.rx, f.centre.y + q.y * f.ry};
        if (!nearEye(p, -1) && !nearEye(p, 1)) return p;
    }
}

// `count` round dots of colour c on the face, each `radius` plus up to
// `spread` in size. Dots beyond the picture would be cut, so they are left
// out: they lie under the hair towel.
void scatterDots(Canvas& cv, const Face& f, unsigned seed, int count, float radius, float spread,
                 Color c) {
    Sequence r{seed};
    Area room = cv.inside();
    for (int i = 0; i < count; ++i) {
        // Place and size are taken before the test, so a dot left out still uses up its values and
        // the others stay where they are.
        Vec p = randomOnFace(f, r);
        float size = radius + spread * r.next();
        if (room.holds(p, size)) cv.fill(circle(p, size), c);
    }
}

}  // namespace

void drawDirt(Canvas& cv, const Face& f) {
    Sequence r{1234};
    for (int i = 0; i < 16; ++i) {
        Vec p = randomOnFace(f, r);
        cv.fill(ellipse(p, 10 + 14 * r.next(), 7 + 9 * r.next()), rgb(140, 100, 60, 0.38f));
    }
}

void drawFaceDots(Canvas& cv, const Face& f) {
    scatterDots(cv, f, 99, 60, 2.2f, 1.5f, rgb(150, 100, 80, 0.8f));
}

// The mask and the sheen end round at the top of their picture, under the
// hair towel that covers the forehead there.
void drawMask(Canvas& cv, const Face& f, Color c) {
    Shape mask =
        headOval(cv, f, f.rx * 0.97f, f.centre.y - f.ry * 0.92f, f.centre.y + f.ry * 0.98f);
    // The holes leave what is already painted at the eyes visible; they are 1.15 and 1.3 times the
    // eye's radii.
    for (int side : {-1, 1})
        mask = subtract(mask, ellipse(eyeCentre(f, side), f.eyeRx * 1.15f, f.eyeRy * 1.3f));
    mask = subtract(mask, ellipse({f.centre.x, f.mouthY}, f.mouthW * 0.6f, f.mouthW * 0.28f));
    cv.fill(mask,
            verticalGradient(f.centre.y - f.ry, shade(c, 0.9f), f.centre.y + f.ry, shade(c, 1.2f)));
    // Flecks are clipped to the finished mask, so none spills into the holes or over the edge.
    Sequence r{7};
    for (int i = 0; i < 30; ++i)
        cv.fill(intersect(circle(randomOnFace(f, r), 6 + 6 * r.next()), mask),
                withAlpha(shade(c, 1.35f), 0.7f));
}

void drawSpraySheen(Canvas& cv, const Face& f) {
    Shape face =
        headOval(cv, f, f.rx * 0.95f, f.centre.y - f.ry * 0.95f, f.centre.y + f.ry * 0.95f);
    cv.fill(face,
            radialGradient(f.centre, f.ry, rgb(220, 245, 255, 0.55f), rgb(200, 235, 255, 0.25f)));
    scatterDots(cv, f, 55, 40, 2.5f, 3, rgb(255, 255, 255, 0.85f));
}

void drawHairTowel(Canvas& cv, const Face& f) {
    Color towel = rgb(255, 170, 200);
    Vec top = f.centre + Vec{0, f.ry * 0.8f};
    // The oval cut out below reaches 0.7 ry above the face's centre (0.82 - 0.12), which sets the
    // height of the towel's edge at the middle.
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
        // The same oval moved by 0.25 h takes away the overlap and leaves a crescent 0.25 h thick
        // at its middle.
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
        // Darkness falls from 0.3 in the centre to 0 at the rim; the clamp keeps alpha from going
        // negative beyond it.
        cv.fill(ellipse(m, w / 2 - 1, h / 2 - 1), [m, w, h](Vec p) {
            Vec q{(p.x - m.x) / (w / 2), (p.y - m.y) / (h / 2)};
            return rgb(0, 0, 0, 0.3f * (1 - std::min(1.0f, length(q))));
        });
    }
}

}  // namespace asset_gen::girl
