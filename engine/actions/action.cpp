/*
 * Keeps the clock of timed actions and the done flag of instant ones, and turns each step's dt
 * into progress for update. step runs through stepAndReturnLeftover in both kinds, so an action
 * advances the same way whether or not its caller wants the spare time.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

float FiniteTimeAction::stepAndReturnLeftover(float dt) {
    step(dt);
    return 0;
}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0;
    firstStep_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
}

void ActionInterval::step(float dt) {
    stepAndReturnLeftover(dt);
}

bool ActionInterval::isDone() const {
    // Without the firstStep_ test a zero-length interval would count as done before its first step
    // and skip its update(1).
    return !firstStep_ && elapsed_ + kTimeEpsilon >= duration_;
}

float ActionInterval::stepAndReturnLeftover(float dt) {
    if (isDone()) return dt;
    firstStep_ = false;
    elapsed_ += dt;
    if (target_ == nullptr) return 0;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        // A 0.5 s interval at 0.48 that gets 0.05 reaches 0.53: update sees exactly 1 and about
        // 0.03 is returned.
        const double leftover = std::max(0.0, elapsed_ - duration_);
        update(1);
        return static_cast<float>(leftover);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt) {
    stepAndReturnLeftover(dt);
}

float ActionInstant::stepAndReturnLeftover(float dt) {
    if (!done_) {
        done_ = true;  // before update: the update may stop or re-run actions
        if (target_ != nullptr) update(1);
    }
    return dt;
}

}  // namespace engine
