#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

// The celebration layer a scene adds above its content. It keeps one pending
// burst: a second request before the first has fired changes the kind and the
// point but not the time.
class ParticleSetup : public engine::Layer {
public:
    static ParticleSetup* create();
    bool init();

    // After the delay: a step sparkle at the position, or (isPhase) a phase
    // burst at the top centre of the window.
    void ResetParticle(bool phase, engine::Vec2 position, float delay);
    // The scheduled callback that plays the latest requested burst.
    void ResetTimer();

    int isPhase = 0;
    engine::Vec2 burstPoint;
};
