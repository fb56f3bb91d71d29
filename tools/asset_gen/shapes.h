#pragma once

#include <vector>

#include "asset_gen/canvas.h"

namespace asset_gen {

// Shapes by signed distance, in drawing units.
Shape circle(Vec centre, float radius);
Shape ellipse(Vec centre, float rx, float ry);
Shape box(Vec centre, Vec half, float cornerRadius = 0, float rotationDegrees = 0);
Shape capsule(Vec a, Vec b, float radius);
Shape taperedCapsule(Vec a, Vec b, float ra, float rb);
Shape polygon(std::vector<Vec> points);
Shape ring(Vec centre, float radius, float thickness);
Shape star(Vec centre, float outer, float inner, int points, float rotationDegrees = 0);
Shape heart(Vec centre, float size);
// A stroke along points with a radius per point (round joints), for hair,
// handles, lashes and glyph lines.
Shape stroke(std::vector<Vec> points, std::vector<float> radii);
Shape stroke(std::vector<Vec> points, float radius);
// Samples a cubic bezier curve.
std::vector<Vec> bezier(Vec p0, Vec p1, Vec p2, Vec p3, int samples);
// An arc of a circle from a0 to a1 degrees (counter-clockwise from +x).
std::vector<Vec> arc(Vec centre, float radius, float a0, float a1, int samples);

Shape unite(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape grow(const Shape& a, float amount);
// The whole drawing area of a canvas in pixel units.
Shape everywhere(float width, float height);

// Paints that vary over the shape.
Paint verticalGradient(float y0, Color c0, float y1, Color c1);
Paint radialGradient(Vec centre, float radius, Color inner, Color outer);

}  // namespace asset_gen
