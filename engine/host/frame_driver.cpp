/*
 * Turns simulated seconds into whole fixed-length frames and feeds touches and keys to the
 * director's dispatcher in between. Gestures are built from the same primitives: down, frames with
 * moves, up. No state is kept here; it all sits behind the Director and Application singletons.
 */
#include "engine/host/frame_driver.h"

#include <cmath>

#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"

namespace engine {

namespace {

EventDispatcher& dispatcher() {
    Director* director = Director::getInstance();
    EventDispatcher* events = director->getEventDispatcher();
    // Refreshed before each event, so a changed window size is known before the next touch
    // arrives.
    events->setViewHeight(director->getWinSize().height);
    return *events;
}

}  // namespace

long framesFor(double seconds) {
    // The negated test also turns NaN into 0 frames.
    if (!(seconds > 0)) return 0;
    // 0.02 s is 1.2 frames and gives 1; 0.008 s is 0.48 and gives 0.
    return std::lround(seconds / kFixedFrameSeconds);
}

void stepFrames(long frames) {
    for (long i = 0; i < frames; ++i) Director::getInstance()->mainLoop(kFixedFrameSeconds);
}

void advanceSeconds(double seconds) {
    stepFrames(framesFor(seconds));
}

void touchDown(Vec2 point, int id) {
    dispatcher().touchBegan(id, point);
}
void touchMove(Vec2 point, int id) {
    dispatcher().touchMoved(id, point);
}
void touchUp(Vec2 point, int id) {
    dispatcher().touchEnded(id, point);
}

void tapAt(Vec2 point, int id) {
    touchDown(point, id);
    stepFrames(1);
    touchUp(point, id);
}

void dragAlong(Vec2 from, Vec2 to, double seconds, int id) {
    long frames = framesFor(seconds);
    touchDown(from, id);
    for (long i = 1; i <= frames; ++i) {
        stepFrames(1);
        float t = static_cast<float>(i) / static_cast<float>(frames);
        // The last step uses `to` itself, which interpolation could miss by a rounding error.
        touchMove(i == frames ? to : from + (to - from) * t, id);
    }
    touchUp(to, id);
}

void pressKey(int keyCode) {
    dispatcher().keyPressed(keyCode);
    dispatcher().keyReleased(keyCode);
}

void enterBackground() {
    dispatcher().cancelAllTouches();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void enterForeground() {
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace engine
