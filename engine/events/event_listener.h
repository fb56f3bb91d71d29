#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Node;
class Touch;

// Opaque event passed to handlers (unused by the game, kept for the shape of
// the handlers).
struct Event {
    enum class Type { Touch, Keyboard, Acceleration } type;
};

enum class KeyCode : int { Back = 6 };

class EventListener : public Ref {
public:
    Node* getAssociatedNode() const { return node_; }
    void setAssociatedNode(Node* n) { node_ = n; }
    bool isRegistered() const { return registered_; }
    void setRegistered(bool r) { registered_ = r; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

private:
    Node* node_ = nullptr;
    bool registered_ = false;
    bool enabled_ = true;
};

// Single-touch listener: began claims the touch (returns true), then moved,
// ended and cancelled go to this listener for that touch only.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

// Keys: scenes react to releases (the back key is code 6).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(int keyCode, Event*)> onKeyPressed;
    std::function<void(int keyCode, Event*)> onKeyReleased;
};

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class EventListenerAcceleration : public EventListener {
public:
    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> handler);
    std::function<void(Acceleration*, Event*)> onAcceleration;
};

}  // namespace engine
