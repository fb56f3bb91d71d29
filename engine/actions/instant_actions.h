/*
 * Declares actions that do their work in a single update call on the target, with no state kept
 * from a run. An object is made through create, and clone gives a fresh one with the same
 * settings.
 */
#pragma once

#include <functional>

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void update(float t) override;
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    Place* clone() const override;
    void update(float t) override;

private:
    // Used as an absolute value: it replaces the node's position and is not added to it.
    Vec2 position_;
};

// Calls a function; the node-taking form passes the action's target.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    static CallFunc* create(std::function<void(Node*)> fn);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    // A factory fills just one of these two; update tries this one first.
    std::function<void()> plain_;
    std::function<void(Node*)> withNode_;
};

// Removes the target from its parent (with clean-up).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void update(float t) override;
};

}  // namespace engine
