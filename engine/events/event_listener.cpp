#include "engine/events/event_listener.h"

namespace engine {

namespace {

// Listeners have no init step of their own; this gives them the engine's
// create shape (allocated, autoreleased).
template <class T>
T* createListener() {
    T* listener = new T();
    listener->autorelease();
    return listener;
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createListener<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createListener<EventListenerKeyboard>();
}

EventListenerAcceleration* EventListenerAcceleration::create(
    std::function<void(Acceleration*, Event*)> handler) {
    auto* listener = createListener<EventListenerAcceleration>();
    listener->onAcceleration = std::move(handler);
    return listener;
}

}  // namespace engine
