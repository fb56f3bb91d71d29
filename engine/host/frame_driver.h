#pragma once

#include "engine/base/geometry.h"

namespace engine {

// Drives the engine the way a device does, with simulated time: frames of
// exactly 1/60 s, fingers and keys delivered between frames, the
// application's life-cycle handlers. Shared by the headless host and tests.
inline constexpr double kFixedFrameSeconds = 1.0 / 60;

// Whole frames for a span of seconds (rounded; never negative).
long framesFor(double seconds);

void stepFrames(long frames = 1);
void advanceSeconds(double seconds);

// Points are design units, origin bottom left.
void touchDown(Vec2 point, int id = 0);
void touchMove(Vec2 point, int id = 0);
void touchUp(Vec2 point, int id = 0);
// Down, one frame, up at the same point.
void tapAt(Vec2 point, int id = 0);
// Down at `from`, then for every frame of `seconds` a frame and a move along
// the line (the last move lands on `to`), then up at `to`.
void dragAlong(Vec2 from, Vec2 to, double seconds, int id = 0);
// Press and release.
void pressKey(int keyCode);

// Going to the background first cancels the fingers still down.
void enterBackground();
void enterForeground();

}  // namespace engine
