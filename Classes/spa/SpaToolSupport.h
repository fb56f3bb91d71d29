#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

// Small steps that several spa tools share.

// True one time in nine: an lrand48 draw divisible by 9 (the tools' pick-up
// voice prompts).
bool spaOneInNine();

// The scene picture doubles as the gate of the paint and rub sounds: a sound
// may play only while the gate runs no action. When it is free this closes it
// for `seconds` (a do-nothing delay on the gate) and returns true.
bool spaTakeSoundGate(engine::Node* gate, float seconds);

// p + (dx * POSX, dy * POSY): a design offset from a touch point.
engine::Vec2 spaScaledOffset(engine::Vec2 p, float dx, float dy);

// A rectangle given in design units (x, y, w, h) from a touch point offset.
engine::Rect spaProbe(engine::Vec2 p, float dx, float dy, float w, float h);
