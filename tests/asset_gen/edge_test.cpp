// A picture's drawing stays inside its canvas: ink on the outermost rows or
// columns shows on the screen as a straight cut, unless the picture is meant
// to end there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"
#include "asset_gen/generator.h"
#include "listed_rows.h"

using namespace asset_gen;
using namespace asset_gen_test;

namespace {

enum Edge { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8, kAll = 15 };

// The pictures meant to reach an edge of their canvas, by picture kind or
// picture name, with the edges and why. Every other picture keeps its ink
// off its outermost rows and columns.
struct MeantToReach {
    const char* kindOrName;
    int edges;
    const char* reason;
};

const MeantToReach kMeantToReach[] = {
    {"backdrop", kAll, "a scene's background fills the screen"},
    {"dim", kAll, "the pop-up's dimming covers the whole screen"},
    {"round_fade", kAll, "the round fade's cover reaches past the screen's edges"},
    {"HV_Character_Body.png", kBottom, "the body runs on behind the salon's tool panel"},
    {"SV_Body-&-face.png", kBottom, "the body runs on behind the spa's tool panel"},
    {"Makeup_Body.png", kBottom, "the body runs on behind the makeup tool bar"},
    {"strand", kBottom, "a strand's root sits on the scalp among the other strands' roots"},
    {"SV_moving_shower.png", kBottom, "the spa shower's hose runs on below the screen"},
    {"spaview_Shower_Use.png", kBottom, "the spa shower's hose runs on below the screen"},
};

bool appliesTo(const MeantToReach& m, const PictureRow& row) {
    return row.kind == m.kindOrName || row.name == m.kindOrName;
}

int meantEdges(const PictureRow& row) {
    int edges = 0;
    for (const MeantToReach& m : kMeantToReach)
        if (appliesTo(m, row)) edges |= m.edges;
    return edges;
}

// True when the pixel would keep any alpha in the written 8-bit picture.
bool inked(const Canvas& c, int x, int y) {
    return std::lround(c.pixel(x, y).a * 255.0f) > 0;
}

// The edges of a drawn picture that have ink on them.
int inkedEdges(const Canvas& c) {
    int edges = 0, w = c.width(), h = c.height();
    for (int x = 0; x < w; ++x) {
        if (inked(c, x, 0)) edges |= kTop;
        if (inked(c, x, h - 1)) edges |= kBottom;
    }
    for (int y = 0; y < h; ++y) {
        if (inked(c, 0, y)) edges |= kLeft;
        if (inked(c, w - 1, y)) edges |= kRight;
    }
    return edges;
}

std::string edgeNames(int edges) {
    std::string names;
    const char* words[] = {"top", "bottom", "left", "right"};  // in the order of Edge
    for (int i = 0; i < 4; ++i)
        if (edges & (1 << i)) names += std::string(names.empty() ? "" : ", ") + words[i];
    return names;
}

}  // namespace

TEST(PictureEdges, NoDrawingRunsOffItsCanvas) {
    std::vector<std::string> cut;
    for (const PictureRow& row : listedRows()) {
        Canvas canvas(row.width, row.height);
        ASSERT_TRUE(drawPicture(row, canvas)) << row.name;
        int stray = inkedEdges(canvas) & ~meantEdges(row);
        if (stray) cut.push_back(row.name + " (" + edgeNames(stray) + ")");
    }
    std::string list;
    for (const std::string& name : cut) list += "\n  " + name;
    EXPECT_TRUE(cut.empty()) << cut.size() << " pictures have ink on an edge:" << list
                             << "\nKeep each drawing inside its canvas (Canvas::inside), or, if "
                                "the picture is meant to end there, add it to kMeantToReach "
                                "with the edge and the reason.";
}

TEST(PictureEdges, EveryPictureMeantToReachAnEdgeDoesSo) {
    // A rule that no longer matches a drawing that reaches its edge is
    // stale: it would hide a cut drawn later.
    for (const MeantToReach& m : kMeantToReach) {
        bool used = false;
        for (const PictureRow& row : listedRows()) {
            if (!appliesTo(m, row)) continue;
            Canvas canvas(row.width, row.height);
            drawPicture(row, canvas);
            if (inkedEdges(canvas) & m.edges) used = true;
        }
        EXPECT_TRUE(used) << m.kindOrName << " (" << m.reason << "): no picture reaches "
                          << edgeNames(m.edges);
    }
}
