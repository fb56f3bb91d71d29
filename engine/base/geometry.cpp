/*
 * Hit tests on rectangles and the algebra of 2-D affine transforms. Both tests first refuse
 * rectangles without area, then compare edges inclusively. Transforms compose right to left, and
 * applyToRect sends the corners through apply, so a rotated rectangle comes back as its upright
 * bounds.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

bool Rect::containsPoint(Vec2 p) const {
    if (size.width <= 0 || size.height <= 0) return false;
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    if (size.width <= 0 || size.height <= 0 || o.size.width <= 0 || o.size.height <= 0)
        return false;
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Negated because the matrix below turns counter-clockwise for positive angles with y up: 90
    // degrees gives c near 0 and s = -1, so (1, 0) lands on (0, -1).
    const double radians = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return {c, s, -s, c, 0, 0};
}

AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};  // collapsed: maps everything to the origin
    const float inv = 1.0f / det;
    // The translation is the old one sent through the inverted linear part and negated: scaling by
    // 2 with tx 6 inverts to scaling by 0.5 with tx -3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                             apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
