/*
 * Wraps the engine's input listeners so that scenes can pass plain callbacks without the event
 * argument. Each listener is bound to a node, whose place in the scene graph sets its priority.
 * setInputEnabled acts on the one dispatcher these listeners share, so it is not limited to the
 * scene that calls it.
 */
#include "frame/SceneInput.h"

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"

engine::EventListenerTouchOneByOne* addTouchListener(
    engine::Node* node, std::function<bool(engine::Touch*)> began,
    std::function<void(engine::Touch*)> moved, std::function<void(engine::Touch*)> ended,
    std::function<void(engine::Touch*)> cancelled) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [began](engine::Touch* t, engine::Event*) { return began(t); };
    listener->onTouchMoved = [moved](engine::Touch* t, engine::Event*) { moved(t); };
    listener->onTouchEnded = [ended](engine::Touch* t, engine::Event*) { ended(t); };
    // Calling an empty std::function throws, so the handler is set only when there is a callback
    // to forward to.
    if (cancelled) {
        listener->onTouchCancelled = [cancelled](engine::Touch* t, engine::Event*) {
            cancelled(t);
        };
    }
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, node);
    return listener;
}

void addKeyReleaseListener(engine::Node* node, std::function<void(int keyCode)> released) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [released](int keyCode, engine::Event*) { released(keyCode); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, node);
}

void setInputEnabled(bool enabled) {
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(enabled);
}
