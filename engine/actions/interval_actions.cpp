/*
 * Actions that change a node gradually over a duration. In startWithTarget they pass the target to
 * the base class and capture the node's current values; update(t) then works out the value for
 * progress t from those and sets it on the node. Since the start is read at start time and not at
 * creation, an action queued behind others picks up where they left the node. Clones are built
 * from the settings alone, without captured values. Animate picks its frame from the elapsed time,
 * and EaseBackOut changes nothing itself but passes a reshaped t to another action.
 */
#include "engine/actions/interval_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

namespace {

// Linear blend that lands exactly on `to` at the end, so finished actions
// leave exact values behind.
float blend(float from, float to, float t) {
    // The exact test matters because from + (to - from) can differ from `to` by a rounding error.
    // Progress above 1 is not clamped, so an eased action can go past its end value: 0 to 100 at t
    // = 1.08 gives about 108.
    return t == 1 ? to : from + (to - from) * t;
}

Vec2 blend(Vec2 from, Vec2 to, float t) {
    return {blend(from.x, to.x, t), blend(from.y, to.y, t)};
}

// Works in float and drops the fraction: 0 to 255 at t = 0.5 is 127.5 and gives 127. The clamp is
// needed because EaseBackOut passes progress above 1, and converting a float outside the byte
// range is undefined.
uint8_t blendByte(uint8_t from, uint8_t to, float t) {
    if (t == 1) return to;
    const float v = static_cast<float>(from) + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// Shared by the factories: the action comes back autoreleased with only its duration set, and the
// caller fills in the other settings before handing it out.
template <class T>
T* makeInterval(float duration) {
    T* action = new T();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

}  // namespace

// --- DelayTime ---------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    return makeInterval<DelayTime>(duration);
}
DelayTime* DelayTime::clone() const {
    return create(duration_);
}

// --- MoveTo / MoveBy ---------------------------------------------------------

MoveTo* MoveTo::create(float duration, Vec2 position) {
    MoveTo* a = makeInterval<MoveTo>(duration);
    a->end_ = position;
    return a;
}
MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    target_->setPosition(blend(start_, end_, t));
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    MoveBy* a = makeInterval<MoveBy>(duration);
    a->delta_ = delta;
    return a;
}
MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Keep whatever others moved the node by since our last update.
    const Vec2 current = target_->getPosition();
    // Any gap between the current position and the one set last was caused by someone else, so it
    // is moved into the start. Example in x: from 0 by 100, t = 0.5 sets 50; another action pushes
    // the node to 60; the start becomes 10, and t = 0.6 sets 70.
    start_ += current - previous_;
    const Vec2 next = start_ + delta_ * t;
    target_->setPosition(next);
    previous_ = next;
}

// --- ScaleTo / ScaleBy -------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = makeInterval<ScaleTo>(duration);
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    return a;
}
ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScale(blend(startX_, endX_, t), blend(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* a = makeInterval<ScaleBy>(duration);
    a->byX_ = scaleX;
    a->byY_ = scaleY;
    return a;
}
ScaleBy* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

// The factors multiply the scale found at the start: a node at 2 scaled by 3 ends at 6 and passes
// 4 at t = 0.5.
void ScaleBy::update(float t) {
    target_->setScale(blend(startX_, startX_ * byX_, t), blend(startY_, startY_ * byY_, t));
}

// --- RotateTo / RotateBy -----------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = makeInterval<RotateTo>(duration);
    a->end_ = degrees;
    return a;
}
RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start is taken within one turn and the way round is the shorter
    // one, so a node at 350 rotating to 0 turns 10 degrees.
    const float rotation = target->getRotation();
    // fmod keeps the sign of the rotation, so 725 becomes 5 and -725 becomes -5.
    start_ = rotation > 0 ? std::fmod(rotation, 360.0f) : std::fmod(rotation, -360.0f);
    diff_ = end_ - start_;
    // Shifts the difference by one turn when it is more than half a turn. From 350 to 90 it is
    // -260, which becomes 100, so the node turns forward and ends at 450, the same direction as
    // 90.
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) {
    target_->setRotation(t == 1 ? start_ + diff_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    RotateBy* a = makeInterval<RotateBy>(duration);
    a->delta_ = deltaDegrees;
    return a;
}
RotateBy* RotateBy::clone() const {
    return create(duration_, delta_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    target_->setRotation(t == 1 ? start_ + delta_ : start_ + delta_ * t);
}

// --- FadeTo / FadeIn / FadeOut -----------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* a = makeInterval<FadeTo>(duration);
    a->to_ = opacity;
    return a;
}
FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    target_->setOpacity(blendByte(from_, to_, t));
}

