/*
 * Plays a squash, stretch and jump on a sprite as one action sequence.
 */
#include "frame/MyEffect.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"

void MyEffect::BouncingJelly(engine::Sprite* sprite, float duration, float delay) {
    // The scale targets are absolute, so the sprite ends at (POSX, POSY) whatever scale it had
    // before.
    const float sx = POSX();
    const float sy = POSY();
    sprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::ScaleTo::create(duration, 1.2f * sx, 0.9f * sy),
        engine::ScaleTo::create(duration, 0.85f * sx, sy),
        engine::JumpBy::create(2 * duration, engine::Vec2(0, 0), 25 * sy, 1),
        engine::ScaleTo::create(duration, sx, sy)));
}
