// Faults in the drawn pictures that a player would see.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"
#include "asset_gen/generator.h"

using namespace asset_gen;

namespace {

const std::vector<PictureRow>& pictureRows() {
    static const std::vector<PictureRow> rows = [] {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/pictures.tsv");
        std::ostringstream text;
        text << in.rdbuf();
        return parsePictureList(text.str()).rows;
    }();
    return rows;
}

const PictureRow& row(const std::string& name) {
    for (const PictureRow& r : pictureRows())
        if (r.name == name) return r;
    throw std::runtime_error("no row " + name);
}

}  // namespace

TEST(DoorPictures, TheArchIsWholeBelowThePicturesTop) {
    for (int level = 1; level <= 4; ++level) {
        const PictureRow& r = row("LS_Level" + std::to_string(level) + ".png");
        Canvas door(r.width, r.height);
        ASSERT_TRUE(drawPicture(r, door));
        int middle = r.width / 2;
        EXPECT_LT(door.pixel(middle, 0).a, 0.05f) << r.name << ": the arch runs off the top";
        EXPECT_GT(door.pixel(middle, 4).a, 0.9f) << r.name;
        // The arch is round: near the top, its sides fall away.
        EXPECT_LT(door.pixel(8, 6).a, 0.05f) << r.name;
    }
}