// Only the end value is fixed; the start is the node's current opacity, as in FadeTo. A node that
// is already opaque therefore shows no change, so set its opacity to 0 first for a visible fade.
FadeIn* FadeIn::create(float duration) {
    FadeIn* a = makeInterval<FadeIn>(duration);
    a->to_ = 255;
    return a;
}
// Overridden so that the copy is again a FadeIn and not a plain FadeTo.
FadeIn* FadeIn::clone() const {
    return create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = makeInterval<FadeOut>(duration);
    a->to_ = 0;
    return a;
}
FadeOut* FadeOut::clone() const {
    return create(duration_);
}

// --- TintTo ------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    TintTo* a = makeInterval<TintTo>(duration);
    a->to_ = {r, g, b};
    return a;
}
TintTo* TintTo::clone() const {
    return create(duration_, to_.r, to_.g, to_.b);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor(
        {blendByte(from_.r, to_.r, t), blendByte(from_.g, to_.g, t), blendByte(from_.b, to_.b, t)});
}

// --- JumpBy ------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    JumpBy* a = makeInterval<JumpBy>(duration);
    a->delta_ = delta;
    a->height_ = height;
    // At least one jump, so zero or negative counts still give a single arc.
    a->jumps_ = std::max(1, jumps);
    return a;
}
JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    // frac is the progress within the current jump, and 4 * frac * (1 - frac) is a parabola that
    // is 0 at both ends and 1 in the middle. With 2 jumps, t = 0.25 gives frac 0.5 and the full
    // height, and t = 0.5 gives frac 0, back on the ground line.
    const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = t == 1 ? 0 : height_ * 4 * frac * (1 - frac);
    const Vec2 offset{delta_.x * t, lift + delta_.y * t};
    const Vec2 current = target_->getPosition();
    // Takes in moves made by others since the last update, in the same way as MoveBy.
    start_ += current - previous_;
    const Vec2 next = start_ + offset;
    target_->setPosition(next);
    previous_ = next;
}

// --- Blink -------------------------------------------------------------------

Blink* Blink::create(float duration, int blinks) {
    Blink* a = makeInterval<Blink>(duration);
    // At least one blink, which also keeps update from dividing by zero.
    a->blinks_ = std::max(1, blinks);
    return a;
}
Blink* Blink::clone() const {
    return create(duration_, blinks_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1) return;  // the end restores the original visibility in stop()
    const float slice = 1.0f / static_cast<float>(blinks_);
    // Each slice is hidden in its first half and shown in its second. With 2 blinks a slice is
    // 0.5, so the node is hidden up to t = 0.25, shown until 0.5, then hidden again.
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Done before the base class's stop, while target_ is still at hand; the check covers a stop
    // without a target.
    if (target_ != nullptr) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

// --- Animate -----------------------------------------------------------------

Animate* Animate::create(const Animation& animation) {
    // A loop count of 0 is treated as 1. Four frames of 0.1 s with 2 loops last 0.8 s.
    const unsigned loops = std::max(1u, animation.loops);
    const float duration = animation.delayPerUnit * static_cast<float>(animation.frames.size()) *
                           static_cast<float>(loops);
    Animate* a = makeInterval<Animate>(duration);
    a->animation_ = animation;
    // Stores the corrected count, because update computes loops - 1, which would wrap around for
    // an unsigned 0.
    a->animation_.loops = loops;
    return a;
}
Animate* Animate::clone() const {
    return create(animation_);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update of each run shows its picture even if the
    // previous run ended on the same one.
    shownFrame_ = -1;
    shownLoop_ = 0;
    originalPicture_.clear();
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite == nullptr) {
        engineLog("Animate needs a sprite as its target; nothing will be shown");
        return;
    }
    // Keeps the name and not the texture, so stop() asks the texture cache for the picture again.
    // The name stays empty if the sprite had no texture, and then nothing is restored.
    if (sprite->getTexture() != nullptr) originalPicture_ = sprite->getTexture()->getName();
    originalRect_ = sprite->getTextureRect();
}

