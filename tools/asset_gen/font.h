#pragma once

#include <string>

#include "asset_gen/canvas.h"

namespace asset_gen {

// A small built-in 5 x 7 block font (capitals, digits, a few signs) for labels.
// Draws the text centred on `centre`, `height` drawing units tall, with an
// optional outline around every letter.
void drawText(Canvas& canvas, const std::string& text, Vec centre, float height, Color color,
              Color outline = {0, 0, 0, 0}, float outlineWidth = 0);
// Width of the text when drawn `height` units tall.
float textWidth(const std::string& text, float height);

}  // namespace asset_gen
