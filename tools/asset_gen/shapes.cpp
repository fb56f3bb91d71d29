/*
 * Builds shapes as functions that give a point's distance to the edge, negative inside, each
 * paired with a box that bounds it. Outlines such as star and heart are made from simpler shapes,
 * and curves from bezier or arc are point lists meant for stroke or polygon. Shapes combine by
 * taking the smaller or larger of two distances. The functions capture their inputs by value, so a
 * shape can outlive what it was made from.
 */
#include "asset_gen/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace asset_gen {

namespace {

constexpr float kPi = 3.14159265f;

// Projects p onto the line and clamps to the segment's ends; `along` receives the position from 0
// at a to 1 at b. For p (3, 4) and a segment from (0, 0) to (10, 0), t is 0.3 and the distance 4.
float segmentDistance(Vec p, Vec a, Vec b, float* along) {
    Vec ab = b - a;
    float len2 = dot(ab, ab);
    // Two equal ends would divide by zero; t = 0 then measures the distance to a.
    float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    if (along) *along = t;
    return length(p - (a + ab * t));
}

// Fills in only the bounds; the caller must set `distance`. The box starts inside out so that the
// first point sets all four sides, and with no points it stays that way.
Shape boundsOf(const std::vector<Vec>& points, float margin) {
    Shape s;
    s.min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    s.max = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (Vec p : points) {
        s.min = {std::min(s.min.x, p.x - margin), std::min(s.min.y, p.y - margin)};
        s.max = {std::max(s.max.x, p.x + margin), std::max(s.max.y, p.y + margin)};
    }
    return s;
}

}  // namespace