void Animate::showFrame(const std::string& picture) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite == nullptr) return;
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(picture);
    sprite->setTexture(texture);
    // Pictures may differ in size, so the rectangle is set to the whole of the new one.
    sprite->setTextureRect(
        {0, 0, texture->getContentSize().width, texture->getContentSize().height});
}

void Animate::update(float t) {
    const size_t count = animation_.frames.size();
    if (count == 0) return;
    // The last frame of the last loop is the default; it is used at the end and when the delay is
    // not positive, where the division below must not run.
    unsigned loop = animation_.loops - 1;
    size_t frame = count - 1;
    if (t < 1 && animation_.delayPerUnit > 0) {
        // Frame k of a loop shows from k * delayPerUnit on.
        const double units = (elapsed_ + kTimeEpsilon) / animation_.delayPerUnit;
        // Counts whole frame delays since the start. With 3 frames of 0.1 s, 2 loops and 0.45 s
        // elapsed, whole is 4, giving loop 1 and frame 1. The epsilon lets a time just short of a
        // frame boundary by rounding count as having reached it.
        const auto whole = static_cast<unsigned long long>(std::max(0.0, units));
        loop = static_cast<unsigned>(
            std::min<unsigned long long>(whole / count, animation_.loops - 1));
        frame = std::min<size_t>(count - 1, whole - static_cast<unsigned long long>(loop) * count);
    }
    // Avoids setting the same picture again on every update. Both values are compared, so a
    // single-frame animation sets its picture once per loop.
    if (static_cast<int>(frame) == shownFrame_ && loop == shownLoop_) return;
    shownFrame_ = static_cast<int>(frame);
    shownLoop_ = loop;
    showFrame(animation_.frames[frame]);
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    // The original picture goes back before the base class's stop, since the sprite is reached
    // through target_.
    if (animation_.restoreOriginalFrame && sprite != nullptr && !originalPicture_.empty()) {
        sprite->setTexture(Director::getInstance()->getTextureCache()->addImage(originalPicture_));
        sprite->setTextureRect(originalRect_);
    }
    ActionInterval::stop();
}

// --- EaseBackOut -------------------------------------------------------------

EaseBackOut* EaseBackOut::create(ActionInterval* inner) {
    if (inner == nullptr) {
        engineLog("EaseBackOut without an action");
        return nullptr;
    }
    auto* ease = new EaseBackOut();
    // The wrapper takes over the inner duration, so both cover the same time span. The retain
    // keeps the inner action alive until the destructor releases it.
    ease->initWithDuration(inner->getDuration());
    inner->retain();
    ease->inner_ = inner;
    ease->autorelease();
    return ease;
}

EaseBackOut::~EaseBackOut() {
    if (inner_ != nullptr) inner_->release();
}

EaseBackOut* EaseBackOut::clone() const {
    // The inner action is cloned too, because two wrappers sharing one would overwrite each
    // other's target and start values.
    return create(static_cast<ActionInterval*>(inner_->clone()));
}

void EaseBackOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action must be started as well, so that it has a target and start values before
    // update drives it.
    inner_->startWithTarget(target);
}

void EaseBackOut::update(float t) {
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1;
    // The curve runs from 0 at t = 0 to 1 at t = 1 and goes above 1 on the way: at t = 0.5, u is
    // -0.5 and the result is about 1.088, some 9 percent past the end. Passing exactly 1 at the
    // end lets the inner action land on its exact final value.
    inner_->update(t >= 1 ? 1 : u * u * ((kOvershoot + 1) * u + kOvershoot) + 1);
}

void EaseBackOut::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void EaseBackOut::detachFromTarget() {
    inner_->detachFromTarget();
    ActionInterval::detachFromTarget();
}

}  // namespace engine
