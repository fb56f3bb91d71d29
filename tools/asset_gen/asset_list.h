#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "asset_gen/canvas.h"

namespace asset_gen {

// One row of assets/pictures.tsv.
struct PictureRow {
    std::string name;
    int width = 0;
    int height = 0;
    std::string kind;
    std::string colour;
    std::map<std::string, std::string> params;
    std::string line;  // the row as written, for the cache key
    int lineNumber = 0;
    // Words that come from the language list rather than the row itself
    // (language_list.h), and the language they are written in.
    std::string text;
    std::string textLang;

    std::string param(const std::string& key, const std::string& fallback = "") const;
    float number(const std::string& key, float fallback) const;
    // "x,y" parameters such as at=384,577.
    Vec point(const std::string& key, Vec fallback) const;
    // The colour column, or its n-th entry when it holds "#aaaaaa,#bbbbbb".
    Color color(int index, Color fallback) const;
};

struct ParseResult {
    std::vector<PictureRow> rows;
    std::vector<std::string> errors;  // "line N: what is wrong"
};

// Calls `row` for each data line of a tab-separated list, with its line
// number, its text and its columns; comment lines (#), blank lines and the
// header (the line starting with `header`) are skipped.
void forEachListRow(
    const std::string& text, const std::string& header,
    const std::function<void(int, const std::string&, const std::vector<std::string>&)>& row);

// Reads the picture list. Comment lines (#) and the header are skipped; a
// malformed row is reported and left out, never guessed.
ParseResult parsePictureList(const std::string& text);

}  // namespace asset_gen
