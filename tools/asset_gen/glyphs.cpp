/*
 * Draws small symbols by name: drawGlyph looks the name up in a table and calls the function
 * stored there with the canvas, centre, size and colour. The functions share no state and build a
 * symbol from fills whose offsets are fractions of the size, with y upwards, so a symbol scales as
 * a whole. Later fills cover earlier ones, and several symbols rely on that to hide joints. Some
 * parts have fixed colours, and the caller's colour tints the rest.
 */
#include "asset_gen/glyphs.h"

#include <cmath>
#include <functional>
#include <map>

#include "asset_gen/shapes.h"

namespace asset_gen {

namespace {

using GlyphFn = std::function<void(Canvas&, Vec, float, Color)>;

void arrow(Canvas& cv, Vec c, float s, Color col, float angle) {
    std::vector<Vec> pts = {{-0.28f, 0.3f}, {0.3f, 0.0f}, {-0.28f, -0.3f}};
    // Turned round the origin first, then scaled and moved to c; the other order would swing the
    // arrow about the canvas's origin. Angle 0 points right and 90 up.
    for (Vec& p : pts) p = c + rotate(p, angle) * s;
    cv.fill(grow(polygon(pts), s * 0.04f), col);
}

void gear(Canvas& cv, Vec c, float s, Color col) {
    Shape teeth = circle(c, s * 0.3f);
    // A tooth spans 0.23 to 0.41 from the centre, so its inner end lies inside the disc of 0.3.
    // Its place and its tilt use the same angle, which points it outwards.
    for (int i = 0; i < 8; ++i)
        teeth = unite(teeth, box(c + rotate({s * 0.32f, 0}, 45.0f * i), {s * 0.09f, s * 0.07f},
                                 s * 0.02f, 45.0f * i));
    cv.fill(subtract(teeth, circle(c, s * 0.12f)), col);
}

void note(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(ellipse(c + Vec{-s * 0.16f, -s * 0.22f}, s * 0.13f, s * 0.1f), col);
    cv.fill(ellipse(c + Vec{s * 0.2f, -s * 0.16f}, s * 0.13f, s * 0.1f), col);
    cv.fill(capsule(c + Vec{-s * 0.05f, -s * 0.2f}, c + Vec{-s * 0.05f, s * 0.3f}, s * 0.035f),
            col);
    cv.fill(capsule(c + Vec{s * 0.31f, -s * 0.14f}, c + Vec{s * 0.31f, s * 0.36f}, s * 0.035f),
            col);
    // The beam uses the same two points as the tops of the stems, so they must be changed
    // together; the right one is 0.06 higher, which gives the slope.
    cv.fill(stroke({c + Vec{-s * 0.05f, s * 0.3f}, c + Vec{s * 0.31f, s * 0.36f}}, s * 0.06f), col);
}

void speaker(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(polygon({c + Vec{-s * 0.32f, -s * 0.1f}, c + Vec{-s * 0.18f, -s * 0.1f},
                     c + Vec{s * 0.02f, -s * 0.28f}, c + Vec{s * 0.02f, s * 0.28f},
                     c + Vec{-s * 0.18f, s * 0.1f}, c + Vec{-s * 0.32f, s * 0.1f}}),
            col);
    cv.fill(stroke(arc(c + Vec{s * 0.02f, 0}, s * 0.16f, -45, 45, 12), s * 0.035f), col);
    cv.fill(stroke(arc(c + Vec{s * 0.02f, 0}, s * 0.28f, -45, 45, 12), s * 0.035f), col);
}

// Crosses out a glyph drawn before it. The red is fixed, so the caller's colour has no effect
// here.
void slash(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(capsule(c + Vec{-s * 0.34f, -s * 0.34f}, c + Vec{s * 0.34f, s * 0.34f}, s * 0.06f),
            rgb(230, 40, 40));
    (void)col;
}

void eye(Canvas& cv, Vec c, float s, Color col) {
    // White, iris, pupil and glint are painted from back to front; col colours the iris alone. The
    // last arc is the upper lid, at its highest 0.32 above the centre.
    cv.fill(ellipse(c, s * 0.38f, s * 0.22f), rgb(255, 255, 255));
    cv.fill(circle(c, s * 0.17f), col);
    cv.fill(circle(c, s * 0.08f), rgb(20, 20, 30));
    cv.fill(circle(c + Vec{s * 0.05f, s * 0.05f}, s * 0.035f), rgb(255, 255, 255));
    cv.fill(stroke(arc(c + Vec{0, -s * 0.1f}, s * 0.42f, 35, 145, 16), s * 0.03f), rgb(40, 30, 40));
}

void lips(Canvas& cv, Vec c, float s, Color col) {
    Shape upper =
        polygon({c + Vec{-s * 0.38f, 0}, c + Vec{-s * 0.15f, s * 0.16f}, c + Vec{0, s * 0.09f},
                 c + Vec{s * 0.15f, s * 0.16f}, c + Vec{s * 0.38f, 0}});
    // The box's upper edge is at the centre line (-0.12 + 0.12), so the lower half of the oval
    // remains and meets the flat side of the upper lip.
    Shape lower = intersect(ellipse(c, s * 0.38f, s * 0.2f),
                            box(c + Vec{0, -s * 0.12f}, {s * 0.4f, s * 0.12f}));
    cv.fill(grow(unite(upper, lower), s * 0.01f), col);
    cv.fill(stroke({c + Vec{-s * 0.3f, 0}, c + Vec{s * 0.3f, 0}}, s * 0.012f), shade(col, 0.6f));
}

void dress(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(polygon({c + Vec{-s * 0.12f, s * 0.38f}, c + Vec{s * 0.12f, s * 0.38f},
                     c + Vec{s * 0.1f, s * 0.05f}, c + Vec{s * 0.36f, -s * 0.4f},
                     c + Vec{-s * 0.36f, -s * 0.4f}, c + Vec{-s * 0.1f, s * 0.05f}}),
            col);
    cv.fill(box(c + Vec{0, s * 0.05f}, {s * 0.11f, s * 0.03f}), shade(col, 0.7f));
}

void hairSymbol(Canvas& cv, Vec c, float s, Color col) {
    Shape hair = unite(ellipse(c + Vec{0, s * 0.08f}, s * 0.34f, s * 0.34f),
                       box(c + Vec{0, -s * 0.18f}, {s * 0.34f, s * 0.2f}, s * 0.08f));
    cv.fill(hair, col);
    cv.fill(ellipse(c + Vec{0, -s * 0.02f}, s * 0.2f, s * 0.24f), rgb(255, 220, 196));
    // Painted after the face, as a fringe: the box starts at 0.18 and the face ends at 0.22, so
    // the hair covers its top 0.04.
    cv.fill(intersect(ellipse(c + Vec{0, s * 0.08f}, s * 0.3f, s * 0.3f),
                      box(c + Vec{0, s * 0.3f}, {s * 0.4f, s * 0.12f})),
            col);
}

void brushSymbol(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(capsule(c + Vec{-s * 0.3f, -s * 0.3f}, c + Vec{s * 0.08f, s * 0.08f}, s * 0.05f),
            rgb(90, 60, 50));
    // The tip is centred 0.14 from the handle's end and has radius 0.15, so it covers the joint.
    cv.fill(ellipse(c + Vec{s * 0.18f, s * 0.18f}, s * 0.15f, s * 0.15f), col);
}

void lashesSymbol(Canvas& cv, Vec c, float s, Color col) {
    std::vector<Vec> lid = arc(c + Vec{0, -s * 0.2f}, s * 0.36f, 30, 150, 16);
    cv.fill(stroke(lid, s * 0.04f), col);
    for (int i = 0; i < 6; ++i) {
        // Angles go from 40 to 140 degrees in steps of 20. The roots lie on the lid's own circle
        // of 0.36, the tips on 0.5 and 8 degrees further, so the lashes lean one way.
        float a = 40 + 100.0f * i / 5;
        Vec base = c + Vec{0, -s * 0.2f} + rotate({s * 0.36f, 0}, a);
        Vec tip = c + Vec{0, -s * 0.2f} + rotate({s * 0.5f, 0}, a + 8);
        cv.fill(taperedCapsule(base, tip, s * 0.03f, s * 0.008f), col);
    }
}

void paletteSymbol(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(box(c, {s * 0.38f, s * 0.26f}, s * 0.06f), rgb(60, 50, 60));
    // The loop's count must match this array. The step of 0.167 is a third of the 0.5 between the
    // outer pans, which centres the row.
    Color colors[] = {col, shade(col, 1.4f), shade(col, 0.7f), rgb(255, 180, 210)};
    for (int i = 0; i < 4; ++i)
        cv.fill(circle(c + Vec{-s * 0.25f + s * 0.167f * i, 0}, s * 0.07f), colors[i]);
}

void earringSymbol(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(ring(c + Vec{0, s * 0.2f}, s * 0.08f, s * 0.03f), rgb(230, 190, 60));
    // Starts at the ring's lowest point (0.2 - 0.08) and ends inside the gem, which is painted
    // over it.
    cv.fill(capsule(c + Vec{0, s * 0.12f}, c + Vec{0, -s * 0.05f}, s * 0.02f), rgb(230, 190, 60));
    cv.fill(polygon({c + Vec{0, -s * 0.02f}, c + Vec{s * 0.15f, -s * 0.2f}, c + Vec{0, -s * 0.4f},
                     c + Vec{-s * 0.15f, -s * 0.2f}}),
            col);
}

void necklaceSymbol(Canvas& cv, Vec c, float s, Color col) {
    // The lower part of a circle, from 200 to 340 degrees; its lowest point is 0.11 below the
    // centre, above the middle of the heart at 0.22.
    std::vector<Vec> chain = arc(c + Vec{0, s * 0.25f}, s * 0.36f, 200, 340, 20);
    for (Vec p : chain) cv.fill(circle(p, s * 0.035f), rgb(240, 240, 250));
    cv.fill(heart(c + Vec{0, -s * 0.22f}, s * 0.3f), col);
}

void bagSymbol(Canvas& cv, Vec c, float s, Color col) {
    // The handle's ends are at 0.05 and the body reaches up to 0.07, so the body, painted later,
    // hides them.
    cv.fill(stroke(arc(c + Vec{0, s * 0.05f}, s * 0.18f, 0, 180, 16), s * 0.035f),
            shade(col, 0.6f));
    cv.fill(box(c + Vec{0, -s * 0.15f}, {s * 0.32f, s * 0.22f}, s * 0.06f), col);
    cv.fill(box(c + Vec{0, -s * 0.06f}, {s * 0.06f, s * 0.04f}, s * 0.01f), rgb(240, 200, 80));
}

void shoeSymbol(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(polygon({c + Vec{-s * 0.38f, -s * 0.1f}, c + Vec{-s * 0.3f, s * 0.2f},
                     c + Vec{-s * 0.12f, s * 0.1f}, c + Vec{s * 0.2f, -s * 0.1f},
                     c + Vec{s * 0.38f, -s * 0.12f}, c + Vec{s * 0.38f, -s * 0.2f},
                     c + Vec{-s * 0.38f, -s * 0.2f}}),
            col);
    cv.fill(capsule(c + Vec{-s * 0.34f, -s * 0.2f}, c + Vec{-s * 0.32f, -s * 0.4f}, s * 0.035f),
            shade(col, 0.6f));
}

void scissorSymbol(Canvas& cv, Vec c, float s, Color col) {
    // The blades cross close to the centre, and each runs on towards the ring of the other side.
    cv.fill(capsule(c + Vec{-s * 0.28f, s * 0.3f}, c + Vec{s * 0.12f, -s * 0.12f}, s * 0.05f),
            rgb(200, 205, 215));
    cv.fill(capsule(c + Vec{s * 0.28f, s * 0.3f}, c + Vec{-s * 0.12f, -s * 0.12f}, s * 0.05f),
            rgb(200, 205, 215));
    cv.fill(ring(c + Vec{-s * 0.2f, -s * 0.26f}, s * 0.1f, s * 0.05f), col);
    cv.fill(ring(c + Vec{s * 0.2f, -s * 0.26f}, s * 0.1f, s * 0.05f), col);
}

void dropSymbol(Canvas& cv, Vec c, float s, Color col) {
    // The point's base corners, 0.2 to the side at the centre's height, lie within the disc, which
    // reaches about 0.218 to the side there, so no corner sticks out at the join.
    cv.fill(unite(circle(c + Vec{0, -s * 0.1f}, s * 0.24f),
                  polygon({c + Vec{-s * 0.2f, -s * 0.0f}, c + Vec{0, s * 0.42f},
                           c + Vec{s * 0.2f, -s * 0.0f}})),
            col);
    cv.fill(ellipse(c + Vec{-s * 0.08f, -s * 0.08f}, s * 0.05f, s * 0.09f),
            rgb(255, 255, 255, 0.8f));
}

void lipstickSymbol(Canvas& cv, Vec c, float s, Color col) {
    cv.fill(box(c + Vec{0, -s * 0.22f}, {s * 0.14f, s * 0.18f}, s * 0.03f), rgb(230, 190, 60));
    // The stick starts at -0.04, exactly the top of its case (-0.22 + 0.18); the uneven upper
    // corners, 0.3 and 0.4, give the slanted tip.
    cv.fill(polygon({c + Vec{-s * 0.1f, -s * 0.04f}, c + Vec{s * 0.1f, -s * 0.04f},
                     c + Vec{s * 0.1f, s * 0.3f}, c + Vec{-s * 0.1f, s * 0.4f}}),
            col);
}

// Built on the first call and kept, so later lookups reuse it and it does not depend on the
// start-up order of other static objects. The keys are the names callers pass; if a key were
// listed twice, the map would keep just one entry for it.
const std::map<std::string, GlyphFn>& glyphTable() {
    static const std::map<std::string, GlyphFn> table = {
        {"play",
         [](Canvas& cv, Vec c, float s, Color col) {
             cv.fill(grow(polygon({c + Vec{-s * 0.2f, s * 0.3f}, c + Vec{s * 0.32f, 0},
                                   c + Vec{-s * 0.2f, -s * 0.3f}}),
                          s * 0.05f),
                     col);
         }},
        {"right", [](Canvas& cv, Vec c, float s, Color col) { arrow(cv, c, s, col, 0); }},
        {"left", [](Canvas& cv, Vec c, float s, Color col) { arrow(cv, c, s, col, 180); }},
        {"up", [](Canvas& cv, Vec c, float s, Color col) { arrow(cv, c, s, col, 90); }},
        {"down", [](Canvas& cv, Vec c, float s, Color col) { arrow(cv, c, s, col, 270); }},
        {"menu",
         [](Canvas& cv, Vec c, float s, Color col) {
             for (int i = -1; i <= 1; ++i)
                 cv.fill(capsule(c + Vec{-s * 0.25f, s * 0.2f * i},
                                 c + Vec{s * 0.25f, s * 0.2f * i}, s * 0.06f),
                         col);
         }},
        {"home",
         [](Canvas& cv, Vec c, float s, Color col) {
             cv.fill(grow(polygon({c + Vec{-s * 0.36f, s * 0.02f}, c + Vec{0, s * 0.36f},
                                   c + Vec{s * 0.36f, s * 0.02f}}),
                          s * 0.02f),
                     col);
             // The door is cut out rather than painted, so the background shows through; its lower
             // edge is the wall's, at -0.36, which leaves it open below.
             cv.fill(subtract(box(c + Vec{0, -s * 0.16f}, {s * 0.24f, s * 0.2f}),
                              box(c + Vec{0, -s * 0.24f}, {s * 0.07f, s * 0.12f})),
                     col);
         }},
        {"gear", gear},
        {"music", note},
        {"music_off",
         [](Canvas& cv, Vec c, float s, Color col) {
             // The note comes first so that the slash lies on top of it.
             note(cv, c, s, col);
             slash(cv, c, s, col);
         }},
        {"sound", speaker},
        {"sound_off",
         [](Canvas& cv, Vec c, float s, Color col) {
             speaker(cv, c, s, col);
             slash(cv, c, s, col);
         }},
        {"share",
         [](Canvas& cv, Vec c, float s, Color col) {
             Vec a = c + Vec{s * 0.22f, s * 0.24f}, b = c + Vec{-s * 0.22f, 0},
                 d = c + Vec{s * 0.22f, -s * 0.24f};
             cv.fill(capsule(a, b, s * 0.04f), col);
             cv.fill(capsule(b, d, s * 0.04f), col);
             for (Vec p : {a, b, d}) cv.fill(circle(p, s * 0.11f), col);
         }},
        {"star", [](Canvas& cv, Vec c, float s,
                    Color col) { cv.fill(star(c, s * 0.4f, s * 0.17f, 5), col); }},
        {"close",
         [](Canvas& cv, Vec c, float s, Color col) {
             cv.fill(
                 capsule(c + Vec{-s * 0.25f, -s * 0.25f}, c + Vec{s * 0.25f, s * 0.25f}, s * 0.07f),
                 col);
             cv.fill(
                 capsule(c + Vec{-s * 0.25f, s * 0.25f}, c + Vec{s * 0.25f, -s * 0.25f}, s * 0.07f),
                 col);
         }},
        {"globe",
         [](Canvas& cv, Vec c, float s, Color col) {
             cv.fill(ring(c, s * 0.34f, s * 0.06f), col);
             cv.fill(intersect(ring(c, s * 0.34f, s * 0.05f), circle(c, s * 0.5f)), col);
             // An oval minus a smaller one leaves a curved line, 0.05 thick at the sides and 0.04
             // at top and bottom.
             cv.fill(subtract(ellipse(c, s * 0.15f, s * 0.34f), ellipse(c, s * 0.1f, s * 0.3f)),
                     col);
             cv.fill(capsule(c + Vec{-s * 0.34f, 0}, c + Vec{s * 0.34f, 0}, s * 0.025f), col);
             // At a height of 0.17 the globe's circle reaches about 0.294 to either side, so a
             // line to 0.28 meets it without sticking out.
             cv.fill(
                 capsule(c + Vec{-s * 0.28f, s * 0.17f}, c + Vec{s * 0.28f, s * 0.17f}, s * 0.02f),
                 col);
             cv.fill(capsule(c + Vec{-s * 0.28f, -s * 0.17f}, c + Vec{s * 0.28f, -s * 0.17f},
                             s * 0.02f),
                     col);
         }},
        {"scissor", scissorSymbol},
        {"drop", dropSymbol},
        {"lipstick", lipstickSymbol},
        {"dress", dress},
        {"hair", hairSymbol},
        {"eyeball", eye},
        {"blush", brushSymbol},
        {"eyelash", lashesSymbol},
        {"eyeshadow", paletteSymbol},
        {"lips", lips},
        {"earring", earringSymbol},
        {"necklace", necklaceSymbol},
        {"bag", bagSymbol},
        {"shoes", shoeSymbol},
    };
    return table;
}

}  // namespace

bool drawGlyph(Canvas& canvas, const std::string& name, Vec centre, float size, Color color) {
    auto it = glyphTable().find(name);
    // An unknown name leaves the canvas untouched and returns false, so the caller can tell. Names
    // must match exactly, upper and lower case included.
    if (it == glyphTable().end()) return false;
    it->second(canvas, centre, size, color);
    return true;
}

}  // namespace asset_gen
