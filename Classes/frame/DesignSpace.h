#pragma once

#include "engine/base/geometry.h"

// Scenes are laid out for 768 x 1024 design points; these factors turn design
// units into window units. They are computed afresh from the window size at
// every use (never cached), and are both 1 under the exact-fit design size.
float POSX();
float POSY();
// (POSX + POSY) / 2, the factor of uniform scales.
float averageDesignFactor();
// A design point in window units: (x * POSX, y * POSY).
engine::Vec2 designPoint(float x, float y);

// The same rules for a given window size (used by the functions above).
float designFactorX(engine::Size window);
float designFactorY(engine::Size window);
