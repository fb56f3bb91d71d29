#pragma once

#include "engine/scene/transition.h"

// The game's scene change: a round picture shrinks over the outgoing scene
// from scale 17 to 1 in the first half, the scenes swap, and it grows back in
// the second half. Input stays off until the transition is removed.
class TransitionRoundFade : public engine::TransitionScene {
public:
    static constexpr int kPictureTag = static_cast<int>(0xFADEFADEu);

    static TransitionRoundFade* create(float duration, engine::Scene* incoming);

    void onEnter() override;
    void onExit() override;
    const char* transitionName() const override { return "TransitionRoundFade"; }
};

// Replaces the running scene with `incoming` through a round fade of the
// given length. The scene that leaves answers no further touch or key from
// here on (stopAnsweringInput): the incoming scene may switch input on while
// the fade still runs, and a finger held since before must not work the
// leaving scene then.
void replaceThroughRoundFade(engine::Scene* incoming, float seconds = 1.0f);
