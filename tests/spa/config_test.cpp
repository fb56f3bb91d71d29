// The spa's layout dictionary: named objects, pimples and eyebrow hairs, and
// what a layout without an entry gives.

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/base/value.h"
#include "spa/SpaViewConfig.h"
#include "support/game_fixture.h"
#include "support/temporary_folder.h"

namespace {

// Feeds layout dictionaries to the static SpaViewConfig, either built in memory or read from the
// asset folder, and checks the positions and counts it returns. Two helpers build the entry
// shapes: a single object has one PosX and one PosY, while pimples and hairs have a dictionary of
// numbers under each. The fixtures choose the asset folder before the engine starts and empty the
// layout afterwards, since static state would carry over into the next test.
engine::Value point(engine::Value x, engine::Value y) {
    return engine::Value(engine::ValueMap{{"PosX", x}, {"PosY", y}});
}

// Keys are the numbers from 1 as text, matching the index the position getters take. {{336, 666},
// {293, 674}} becomes PosX {"1": 336, "2": 293} and PosY {"1": 666, "2": 674}.
engine::Value numbered(std::vector<std::pair<double, double>> points) {
    engine::ValueMap xs, ys;
    for (size_t i = 0; i < points.size(); ++i) {
        xs[std::to_string(i + 1)] = engine::Value(points[i].first);
        ys[std::to_string(i + 1)] = engine::Value(points[i].second);
    }
    return engine::Value(
        engine::ValueMap{{"PosX", engine::Value(xs)}, {"PosY", engine::Value(ys)}});
}

class SpaConfig : public GameFixture {
protected:
    void SetUp() override {
        // Has to precede startEngine, which starts with these options; an empty folder name keeps
        // the fixture's default.
        if (!assetDir.empty()) options().assetDir = assetDir;
        startEngine();
    }
    std::string assetDir;
    void TearDown() override {
        SpaViewConfig::InitializeWith({});
        GameFixture::TearDown();
    }
};

TEST_F(SpaConfig, TheShippedLayoutIsReadFromTheAssets) {
    SpaViewConfig::Initialize();
    EXPECT_EQ(SpaViewConfig::PositionOfObject("Face"), engine::Vec2(397, 369));
    EXPECT_EQ(SpaViewConfig::totalPimple(), 8);
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 8);
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), engine::Vec2(308, 712));
}

TEST_F(SpaConfig, PositionsComeFromTheirEntries) {
    // Towel mixes a numeric string and an integer on purpose: both must read as plain numbers,
    // giving (406.5, 12).
    SpaViewConfig::InitializeWith({
        {"Face", point(engine::Value(397.0), engine::Value(369.0))},
        {"Towel", point(engine::Value(std::string("406.5")), engine::Value(12))},
        {"Pimple", numbered({{308, 712}, {389, 733}, {484, 708}})},
        {"EyebrowHair", numbered({{336, 666}, {293, 674}})},
    });
    EXPECT_EQ(SpaViewConfig::PositionOfObject("Face"), engine::Vec2(397, 369));
    EXPECT_EQ(SpaViewConfig::PositionOfObject("Towel"), engine::Vec2(406.5f, 12));
    EXPECT_EQ(SpaViewConfig::totalPimple(), 3);
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(2), engine::Vec2(389, 733));
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 2);
    EXPECT_EQ(SpaViewConfig::PositionOfEyebrow(2), engine::Vec2(293, 674));
}

TEST_F(SpaConfig, WhatTheLayoutLacksReadsAsZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each entry fails in its own way: one coordinate absent, no dictionary at all, values that
    // are not finite numbers, a numbered entry without PosX, and text in place of the hairs.
    SpaViewConfig::InitializeWith({
        {"NoY", engine::Value(engine::ValueMap{{"PosX", engine::Value(5.0)}})},
        {"NotADictionary", engine::Value(3)},
        {"NotANumber", point(engine::Value(nan), engine::Value(std::string("abc")))},
        {"Pimple", engine::Value(engine::ValueMap{{"PosY", engine::Value(engine::ValueMap{})}})},
        {"EyebrowHair", engine::Value(std::string("none"))},
    });
    const engine::Vec2 zero;
    EXPECT_EQ(SpaViewConfig::PositionOfObject("Missing"), zero);
    EXPECT_EQ(SpaViewConfig::PositionOfObject(nullptr), zero);
    // Coordinates fall back separately, so the valid 5 survives beside the absent y.
    EXPECT_EQ(SpaViewConfig::PositionOfObject("NoY"), engine::Vec2(5, 0));
    EXPECT_EQ(SpaViewConfig::PositionOfObject("NotADictionary"), zero);
    EXPECT_EQ(SpaViewConfig::PositionOfObject("NotANumber"), zero);
    EXPECT_EQ(SpaViewConfig::totalPimple(), 0);
    EXPECT_EQ(SpaViewConfig::PositionOfPimple(1), zero);
    EXPECT_EQ(SpaViewConfig::totalEyebrowhair(), 0);
    EXPECT_EQ(SpaViewConfig::PositionOfEyebrow(-3), zero);
}

// A layout file that cannot be read leaves every position at the origin,
// with a line in the log saying so.
class BrokenSpaConfig : public SpaConfig {
protected:
    void SetUp() override {
        assetDir = makeTemporaryFolder("spa_broken_layout");
        // Stops here when no folder could be made; with an empty name the next line would write to
        // the root folder.
        ASSERT_FALSE(assetDir.empty());
        // The text ends inside the Face entry. The temporary stream closes at the end of this
        // statement, so the file is complete on disk before the engine starts.
        std::ofstream(assetDir + "/SpaConfig.plist") << "<plist><dict><key>Face</key><dict>";
        SpaConfig::SetUp();
    }
    void TearDown() override {
        // The engine shuts down first because it still uses the folder removed below.
        SpaConfig::TearDown();
        std::filesystem::remove_all(assetDir);
    }
};

TEST_F(BrokenSpaConfig, ABrokenFileIsLoggedAndReadsAsZero) {
    SpaViewConfig::Initialize();
    EXPECT_TRUE(
        logged("log dev: SpaConfig: SpaConfig.plist is missing or empty; every position "
               "reads as 0"));
    EXPECT_EQ(SpaViewConfig::PositionOfObject("Face"), engine::Vec2());
    EXPECT_EQ(SpaViewConfig::totalPimple(), 0);
}

}  // namespace
