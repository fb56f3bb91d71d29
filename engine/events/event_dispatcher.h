#pragma once

#include <functional>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class EventListenerKeyboard;
class EventListenerAcceleration;
class Node;
class Touch;

// Delivers touches, keys and accelerometer readings to listeners.
//
// - A global switch: while off, arriving events are dropped, not queued;
//   only the end of a touch claimed before (lifted or cancelled) still
//   reaches its listeners, as a cancel.
// - Listeners attached to a node are ordered by scene-graph priority: the node
//   drawn last (topmost) is asked first. Only listeners whose node belongs to
//   the running scene and is running receive events.
// - Each finger is delivered on its own. A listener that claims a touch on
//   began receives its moved/ended/cancelled; a swallowing listener stops
//   the began from reaching listeners below. A finger that begins again
//   before it has ended is cancelled first.
// - Listeners may be added or removed while an event is being dispatched;
//   a listener removed during dispatch receives nothing more.
// - Listeners die with their node (removed when the node is cleaned up).
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Observer of the switch (the event log records "input on/off"). It hears
    // changes only: switching off what is off already says nothing.
    void setEnabledObserver(std::function<void(bool)> observer) { observer_ = std::move(observer); }

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    void setAccelerometerEnabled(bool enabled) { accelerometer_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometer_; }

    // Called by the director/host. Points are GL coordinates in design units.
    void touchBegan(int id, Vec2 glPoint);
    void touchMoved(int id, Vec2 glPoint);
    void touchEnded(int id, Vec2 glPoint);
    void touchCancelled(int id, Vec2 glPoint);
    // Cancels every finger still down, at its last point (the platform does
    // this when the app goes to the background in the middle of a touch).
    void cancelAllTouches();
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    void acceleration(double x, double y, double z, double timestamp);

    // The root the scene-graph priority is taken from (the running scene).
    void setRootProvider(std::function<Node*()> provider) { root_ = std::move(provider); }
    void setViewHeight(float h) { viewHeight_ = h; }

private:
    struct Impl;
    Impl* impl_;
    bool enabled_ = true;
    bool accelerometer_ = false;
    float viewHeight_ = 1024;
    std::function<void(bool)> observer_;
    std::function<Node*()> root_;
};

}  // namespace engine
