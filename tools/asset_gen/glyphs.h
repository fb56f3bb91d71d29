#pragma once

#include <string>

#include "asset_gen/canvas.h"

namespace asset_gen {

// Small symbols drawn inside a square of side `size` around `centre`: button
// glyphs (play, arrows, gear, ...) and the category symbols of the styling
// tools (hair, lips, dress, ...). Returns false for an unknown name.
bool drawGlyph(Canvas& canvas, const std::string& name, Vec centre, float size, Color color);

}  // namespace asset_gen
