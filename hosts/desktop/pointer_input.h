#pragma once

#include "engine/base/geometry.h"

// The desktop's pointer and focus as the device's finger and life cycle:
// the left mouse button is the one finger (down, moves while held, up), and
// a window that had the focus and loses it sends the application to the
// background until it gets the focus back. Only a window that had the focus
// goes to the background, so a desktop that never gives focus leaves the
// game running. Points are design units, origin bottom left.
//
// Going to the background cancels a finger that is down. A window minimised
// with the button held never gets that button's release, and the window
// system then still counts the button as held: it drops the press of the
// next click and delivers only its release. That lone release is taken as
// the click it ends (a press and release at its point), unless the button
// was still held when the focus came back (the release then ends the
// cancelled finger).
class PointerInput {
public:
    void buttonDown(engine::Vec2 point);
    void motion(engine::Vec2 point);
    void buttonUp(engine::Vec2 point);
    // `buttonHeld`: whether the button is down at that moment.
    void focusGained(bool buttonHeld);
    void focusLost();

    bool inBackground() const { return background_; }

private:
    bool fingerDown_ = false;
    // The button was held as the finger was cancelled and no release has
    // come since: the next press may never be delivered.
    bool releaseOwed_ = false;
    bool hadFocus_ = false;
    bool background_ = false;
};
