#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

// Runs its steps one after the other; time left over by a finished step goes
// on to the next within the same update, so zero-length steps take no frame of
// their own once the sequence has begun.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::vector<FiniteTimeAction*> actions);
    template <class... A>
    static Sequence* create(A*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    bool init(std::vector<FiniteTimeAction*> actions);
    ~Sequence() override;
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float stepAndReturnLeftover(float dt) override;
    bool isDone() const override;
    void stop() override;
    void detachFromTarget() override;

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    size_t current_ = 0;
    bool done_ = false;
};

// Runs its actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::vector<FiniteTimeAction*> actions);
    template <class... A>
    static Spawn* create(A*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    bool init(std::vector<FiniteTimeAction*> actions);
    ~Spawn() override;
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float stepAndReturnLeftover(float dt) override;
    bool isDone() const override;
    void stop() override;
    void detachFromTarget() override;

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
    bool done_ = false;
};

// Runs the inner action `times` times; its start values are captured afresh at
// each cycle.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float stepAndReturnLeftover(float dt) override;
    bool isDone() const override;
    void stop() override;
    void detachFromTarget() override;

private:
    FiniteTimeAction* inner_ = nullptr;  // retained
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool done_ = false;
};

// Runs the inner action again and again, never done.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    void detachFromTarget() override;

private:
    FiniteTimeAction* inner_ = nullptr;  // retained
};

}  // namespace engine
