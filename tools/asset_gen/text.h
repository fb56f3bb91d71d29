#pragma once

#include <string>

#include "asset_gen/canvas.h"

namespace asset_gen {

// Every word and number in the pictures is laid out and shaped by Pango and
// drawn by Cairo with a fixed set of Debian's fonts (text.cpp lists them), so
// any script of the language list is drawn right: joined and right to left
// where it must be, with real ideographs for Chinese and Japanese.
struct TextStyle {
    float size = 20;  // the largest font size, drawing units; shrunk to fit the box
    Color color = {1, 1, 1, 1};
    Color outline = {0, 0, 0, 0};
    float outlineWidth = 0;   // drawn around every letter, outside it
    int maxLines = 1;         // more than one: the text may break at its spaces
    std::string lang = "en";  // the language the words are written in
};

struct TextResult {
    int unknownGlyphs = 0;  // characters no installed font can draw
    bool fitted = false;    // the text, outline included, lies inside the box
    float size = 0;         // the font size it was drawn at
    int lines = 0;
};

// Draws `text` centred on `centre`, at the largest size up to `style.size`
// at which it fits a box of `box` (width, height) drawing units. A problem
// (no fonts, an unknown glyph, a text that does not fit even small) is
// recorded on the canvas (Canvas::problems) as well as returned.
TextResult drawText(Canvas& canvas, const std::string& text, Vec centre, Vec box,
                    const TextStyle& style);

// Names and sizes of the font files the text is drawn with, so that the
// generator redraws its pictures when the installed fonts change.
std::string fontFingerprint();

}  // namespace asset_gen
