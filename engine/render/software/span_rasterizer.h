#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/base/geometry.h"

namespace engine::raster {

// A row's run of pixels whose centres lie inside a quad (x1 inclusive).
struct Span {
    int y, x0, x1;
};

// Narrows [lo, hi) (pixel-centre coordinates) to the centres c with
// v0 <= base + slope * c < v1; `invSlope` is 1 / slope (0 for a flat slope).
inline void clipToInterval(float base, float slope, float invSlope, float v0, float v1, float& lo,
                           float& hi) {
    if (invSlope == 0) {
        if (base < v0 || base >= v1) {
            lo = 1;
            hi = 0;
        }
        return;
    }
    float a = (v0 - base) * invSlope;
    float b = (v1 - base) * invSlope;
    if (slope < 0) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// The smallest integer not below v, clamped to a range far beyond any target
// (no library call in the per-row code).
inline int ceilToInt(float v) {
    v = std::clamp(v, -1e6f, 1e6f);
    int i = static_cast<int>(v);
    return v > static_cast<float>(i) ? i + 1 : i;
}

inline float reciprocal(float slope) {
    return std::fabs(slope) < 1e-12f ? 0.0f : 1.0f / slope;
}

// A linear function of the pixel centre (cx, cy) that must stay in [lo, hi)
// for a pixel to be drawn.
struct Bound {
    float c0, kx, ky;
    float lo, hi;
};

constexpr int kMaxBounds = 4;

// Calls visit(span) for each row of a targetW x targetH target covered by
// the quad [0, w) x [0, h) mapped to pixels by `toPixel`, further limited by
// `extra` bounds (count `extraCount`).
template <class Visit>
void forEachSpan(const AffineTransform& toPixel, Size quad, int targetW, int targetH,
                 const Bound* extra, int extraCount, Visit&& visit) {
    const AffineTransform& m = toPixel;
    float det = m.a * m.d - m.b * m.c;
    if (quad.width <= 0 || quad.height <= 0 || std::fabs(det) < 1e-12f) return;
    AffineTransform inv = m.inverse();

    Rect box = m.applyToRect(Rect(0, 0, quad.width, quad.height));
    if (box.getMaxX() <= 0 || box.getMaxY() <= 0 || box.getMinX() >= targetW ||
        box.getMinY() >= targetH)
        return;
    // Limited to the target before becoming ints: a quad may reach far beyond
    // int's range.
    const float lastRow = static_cast<float>(targetH - 1),
                lastCol = static_cast<float>(targetW - 1);
    int row0 = static_cast<int>(std::clamp(std::floor(box.getMinY()), 0.0f, lastRow));
    int row1 = static_cast<int>(std::clamp(std::ceil(box.getMaxY()), 0.0f, lastRow));
    int col0 = static_cast<int>(std::clamp(std::floor(box.getMinX()), 0.0f, lastCol));
    int col1 = static_cast<int>(std::clamp(std::ceil(box.getMaxX()), 0.0f, lastCol));

    // Slopes are the same on every row: divide once.
    const float invA = reciprocal(inv.a), invB = reciprocal(inv.b);
    float invExtra[kMaxBounds];
    extraCount = std::min(extraCount, kMaxBounds);
    for (int i = 0; i < extraCount; ++i) invExtra[i] = reciprocal(extra[i].kx);

    for (int y = row0; y <= row1; ++y) {
        float cy = y + 0.5f;
        // Quad coordinates along the row as functions of the pixel centre.
        float lo = col0 + 0.5f, hi = col1 + 1.5f;
        clipToInterval(inv.c * cy + inv.tx, inv.a, invA, 0, quad.width, lo, hi);
        clipToInterval(inv.d * cy + inv.ty, inv.b, invB, 0, quad.height, lo, hi);
        for (int i = 0; i < extraCount && lo <= hi; ++i) {
            const Bound& b = extra[i];
            clipToInterval(b.c0 + b.ky * cy, b.kx, invExtra[i], b.lo, b.hi, lo, hi);
        }
        if (lo > hi) continue;
        int x0 = std::max(col0, ceilToInt(lo - 0.5f));
        int x1 = std::min(col1, ceilToInt(hi - 0.5f) - 1);
        if (x0 <= x1) visit(Span{y, x0, x1});
    }
}

template <class Visit>
void forEachSpan(const AffineTransform& toPixel, Size quad, int targetW, int targetH,
                 Visit&& visit) {
    forEachSpan(toPixel, quad, targetW, targetH, nullptr, 0, std::forward<Visit>(visit));
}

// The steps k in [0, n) for which lo <= start + step * k <= hi (a run,
// since the value is monotonic in k). Empty when first > last. Estimated in
// floating point (`invStep` = 1 / step, prepared once per quad), then
// settled exactly in integers (the estimate is off by at most one step).
inline void stepsWithin(int64_t start, int64_t step, double invStep, int64_t lo, int64_t hi, int n,
                        int& first, int& last) {
    first = 0;
    last = n - 1;
    if (step == 0) {
        if (start < lo || start > hi) last = -1;
        return;
    }
    auto inside = [&](int64_t k) {
        int64_t v = start + step * k;
        return v >= lo && v <= hi;
    };
    // Most runs lie wholly inside: both ends tell, without the estimate.
    if (inside(0) && inside(n - 1)) return;
    auto floorOf = [](double v) {
        v = std::clamp(v, -2.0, 1e9);
        auto t = static_cast<int64_t>(v);
        return v < static_cast<double>(t) ? t - 1 : t;
    };
    double a = static_cast<double>(lo - start) * invStep;
    double b = static_cast<double>(hi - start) * invStep;
    if (step < 0) std::swap(a, b);
    int64_t k0 = std::clamp<int64_t>(floorOf(a), 0, n);
    for (int i = 0; i < 2 && k0 < n && !inside(k0); ++i) ++k0;
    int64_t k1 = std::clamp<int64_t>(floorOf(b) + 1, -1, n - 1);
    for (int i = 0; i < 2 && k1 >= 0 && !inside(k1); ++i) --k1;
    if (k0 >= n || k1 < 0 || k0 > k1 || !inside(k0) || !inside(k1)) {
        first = n;
        last = n - 1;
        return;
    }
    first = static_cast<int>(k0);
    last = static_cast<int>(k1);
}

}  // namespace engine::raster
