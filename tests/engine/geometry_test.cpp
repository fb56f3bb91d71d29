/*
 * Pins down the edge rules of rectangles and the direction and inversion of transforms. A
 * rectangle owns its edges, but one with zero width or height contains and meets nothing, even at
 * its own origin. Transform results are compared with a tolerance because their sines and cosines
 * are rounded.
 */
#include "engine/base/geometry.h"

#include <gtest/gtest.h>

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(RectTest, ContainsPointIsInclusiveAndZeroAreaContainsNothing) {
    struct Case {
        Rect rect;
        Vec2 point;
        bool inside;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 0}, true},    // corner
        {{0, 0, 10, 10}, {10, 10}, true},  // far corner
        {{0, 0, 10, 10}, {10.01f, 5}, false}, {{0, 0, 10, 10}, {5, -0.01f}, false},
        {{5, 5, 0, 10}, {5, 6}, false},  // zero width
        {{5, 5, 10, 0}, {6, 5}, false},  // zero height
        {{5, 5, 0, 0}, {5, 5}, false},   // collapsed to a point
    };
    for (const Case& c : cases) {
        // The cases have no names, so a failure prints the point and the rectangle instead.
        EXPECT_EQ(c.rect.containsPoint(c.point), c.inside)
            << c.point.x << "," << c.point.y << " in " << c.rect.origin.x << "," << c.rect.origin.y
            << " " << c.rect.size.width << "x" << c.rect.size.height;
    }
}

TEST(RectTest, IntersectsCountsTouchingEdges) {
    // These two share just the corner (10, 10), and that is enough.
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersectsRect(Rect(10.5f, 0, 5, 5)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersectsRect(Rect(2, 2, 0, 0)));
}

TEST(AffineTransformTest, ClockwiseRotationTurnsUpIntoRight) {
    const Vec2 p = AffineTransform::rotationClockwise(90).apply({0, 1});
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 0, 1e-6);
}

TEST(AffineTransformTest, InverseUndoesComposition) {
    // Rotation and uneven scaling do not commute, so an inverse that undid the factors in the
    // wrong order would miss (3, 4).
    const AffineTransform t = AffineTransform::translation(10, 20) *
                              AffineTransform::rotationClockwise(30) *
                              AffineTransform::scaling(2, 0.5f);
    const Vec2 p = t.inverse().apply(t.apply({3, 4}));
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
}