Shape circle(Vec c, float r) {
    return {[c, r](Vec p) { return length(p - c) - r; }, {c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

Shape ellipse(Vec c, float rx, float ry) {
    rx = std::max(rx, 0.01f);
    ry = std::max(ry, 0.01f);
    return {[c, rx, ry](Vec p) {
                Vec q{(p.x - c.x) / rx, (p.y - c.y) / ry};
                float k = length(q);
                // The gradient vanishes at the centre, so the depth there is given directly as the
                // smaller radius.
                if (k < 1e-6f) return -std::min(rx, ry);
                // First-order distance: the implicit value over its gradient.
                Vec g{q.x / rx, q.y / ry};
                // Exact on the axes and approximate elsewhere: with radii 2 and 1, a point 3 to
                // the right has k 1.5 and gradient term 0.75, giving 0.5 * 1.5 / 0.75 = 1.
                return (k - 1.0f) * k / std::max(1e-6f, length(g));
            },
            {c.x - rx, c.y - ry},
            {c.x + rx, c.y + ry}};
}

Shape box(Vec c, Vec half, float radius, float rotation) {
    // Half the diagonal covers the box at any rotation, so the bounds need no trigonometry.
    float reach = length(half) + 1;
    return {[c, half, radius, rotation](Vec p) {
                Vec q = rotate(p - c, -rotation);
                // Rounding cuts into the corners and leaves the overall size alone: with half (10,
                // 5) and radius 2, a point 13 to the right gives d (5, -3) and a distance of 5 - 2
                // = 3.
                Vec d{std::fabs(q.x) - half.x + radius, std::fabs(q.y) - half.y + radius};
                Vec outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
                return length(outside) + std::min(std::max(d.x, d.y), 0.0f) - radius;
            },
            {c.x - reach, c.y - reach},
            {c.x + reach, c.y + reach}};
}

Shape capsule(Vec a, Vec b, float r) {
    return taperedCapsule(a, b, r, r);
}

Shape taperedCapsule(Vec a, Vec b, float ra, float rb) {
    Shape s = boundsOf({a, b}, std::max(ra, rb));
    s.distance = [a, b, ra, rb](Vec p) {
        float t = 0;
        float d = segmentDistance(p, a, b, &t);
        // The radius runs evenly from ra to rb: 4 and 2 give 3 halfway.
        return d - (ra + (rb - ra) * t);
    };
    return s;
}

Shape polygon(std::vector<Vec> pts) {
    Shape s = boundsOf(pts, 0);
    s.distance = [pts](Vec p) {
        float d = std::numeric_limits<float>::max();
        bool inside = false;
        // j trails i and starts at the last point, so the outline closes itself without repeating
        // the first point.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            d = std::min(d, segmentDistance(p, pts[j], pts[i], nullptr));
            // Counts edges crossed by a ray to the right; an odd count means inside. One strict
            // and one non-strict side count a shared corner correctly, and level edges never
            // cross, which keeps the division below from being by zero.
            bool crosses = (pts[i].y > p.y) != (pts[j].y > p.y);
            if (crosses &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    };
    return s;
}

// r is the middle of the band: r 10 with thickness 4 covers 8 to 12.
Shape ring(Vec c, float r, float thickness) {
    float outer = r + thickness / 2;
    return {[c, r, thickness](Vec p) { return std::fabs(length(p - c) - r) - thickness / 2; },
            {c.x - outer, c.y - outer},
            {c.x + outer, c.y + outer}};
}

Shape star(Vec c, float outer, float inner, int n, float rotation) {
    std::vector<Vec> pts;
    for (int i = 0; i < n * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        // Starts at 90 degrees, so the first tip points towards +y; with n = 5 tips and notches
        // alternate every 36 degrees.
        float a = (90.0f + rotation + 180.0f * i / n) * kPi / 180.0f;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return polygon(pts);
}

// `size` is the full height: at 100 the lobes reach 45 above c and the tip 55 below.
Shape heart(Vec c, float size) {
    float r = size * 0.3f;
    Shape lobes = unite(circle({c.x - r * 0.95f, c.y + r * 0.5f}, r),
                        circle({c.x + r * 0.95f, c.y + r * 0.5f}, r));
    Shape tip = polygon({{c.x - r * 1.85f, c.y + r * 0.25f},
                         {c.x + r * 1.85f, c.y + r * 0.25f},
                         {c.x, c.y - size * 0.55f}});
    return unite(lobes, tip);
}

// Needs a radius for every point, as both ends of each segment are read.
Shape stroke(std::vector<Vec> pts, std::vector<float> radii) {
    float maxR = 0;
    for (float r : radii) maxR = std::max(maxR, r);
    Shape s = boundsOf(pts, maxR + 1);
    s.distance = [pts, radii](Vec p) {
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            float t = 0;
            float d = segmentDistance(p, pts[i], pts[i + 1], &t);
            best = std::min(best, d - (radii[i] + (radii[i + 1] - radii[i]) * t));
        }
        // A single point has no segment, so the loop above leaves `best` unset and the stroke
        // becomes a dot.
        if (pts.size() == 1) best = length(p - pts[0]) - radii[0];
        return best;
    };
    return s;
}

Shape stroke(std::vector<Vec> pts, float radius) {
    // Sized before pts is moved away in the next line.
    std::vector<float> radii(pts.size(), radius);
    return stroke(std::move(pts), std::move(radii));
}

// Returns samples + 1 points with both ends included; samples must be at least 1, since t divides
// by it.
std::vector<Vec> bezier(Vec p0, Vec p1, Vec p2, Vec p3, int samples) {
    std::vector<Vec> out;
    for (int i = 0; i <= samples; ++i) {
        float t = static_cast<float>(i) / samples, u = 1 - t;
        out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) +
                      p3 * (t * t * t));
    }
    return out;
}

std::vector<Vec> arc(Vec c, float r, float a0, float a1, int samples) {
    std::vector<Vec> out;
    for (int i = 0; i <= samples; ++i) {
        float a = (a0 + (a1 - a0) * i / samples) * kPi / 180.0f;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

Shape unite(const Shape& a, const Shape& b) {
    return {[a, b](Vec p) { return std::min(a.distance(p), b.distance(p)); },
            {std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Cutting away never enlarges a, so its bounds still hold.
Shape subtract(const Shape& a, const Shape& b) {
    return {[a, b](Vec p) { return std::max(a.distance(p), -b.distance(p)); }, a.min, a.max};
}

Shape intersect(const Shape& a, const Shape& b) {
    return {[a, b](Vec p) { return std::max(a.distance(p), b.distance(p)); },
            {std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// The bounds move with the edge, or the added rim would fall outside them. A negative amount
// shrinks the shape.
Shape grow(const Shape& a, float amount) {
    return {[a, amount](Vec p) { return a.distance(p) - amount; },
            {a.min.x - amount, a.min.y - amount},
            {a.max.x + amount, a.max.y + amount}};
}

Shape everywhere(float w, float h) {
    (void)w;
    (void)h;
    return {[](Vec) { return -1000.0f; }, {-1e5f, -1e5f}, {1e5f, 1e5f}};
}

Paint verticalGradient(float y0, Color c0, float y1, Color c1) {
    // Also runs downwards when y0 is above y1: from 100 to 0, y 25 gives -75 / -100 = 0.75. The
    // two must differ.
    return [=](Vec p) { return mix(c0, c1, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Paint radialGradient(Vec c, float r, Color inner, Color outer) {
    return [=](Vec p) { return mix(inner, outer, std::clamp(length(p - c) / r, 0.0f, 1.0f)); };
}

}  // namespace asset_gen
