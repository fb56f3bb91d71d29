#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/value.h"
#include "engine/render/blend.h"

namespace engine {

// A value widened by ± variance.
struct Varied {
    float value = 0;
    float variance = 0;
};

struct VariedColor {
    Color4F value;
    Color4F variance;
};

// What a particle property list says, with the documented defaults for
// absent keys (docs/particles.md).
struct ParticleDescription {
    enum class Mode { Gravity, Radial };
    enum class Position { Free, Relative, Grouped };

    Mode mode = Mode::Gravity;
    float duration = -1;
    int maxParticles = 100;
    float emissionRate = 100;
    Varied life{1, 0};
    Varied angle{90, 0};
    Vec2 sourceVariance;
    Varied startSize{16, 0};
    Varied endSize{-1, 0};
    Varied startSpin, endSpin;
    VariedColor startColor{{1, 1, 1, 1}, {0, 0, 0, 0}};
    VariedColor endColor{{1, 1, 1, 0}, {0, 0, 0, 0}};
    std::string texture;
    BlendFunc blend = BlendFunc::normal();
    Position positionType = Position::Free;

    // Gravity mode.
    Varied speed{100, 0};
    Vec2 gravity;
    Varied radialAcceleration, tangentialAcceleration;

    // Radial mode.
    Varied startRadius, endRadius{-1, 0};
    Varied rotatePerSecond;
};

// Reads a description; unknown or malformed values fall back to the defaults
// (each fallback is logged once with `sourceName`).
ParticleDescription parseParticleDescription(const ValueMap& dictionary,
                                             const std::string& sourceName);

}  // namespace engine
