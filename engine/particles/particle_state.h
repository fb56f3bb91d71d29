#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture2D;

// One live particle. `pos` is its offset from `anchor`, the point its
// emitter stood at when it was born: in world space for free particles, in
// the parent's space for relative ones, unused (zero) for grouped ones.
struct Particle {
    Vec2 pos;
    Vec2 anchor;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radial mode (angle in radians).
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

struct ParticleState {
    std::vector<Particle> particles;
    float elapsed = 0;
    float emitCounter = 0;
    bool active = true;
    Texture2D* texture = nullptr;  // retained
};

}  // namespace engine
