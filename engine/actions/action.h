#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on a
// target (start values are captured then), steps it every frame with the
// frame's time, and drops it once done.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float /*t*/) {}
    virtual bool isDone() const = 0;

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
    float getElapsed() const { return elapsed_; }
    float stepAndReturnLeftover(float dt) override;

protected:
    float elapsed_ = 0;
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
