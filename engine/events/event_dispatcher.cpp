#include "engine/events/event_dispatcher.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/events/event_listener.h"
#include "engine/events/touch.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace engine {

using ListenerList = std::vector<RefPtr<EventListener>>;

namespace {
enum class TouchPhase { Moved, Ended, Cancelled };
bool stillListening(const EventListener& l) {
    return l.isRegistered() && l.isEnabled();
}
}  // namespace

struct EventDispatcher::Impl {
    // In order of registration; the dispatch order is worked out per event.
    ListenerList listeners;

    struct ActiveTouch {
        std::shared_ptr<Touch> touch;
        // Listeners that claimed the touch on began, in the order they were
        // asked; retained until the touch ends.
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimedBy;
    };
    std::map<int, ActiveTouch> touches;

    // Moved, ended and cancelled go only to the listeners that claimed the
    // touch. The touch follows the finger even while the dispatcher is off.
    // A move then is dropped; an end then is heard as cancelled, so a
    // listener that took the touch (a pressed button, a tool in the hand) is
    // never left waiting for an end that will not come. An ending touch is
    // forgotten either way.
    void deliverClaimed(int id, Vec2 view, bool enabled, TouchPhase phase) {
        auto it = touches.find(id);
        if (it == touches.end()) return;
        // Copies: handlers may add or remove listeners and touches.
        std::shared_ptr<Touch> touch = it->second.touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimedBy = it->second.claimedBy;
        if (phase != TouchPhase::Moved) touches.erase(it);
        touch->moveTo(view);
        if (!enabled) {
            if (phase == TouchPhase::Moved) return;
            phase = TouchPhase::Cancelled;
        }
        Event event{Event::Type::Touch};
        for (auto& l : claimedBy) {
            if (!stillListening(*l)) continue;
            const auto& handler = phase == TouchPhase::Moved   ? l->onTouchMoved
                                  : phase == TouchPhase::Ended ? l->onTouchEnded
                                                               : l->onTouchCancelled;
            if (handler) handler(touch.get(), &event);
        }
    }
};

namespace {

// Nodes of the running scene in drawing order: children below zero, the node
// itself, then the other children. Only running nodes take part.
void collectDrawingOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    if (!node || !node->isRunning()) return;
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectDrawingOrder(children[i], order);
    }
    order[node] = order.size();
    for (; i < children.size(); ++i) collectDrawingOrder(children[i], order);
}

// Listeners of type T whose node is in the running scene, topmost node first;
// listeners of one node keep their registration order. The node pointers are
// only compared, never followed, so a listener whose node has gone is skipped.
template <class T>
std::vector<RefPtr<T>> listenersInPriority(const ListenerList& all, Node* root) {
    std::unordered_map<const Node*, size_t> order;
    collectDrawingOrder(root, order);
    std::vector<std::pair<size_t, RefPtr<T>>> found;
    for (const RefPtr<EventListener>& l : all) {
        auto* typed = dynamic_cast<T*>(l.get());
        if (!typed || !typed->isEnabled()) continue;
        auto it = order.find(l->getAssociatedNode());
        if (it == order.end()) continue;
        found.emplace_back(it->second, typed);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RefPtr<T>> result;
    result.reserve(found.size());
    for (auto& entry : found) result.push_back(std::move(entry.second));
    return result;
}

}  // namespace

EventDispatcher::EventDispatcher() : impl_(new Impl) {}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    delete impl_;
}

