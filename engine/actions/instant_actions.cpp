/*
 * Actions that take effect in one update call: they set visibility or position, call a function,
 * or remove the target from its parent. The progress argument is ignored, so the effect does not
 * depend on it. Factories return autoreleased objects, so whoever keeps one must retain it.
 */
#include "engine/actions/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

Show* Show::create() {
    Show* a = new Show();
    a->autorelease();
    return a;
}
Show* Show::clone() const {
    return create();
}
void Show::update(float) {
    target_->setVisible(true);
}

Hide* Hide::create() {
    Hide* a = new Hide();
    a->autorelease();
    return a;
}
Hide* Hide::clone() const {
    return create();
}
void Hide::update(float) {
    target_->setVisible(false);
}

Place* Place::create(Vec2 position) {
    Place* a = new Place();
    a->position_ = position;
    a->autorelease();
    return a;
}
// The clone carries over the position but not the target, so it can be run on another node.
Place* Place::clone() const {
    return create(position_);
}
void Place::update(float) {
    target_->setPosition(position_);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    CallFunc* a = new CallFunc();
    a->plain_ = std::move(fn);
    a->autorelease();
    return a;
}

CallFunc* CallFunc::create(std::function<void(Node*)> fn) {
    CallFunc* a = new CallFunc();
    a->withNode_ = std::move(fn);
    a->autorelease();
    return a;
}

// Copies both function members, since neither factory could tell which of the two is set.
CallFunc* CallFunc::clone() const {
    CallFunc* a = new CallFunc();
    a->plain_ = plain_;
    a->withNode_ = withNode_;
    a->autorelease();
    return a;
}

// An action built from an empty function does nothing here; calling an empty std::function would
// throw.
void CallFunc::update(float) {
    // The callback may remove the target or stop this action; the action
    // manager keeps both alive until the step returns.
    if (plain_) {
        plain_();
    } else if (withNode_) {
        withNode_(target_);
    }
}

RemoveSelf* RemoveSelf::create() {
    RemoveSelf* a = new RemoveSelf();
    a->autorelease();
    return a;
}
RemoveSelf* RemoveSelf::clone() const {
    return create();
}
void RemoveSelf::update(float) {
    target_->removeFromParentAndCleanup(true);
}

}  // namespace engine
