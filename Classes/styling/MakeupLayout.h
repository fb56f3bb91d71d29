#pragma once

#include "engine/base/geometry.h"

// Where the makeup scene puts its tools and thumbnails.

// Tool i (1..8) on the bar, in design points: pairs, the odd tool on the
// left and the even one on the right.
engine::Vec2 makeupToolPosition(int tool);

// Thumbnail of item k (1..10) of category c, in its side panel's own units:
// hair has four slots a page, every other category five.
engine::Vec2 makeupThumbPosition(int category, int item);

// Where a side panel waits out of sight: 2000 times the home's x, far beyond
// the right edge, at the home's height.
engine::Vec2 parkedPanelPoint(engine::Vec2 panelHome);
