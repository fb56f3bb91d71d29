/*
 * Draws label text from glyphs stored as strings of lit cells. drawText lays the letters out from
 * a centred start point and asks glyph for a shape per letter; glyph takes the cell centres from
 * litCells and joins them into one signed distance. The cell size, a seventh of the text height,
 * links textWidth and drawText, so their spacing has to change together.
 */
#include "asset_gen/font.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "asset_gen/shapes.h"

namespace asset_gen {

namespace {

// Seven rows of five columns, top row first; '#' is a lit cell.
const char* glyphRows(char c) {
    switch (c) {
        case 'A':
            return " ### #   ##   #######   ##   ##   #";
        case 'B':
            return "#### #   ##   ##### #   ##   ##### ";
        case 'C':
            return " ### #   ##    #    #    #   # ### ";
        case 'D':
            return "#### #   ##   ##   ##   ##   ##### ";
        case 'E':
            return "######    #    #### #    #    #####";
        case 'F':
            return "######    #    #### #    #    #    ";
        case 'G':
            return " ### #   ##    # ####   ##   # ####";
        case 'H':
            return "#   ##   ##   #######   ##   ##   #";
        case 'I':
            return " ###   #    #    #    #    #   ### ";
        case 'J':
            return "  ###   #    #    #    # #  #  ##  ";
        case 'K':
            return "#   ##  # # #  ##   # #  #  # #   #";
        case 'L':
            return "#    #    #    #    #    #    #####";
        case 'M':
            return "#   ### ### # ##   ##   ##   ##   #";
        case 'N':
            return "#   ###  ## # ##  ###   ##   ##   #";
        case 'O':
            return " ### #   ##   ##   ##   ##   # ### ";
        case 'P':
            return "#### #   ##   ##### #    #    #    ";
        case 'Q':
            return " ### #   ##   ##   ## # ##  #  ## #";
        case 'R':
            return "#### #   ##   ##### # #  #  # #   #";
        case 'S':
            return " #####    #     ###     #    ##### ";
        case 'T':
            return "#####  #    #    #    #    #    #  ";
        case 'U':
            return "#   ##   ##   ##   ##   ##   # ### ";
        case 'V':
            return "#   ##   ##   ##   ##   # # #   #  ";
        case 'W':
            return "#   ##   ##   ## # ## # ## # # # # ";
        case 'X':
            return "#   ##   # # #   #   # # #   ##   #";
        case 'Y':
            return "#   ##   # # #   #    #    #    #  ";
        case 'Z':
            return "#####    #   #   #   #   #    #####";
        case '0':
            return " ### #   ##  ### # ###  ##   # ### ";
        case '1':
            return "  #   ##    #    #    #    #   ### ";
        case '2':
            return " ### #   #    #   #   #   #   #####";
        case '3':
            return "####     #    #  ##     #    ##### ";
        case '4':
            return "   #   ##  # # #   ######   #    # ";
        case '5':
            return "######    ####     #    #    ##### ";
        case '6':
            return " ### #    #    #### #   ##   # ### ";
        case '7':
            return "#####    #   #   #   #    #    #   ";
        case '8':
            return " ### #   ##   # ### #   ##   # ### ";
        case '9':
            return " ### #   ##   # ####    #    # ### ";
        case '!':
            return "  #    #    #    #    #         #  ";
        case '?':
            return " ### #   #    #   #   #         #  ";
        case '-':
            return "                ###                ";
        case '.':
            return "                                #  ";
        case '&':
            return " ##  #  #  ##   ## # ##  # #  ##  #";
        default:
            return nullptr;
    }
}

constexpr float kCell = 1.0f / 7.0f;  // of the text height
constexpr float kAdvance = 6.0f;      // cells per letter, one of them space

// Gives the centres of the lit cells, in cells from the glyph's bottom left corner. Rows are
// stored top first while y grows upwards, so the third cell of the top row becomes (2.5, 6.5) and
// that of the last row (2.5, 0.5).
std::vector<Vec> litCells(char c) {
    std::vector<Vec> cells;
    const char* rows = glyphRows(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (!rows) return cells;
    std::string s(rows);
    // Keeps the index r * 5 + col, at most 34, inside the string even if a glyph is shorter.
    s.resize(35, ' ');
    for (int r = 0; r < 7; ++r)
        for (int col = 0; col < 5; ++col)
            if (s[static_cast<size_t>(r * 5 + col)] == '#') cells.push_back({col + 0.5f, 6.5f - r});
    return cells;
}

// Builds one letter with its bottom left corner at origin, widened evenly by growBy for the
// outline pass. The closure holds its own copy of the cells, so the shape outlives this call.
Shape glyph(char c, Vec origin, float height, float growBy) {
    std::vector<Vec> cells = litCells(c);
    float cell = height * kCell;
    Shape s;
    s.min = {origin.x - growBy - cell, origin.y - growBy - cell};
    s.max = {origin.x + 5 * cell + growBy + cell, origin.y + 7 * cell + growBy + cell};
    s.distance = [cells, origin, cell, growBy](Vec p) {
        // With no lit cells this value stays, so an unknown character is far outside everywhere
        // and leaves a blank.
        float best = std::numeric_limits<float>::max();
        for (Vec k : cells) {
            Vec centre{origin.x + k.x * cell, origin.y + k.y * cell};
            // Distance to a square: outside, the positive parts of d give the straight line;
            // inside, the larger negative part gives the depth. With cell 2, a point 4 right and 5
            // up of the centre has d = (3, 4) and distance 5.
            Vec d{std::fabs(p.x - centre.x) - cell * 0.5f, std::fabs(p.y - centre.y) - cell * 0.5f};
            Vec out{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
            best = std::min(best, length(out) + std::min(std::max(d.x, d.y), 0.0f));
        }
        return best - growBy;
    };
    return s;
}

}  // namespace

// The last letter has no gap after it, so n letters take 6n - 1 cells: two letters at height 14
// are 11 * 2 = 22 wide. Empty text would come out as minus one cell, hence the early return.
float textWidth(const std::string& text, float height) {
    if (text.empty()) return 0;
    return (static_cast<float>(text.size()) * kAdvance - 1.0f) * height * kCell;
}

void drawText(Canvas& canvas, const std::string& text, Vec centre, float height, Color color,
              Color outline, float outlineWidth) {
    float cell = height * kCell;
    float x = centre.x - textWidth(text, height) / 2;
    float y = centre.y - height / 2;
    // Outlines of the whole text go first; done letter by letter, an outline could cover the edge
    // of the letter before it.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0 && (outlineWidth <= 0 || outline.a <= 0)) continue;
        float cx = x;
        for (char c : text) {
            if (c != ' ') {
                if (pass == 0)
                    canvas.fill(glyph(c, {cx, y}, height, outlineWidth), outline);
                else
                    canvas.fill(glyph(c, {cx, y}, height, 0), color);
            }
            cx += kAdvance * cell;
        }
    }
}

}  // namespace asset_gen
