#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class Sprite;
}

// A pointing hand that blinks at a point and a ring that pulses at a point;
// parked far off the screen while not in use. The owner may give the sprites
// other pictures and scales.
class HintAnimation : public engine::Layer {
public:
    static HintAnimation* create();
    bool init();

    // Blinks the hand at p, count times (1.5 s a blink); it ends transparent.
    void BlinkHint(engine::Vec2 p, int count);
    // Shows the ring at p after the delay and pulses it until hidden.
    void RoundHint_small(engine::Vec2 p, float delay);
    // Stops and parks the ring.
    void HideRoundHint();
    // Stops and parks the hand, the ring and the spare hands.
    void HideHint();

    engine::Sprite* handSprite = nullptr;
    engine::Sprite* ringSprite = nullptr;
    // Spare hands for the activities' own hints: the first anchored at its
    // top-left corner and hidden, the second parked at (10000, 10000).
    engine::Sprite* spareHandSprite = nullptr;
    engine::Sprite* spareHandSprite2 = nullptr;
    int hintAngle = 0;
};
