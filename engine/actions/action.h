#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on a
// target (start values are captured then), steps it every frame with the
// frame's time, and drops it once done.
//
// Timing model:
// - Node::runAction calls startWithTarget at once, so start values are those
//   the node has at that moment, and the node counts the action as running
//   from then on.
// - Each update of the action manager steps every running action with the
//   frame's dt, in the order the actions were run. An action run during an
//   update is first stepped at the next update.
// - An interval's elapsed time grows by dt from its first step: a 0.5 s move
//   run at time t reaches its end at the update of time t + 0.5 (30 updates
//   at 60 fps). Elapsed time is accumulated in double precision and an end is
//   reached within kTimeEpsilon, so float frame steps do not cost a frame.
// - Zero-length steps (instant actions, intervals of duration 0) apply at the
//   next update.
// - A sequence hands the time left over by a finished step to the next step
//   within the same update: "place at P, then move to Q over d" starts the
//   move from P in the same update and ends exactly d after the sequence ran.
//   Repeat and RepeatForever start the inner action afresh (capturing its
//   start values again) at every cycle and carry left-over time the same way.
// - An action is removed right after the step that completed it (stop() is
//   called then); removing an action early (stopAction, stopAllActions, a
//   node cleaned up) detaches it from its target without calling stop().
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    // Tolerance when comparing accumulated time with a duration.
    static constexpr double kTimeEpsilon = 1e-6;

    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float /*t*/) {}
    virtual bool isDone() const = 0;
    // Called when the action is removed before it completed: it stops touching
    // its target (and, for composite actions, so do the inner ones), even if
    // it is being stepped at that moment.
    virtual void detachFromTarget() { target_ = nullptr; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a duration (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;

    // Advances by dt and returns the time left over once the action is done
    // (0 while it is still running). Sequences use it to carry time across
    // steps.
    virtual float stepAndReturnLeftover(float dt);

protected:
    float duration_ = 0;
};

// Base of every action with a duration. Subclasses override startWithTarget,
// update and stop; elapsed time starts at 0 when the action starts and grows
// by each step's dt. A zero-length interval completes at its first step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(elapsed_); }
    float stepAndReturnLeftover(float dt) override;

protected:
    double elapsed_ = 0;
    bool firstStep_ = true;
};

// An action without duration: applies itself at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float stepAndReturnLeftover(float dt) override;

protected:
    bool done_ = false;
};

}  // namespace engine