void EventDispatcher::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (observer_) observer_(enabled);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        engineLog("event listener ignored: it needs a listener and a node");
        return;
    }
    if (listener->isRegistered()) {
        engineLog("event listener ignored: it is registered already");
        return;
    }
    listener->setAssociatedNode(node);
    listener->setRegistered(true);
    impl_->listeners.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    auto& all = impl_->listeners;
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
    if (it == all.end()) return;
    listener->setRegistered(false);
    listener->setAssociatedNode(nullptr);
    // Erasing may free the listener; a dispatch in progress holds its own
    // reference.
    all.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    ListenerList removed;
    auto& all = impl_->listeners;
    for (auto it = all.begin(); it != all.end();) {
        if ((*it)->getAssociatedNode() == node) {
            (*it)->setRegistered(false);
            (*it)->setAssociatedNode(nullptr);
            removed.push_back(std::move(*it));
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    ListenerList removed;
    removed.swap(impl_->listeners);
    for (auto& l : removed) {
        l->setRegistered(false);
        l->setAssociatedNode(nullptr);
    }
    impl_->touches.clear();
}

void EventDispatcher::touchBegan(int id, Vec2 glPoint) {
    Vec2 view{glPoint.x, viewHeight_ - glPoint.y};
    // A finger that begins again without having ended (its end was lost on
    // the way) starts afresh; those that claimed it first hear it cancelled
    // at its last point, so no claimed touch is left without an end.
    if (auto down = impl_->touches.find(id); down != impl_->touches.end()) {
        impl_->deliverClaimed(id, down->second.touch->getLocationInView(), enabled_,
                              TouchPhase::Cancelled);
    }
    if (!enabled_) return;
    Impl::ActiveTouch& active = impl_->touches[id];
    active.touch = std::make_shared<Touch>(id, view, viewHeight_);
    Touch* touch = active.touch.get();
    Event event{Event::Type::Touch};
    Node* root = root_ ? root_() : nullptr;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimed;
    for (auto& l : listenersInPriority<EventListenerTouchOneByOne>(impl_->listeners, root)) {
        if (!stillListening(*l) || !l->onTouchBegan) continue;
        if (!l->onTouchBegan(touch, &event)) continue;
        claimed.push_back(l);
        if (l->isSwallowTouches()) break;
    }
    // The handlers may have ended this very touch (or the whole dispatcher).
    auto it = impl_->touches.find(id);
    if (it == impl_->touches.end() || it->second.touch.get() != touch) return;
    if (claimed.empty()) {
        impl_->touches.erase(it);
    } else {
        it->second.claimedBy = std::move(claimed);
    }
}

void EventDispatcher::touchMoved(int id, Vec2 glPoint) {
    impl_->deliverClaimed(id, {glPoint.x, viewHeight_ - glPoint.y}, enabled_, TouchPhase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 glPoint) {
    impl_->deliverClaimed(id, {glPoint.x, viewHeight_ - glPoint.y}, enabled_, TouchPhase::Ended);
}

void EventDispatcher::touchCancelled(int id, Vec2 glPoint) {
    impl_->deliverClaimed(id, {glPoint.x, viewHeight_ - glPoint.y}, enabled_,
                          TouchPhase::Cancelled);
}

void EventDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Vec2>> down;
    for (const auto& [id, active] : impl_->touches) {
        down.emplace_back(id, active.touch->getLocationInView());
    }
    for (const auto& [id, view] : down) {
        impl_->deliverClaimed(id, view, enabled_, TouchPhase::Cancelled);
    }
}

void EventDispatcher::keyPressed(int keyCode) {
    if (!enabled_) return;
    Event event{Event::Type::Keyboard};
    Node* root = root_ ? root_() : nullptr;
    for (auto& l : listenersInPriority<EventListenerKeyboard>(impl_->listeners, root)) {
        if (stillListening(*l) && l->onKeyPressed) l->onKeyPressed(keyCode, &event);
    }
}

void EventDispatcher::keyReleased(int keyCode) {
    if (!enabled_) return;
    Event event{Event::Type::Keyboard};
    Node* root = root_ ? root_() : nullptr;
    for (auto& l : listenersInPriority<EventListenerKeyboard>(impl_->listeners, root)) {
        if (stillListening(*l) && l->onKeyReleased) l->onKeyReleased(keyCode, &event);
    }
}

void EventDispatcher::acceleration(double x, double y, double z, double timestamp) {
    if (!enabled_ || !accelerometer_) return;
    Acceleration reading{x, y, z, timestamp};
    Event event{Event::Type::Acceleration};
    Node* root = root_ ? root_() : nullptr;
    for (auto& l : listenersInPriority<EventListenerAcceleration>(impl_->listeners, root)) {
        if (stillListening(*l) && l->onAcceleration) l->onAcceleration(&reading, &event);
    }
}

}  // namespace engine
