#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Sprite;
}

// A hair strand is a sprite, a direct child of the salon layer, that pivots
// about its root (its position). These free functions hold the tests and
// measures that every hair tool shares.

// The strand's style picture: 1 straight, 2 curl, 3 soft curl.
enum HairStyle : int { kStraightHair = 1, kCurlHair = 2, kSoftCurlHair = 3 };

// Slots of the strand and style arrays, and the strands a group may really use
// (the rotation records hold this many).
inline constexpr int kStrandSlots = 500;
inline constexpr int kMaxStrandsPerGroup = 300;

// Anchors that put the root just above the picture's lower edge.
inline constexpr engine::Vec2 kFrontStrandAnchor{0.5f, 0.03f};
inline constexpr engine::Vec2 kBackStrandAnchor{0.5f, 0.04f};

// Picture of a style, and the second frame of its dryer animation; null for a
// value that is not a style.
const char* strandPicture(int style);
const char* strandBlowPicture(int style);

// (POSX + POSY) / 2, the full length of a strand, computed afresh.
float averageStrandScale();

// The finger point p (salon-layer space) lies on the strand's drawn picture,
// edges included.
bool strandHit(const engine::Sprite* strand, engine::Vec2 p);

// The strand is visible and wider than a trimmer stub.
bool usableStrand(const engine::Sprite* strand);

// The strand's picture box in the salon layer (its parent).
engine::Rect strandBox(const engine::Sprite* strand);

// Root-to-finger distance, truncated to whole units, in picture heights.
float cutRatio(const engine::Sprite* strand, engine::Vec2 p);
