#pragma once

namespace engine {
class Sprite;
}

// Effects any scene may run on a sprite.
class MyEffect {
public:
    // After the delay: squash, stretch, one jump of 25 points, back to the
    // design scale; takes delay + 5 * duration in all.
    static void BouncingJelly(engine::Sprite* sprite, float duration, float delay);
};
