#include "hosts/desktop/pointer_input.h"

#include "engine/host/frame_driver.h"

void PointerInput::buttonDown(engine::Vec2 point) {
    if (fingerDown_) return;
    releaseOwed_ = false;
    fingerDown_ = true;
    engine::touchDown(point);
}

void PointerInput::motion(engine::Vec2 point) {
    if (fingerDown_) engine::touchMove(point);
}

void PointerInput::buttonUp(engine::Vec2 point) {
    if (fingerDown_) {
        fingerDown_ = false;
        engine::touchUp(point);
        return;
    }
    // The release of a click whose press the window system dropped.
    if (releaseOwed_ && !background_) {
        releaseOwed_ = false;
        engine::touchDown(point);
        engine::touchUp(point);
        return;
    }
    releaseOwed_ = false;
}

void PointerInput::focusGained(bool buttonHeld) {
    if (background_) {
        engine::enterForeground();
        // Still held: the release to come ends the finger that was cancelled.
        if (buttonHeld) releaseOwed_ = false;
    }
    background_ = false;
    hadFocus_ = true;
}

void PointerInput::focusLost() {
    if (!hadFocus_ || background_) return;
    background_ = true;
    // Going to the background cancels the finger; it is lifted for the host
    // as well, so the next press begins a new touch.
    if (fingerDown_) releaseOwed_ = true;
    fingerDown_ = false;
    engine::enterBackground();
}
