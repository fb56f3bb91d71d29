/*
 * Builds larger actions out of inner ones: in a row, side by side, a set number of times or
 * endlessly. The finite kinds work in stepAndReturnLeftover, so they nest and pass spare time
 * outward, while RepeatForever loops in step and passes none on. Inner actions are retained in
 * init and released in the destructor; startWithTarget resets the progress of a run. After an
 * inner step the code looks at target_ again, since that step may have detached the whole
 * composite.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

namespace {

// Null entries are dropped. Order and duplicates are kept, and a duplicate is retained once per
// occurrence, which matches the release loop in releaseAll.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* a : actions) {
        if (a == nullptr) continue;
        a->retain();
        kept.push_back(a);
    }
    return kept;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

// Takes no references on the copies; the create call that receives them retains each one.
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* a : actions) copies.push_back(a->clone());
    return copies;
}

// Gives back an autoreleased action, or null when init refuses, so a caller that wants to keep the
// result has to retain it.
template <class T, class... Args>
T* makeComposite(Args&&... args) {
    T* action = new T();
    if (!action->init(std::forward<Args>(args)...)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

}  // namespace

// --- Sequence ----------------------------------------------------------------

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
    return makeComposite<Sequence>(std::move(actions));
}

bool Sequence::init(std::vector<FiniteTimeAction*> actions) {
    actions_ = retainAll(actions);
    float total = 0;
    for (const FiniteTimeAction* a : actions_) total += a->getDuration();
    return initWithDuration(total);
}

Sequence::~Sequence() {
    releaseAll(actions_);
}

Sequence* Sequence::clone() const {
    return create(cloneAll(actions_));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    done_ = false;
    // Later actions start when their turn comes, so they capture the values that the earlier ones
    // left on the target.
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

void Sequence::step(float dt) {
    stepAndReturnLeftover(dt);
}

// With inner intervals of 0.3 s and 0.2 s, a dt of 0.4 ends the first, starts the second and gives
// it the spare 0.1; the result is 0. Another 0.4 ends the second and returns 0.3. An instant
// action hands back all its time, so its successor loses none.
float Sequence::stepAndReturnLeftover(float dt) {
    if (done_) return dt;
    firstStep_ = false;
    elapsed_ += dt;
    Node* const target = target_;
    float remaining = dt;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        const float leftover = action->stepAndReturnLeftover(remaining);
        if (target_ == nullptr) return 0;  // removed from inside the step
        if (!action->isDone()) return 0;
        action->stop();
        ++current_;
        remaining = leftover;
        if (current_ < actions_.size()) actions_[current_]->startWithTarget(target);
    }
    // An empty sequence gets here on its first step and returns the whole dt.
    done_ = true;
    return remaining;
}

bool Sequence::isDone() const {
    return done_;
}

void Sequence::stop() {
    // Earlier actions were stopped as they ended and later ones have not started, so the current
    // one alone needs stopping.
    if (!done_ && current_ < actions_.size()) actions_[current_]->stop();
    ActionInterval::stop();
}

void Sequence::detachFromTarget() {
    // Covers each inner action, not just the current one, so none keeps a pointer to the node.
    for (FiniteTimeAction* a : actions_) a->detachFromTarget();
    ActionInterval::detachFromTarget();
}

// --- Spawn -------------------------------------------------------------------

Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) {
    return makeComposite<Spawn>(std::move(actions));
}

bool Spawn::init(std::vector<FiniteTimeAction*> actions) {
    actions_ = retainAll(actions);
    float longest = 0;
    for (const FiniteTimeAction* a : actions_) longest = std::max(longest, a->getDuration());
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    releaseAll(actions_);
}

Spawn* Spawn::clone() const {
    return create(cloneAll(actions_));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = false;
    // Cleared on every start, because a Repeat around this spawn runs the same object again.
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::step(float dt) {
    stepAndReturnLeftover(dt);
}

float Spawn::stepAndReturnLeftover(float dt) {
    if (done_) return dt;
    firstStep_ = false;
    elapsed_ += dt;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A finished action was already stopped; skipping it keeps it from being stepped or
        // stopped a second time while longer ones run on.
        if (finished_[i]) continue;
        actions_[i]->stepAndReturnLeftover(dt);
        if (target_ == nullptr) return 0;
        if (actions_[i]->isDone()) {
            finished_[i] = true;
            actions_[i]->stop();
        } else {
            all = false;
        }
    }
    if (!all) return 0;
    done_ = true;
    // The spare time comes from the spawn's own clock and its longest duration: inner lengths of
    // 0.2 and 0.5 with 0.6 elapsed leave 0.1.
    return static_cast<float>(std::max(0.0, elapsed_ - duration_));
}

bool Spawn::isDone() const {
    return done_;
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // After a complete run every flag is set and nothing is stopped again.
        if (!finished_[i]) actions_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::detachFromTarget() {
    for (FiniteTimeAction* a : actions_) a->detachFromTarget();
    ActionInterval::detachFromTarget();
}

// --- Repeat ------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeComposite<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) {
        engineLog("Repeat without an action");
        return false;
    }
    action->retain();
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    // inner_ is still null when init turned down a null action and makeComposite deletes the
    // object.
    if (inner_ != nullptr) inner_->release();
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With zero times the inner action is not started at all, and the first step hands back its
    // full dt.
    done_ = times_ == 0;
    if (!done_) inner_->startWithTarget(target);
}

void Repeat::step(float dt) {
    stepAndReturnLeftover(dt);
}

float Repeat::stepAndReturnLeftover(float dt) {
    // Cleared before the done_ test: a repeat of zero times is done from the start, but isDone
    // reports it only after a first step.
    firstStep_ = false;
    if (done_) return dt;
    elapsed_ += dt;
    Node* const target = target_;
    float remaining = dt;
    // An inner interval of 0.2 s repeated 3 times with dt 0.5 completes two cycles and runs 0.1
    // into the third; another 0.5 ends it and returns 0.4. Without a duration, all cycles pass in
    // one step, bounded by times_.
    for (;;) {
        const float leftover = inner_->stepAndReturnLeftover(remaining);
        if (target_ == nullptr) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        ++completed_;
        if (completed_ >= times_) {
            done_ = true;
            return leftover;
        }
        // Every cycle starts from the values the target has now.
        inner_->startWithTarget(target);
        remaining = leftover;
    }
}

bool Repeat::isDone() const {
    return !firstStep_ && done_;
}

void Repeat::stop() {
    // Once done, the last cycle has already stopped the inner action.
    if (!done_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::detachFromTarget() {
    inner_->detachFromTarget();
    ActionInterval::detachFromTarget();
}

// --- RepeatForever -----------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return makeComposite<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (action == nullptr) {
        engineLog("RepeatForever without an action");
        return false;
    }
    action->retain();
    inner_ = action;
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_ != nullptr) inner_->release();
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    Node* const target = target_;
    if (target == nullptr) return;
    float remaining = dt;
    // With an inner interval of 0.2 s, a dt of 0.5 ends two cycles and puts 0.1 into the third, so
    // long frames do not slow the rhythm.
    for (;;) {
        const float leftover = inner_->stepAndReturnLeftover(remaining);
        if (target_ == nullptr) return;
        if (!inner_->isDone()) return;
        inner_->stop();
        // Restarts before the test on leftover, so a cycle that ends exactly on a frame is ready
        // for the next update.
        inner_->startWithTarget(target);
        // A cycle without duration runs once per update, not endlessly.
        if (inner_->getDuration() <= 0 || leftover <= 0) return;
        remaining = leftover;
    }
}

void RepeatForever::stop() {
    // No done flag to check: between steps the inner action has been started and not yet stopped.
    inner_->stop();
    Action::stop();
}

void RepeatForever::detachFromTarget() {
    inner_->detachFromTarget();
    Action::detachFromTarget();
}

}  // namespace engine
