// The layout reader: counts, leaves in their several forms, scaling and a
// missing or broken layout file.

#include <filesystem>
#include <fstream>

#include "engine/director/gl_view.h"
#include "support/salon_scene_fixture.h"
#include "support/temporary_folder.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::Vec2;

// Starts the engine without opening the salon, so each test hands its own layout to the static
// reader and asks it for positions directly.
class LayoutReaderTest : public GameFixture {
protected:
    void SetUp() override { startEngine(); }

    // Builds a hair group as the layout stores it: two separate dictionaries, one for x and one
    // for y, both keyed by the strand's index as text.
    static ValueMap hairGroup(ValueMap xs, ValueMap ys) {
        return {{"PosX", Value(std::move(xs))}, {"PosY", Value(std::move(ys))}};
    }
};

TEST_F(LayoutReaderTest, CountsThePosXEntriesAndReadsIndicesUpToTheCount) {
    // Four entries make a count of 4 although the highest key is 5, so the valid indices are 0 to
    // 3 and the gap at 3 falls inside them.
    ValueMap xs{{"0", Value(10.0)}, {"1", Value(20.0)}, {"2", Value(30.0)}, {"5", Value(60.0)}};
    ValueMap ys{{"0", Value(11.0)}, {"1", Value(21.0)}, {"2", Value(31.0)}, {"5", Value(61.0)}};
    HairSalonViewConfig::InitializeWith({{"FrontHair", Value(hairGroup(xs, ys))}});

    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 4);
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(2), Vec2(30, 31));
    // Strand 3 has no leaves; the entry "5" lies beyond the count.
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(3), Vec2(0, 0));
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 0);
}

TEST_F(LayoutReaderTest, LeavesReadAsNumbersWhateverTheirForm) {
    struct Case {
        const char* what;
        Value leaf;
        float expected;
    };
    // Text is read up to the first character that cannot belong to a number, so "12.5px" gives
    // 12.5 and "x12" gives 0. Infinity and nan do parse as numbers but must also become 0, or they
    // would spread into the sprites' positions.
    const Case cases[] = {
        {"real", Value(123.5), 123.5f},
        {"integer", Value(42), 42.0f},
        {"text of the same real", Value("123.5"), 123.5f},
        {"leading blanks", Value("   7.25"), 7.25f},
        {"numeric prefix", Value("12.5px"), 12.5f},
        {"negative text", Value("-3"), -3.0f},
        {"text starting with a letter", Value("x12"), 0.0f},
        {"empty text", Value(""), 0.0f},
        {"not a number at all", Value(true), 0.0f},
        {"infinity", Value("inf"), 0.0f},
        {"nan", Value("nan"), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same leaf serves as x and y, so one comparison covers both coordinates. Each pass
        // replaces the layout of the one before.
        HairSalonViewConfig::InitializeWith(
            {{"Character_Lips", Value(ValueMap{{"PosX", c.leaf}, {"PosY", c.leaf}})}});
        EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Lips"),
                  Vec2(c.expected, c.expected));
    }
}

TEST_F(LayoutReaderTest, MissingPartsOfTheLayoutReadAsZero) {
    ValueMap xs{{"0", Value(10.0)}, {"1", Value(20.0)}};
    ValueMap ys{{"0", Value(11.0)}};
    HairSalonViewConfig::InitializeWith({
        {"FrontHair", Value(hairGroup(xs, ys))},
        {"BackHair", Value(ValueMap{{"PosY", Value(ys)}})},
        {"Character_Body", Value("not a dictionary")},
    });
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(1), Vec2(20, 0));  // no "PosY" entry
    EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 0);                   // no "PosX"
    // The two coordinates are looked up independently: with no "PosX" the count is 0 and x is 0,
    // yet y is still read.
    EXPECT_EQ(HairSalonViewConfig::PositionOfBackHair(0), Vec2(0, 11));
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Body"), Vec2(0, 0));
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_EyeBrow"), Vec2(0, 0));
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject(nullptr), Vec2(0, 0));
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(-1), Vec2(0, 0));
}

TEST_F(LayoutReaderTest, ScalesByTheWindowSizeAtEachCall) {
    HairSalonViewConfig::InitializeWith(
        {{"Character_Lips", Value(ValueMap{{"PosX", Value(300.0)}, {"PosY", Value(400.0)}})}});
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Lips"), Vec2(300, 400));

    struct Case {
        float width, height;
        Vec2 expected;
    };
    // The first case halves both sides: 300 * 384 / 768 = 150 and 400 * 512 / 1024 = 200. In the
    // last, the width gives 300 * 1536 / 1024 = 450 and the height 400 * 1024 / 768 = 533.33.
    const Case cases[] = {
        {384, 512, {150, 200}},                    // portrait: x by 768, y by 1024
        {1024, 768, {300, 400}},                   // landscape: x by 1024, y by 768
        {1536, 1024, {450, 400.0f * 1024 / 768}},  // wider than tall: y by 768
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::GLView* view = engine::GLView::create("layout");
        view->setDesignResolutionSize(c.width, c.height, engine::ResolutionPolicy::ExactFit);
        // Only the view changes here and the layout is not loaded again, so a scale worked out
        // once at loading would fail from the first case on.
        engine::Director::getInstance()->setOpenGLView(view);
        EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Lips"), c.expected);
    }
}

class LayoutFileTest : public LayoutReaderTest {
protected:
    // The base SetUp is not called, so the engine is not running yet. Each test writes its file
    // first and then calls startEngine, by which time assetDir already points to the folder.
    void SetUp() override {
        folder = makeTemporaryFolder("salon_layout");
        ASSERT_FALSE(folder.empty());
        options().assetDir = folder.string();
    }
    // The engine goes down before the folder it reads from is removed. A test may have called
    // shutdown itself, so a second call has to be harmless.
    void TearDown() override {
        shutdown();
        std::filesystem::remove_all(folder);
    }
    void writeLayout(const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the engine looks for it.
        std::ofstream(folder / "HairSalonConfig.plist") << text;
    }
    std::filesystem::path folder;
};

TEST_F(LayoutFileTest, ReadsTheLayoutFileOfTheAssets) {
    // Mixes string, real and integer leaves, one of them with a leading blank, to show that a
    // file's values follow the same reading rules as values built in code.
    writeLayout(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Character_Body</key><dict><key>PosX</key><string>384</string><key>PosY</key><real>577</real></dict>
  <key>FrontHair</key><dict>
    <key>PosX</key><dict><key>0</key><real>250.5</real><key>1</key><string>260</string></dict>
    <key>PosY</key><dict><key>0</key><integer>700</integer><key>1</key><string> 710.25</string></dict>
  </dict>
</dict></plist>)");
    startEngine();
    HairSalonViewConfig::Initialize();
    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Body"), Vec2(384, 577));
    EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 2);
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(0), Vec2(250.5f, 700));
    EXPECT_EQ(HairSalonViewConfig::PositionOfFrontHair(1), Vec2(260, 710.25f));
}

TEST_F(LayoutFileTest, AMissingOrBrokenFileGivesAnEmptyLayoutAndALogLine) {
    for (const char* text : {"", "<plist><dict><key>FrontHair</key>"}) {
        SCOPED_TRACE(text);
        // A pass without text writes no file. It can stand for a missing one only while no earlier
        // pass has written to the folder they share, so the order of the list matters.
        if (*text) writeLayout(text);
        startEngine();
        HairSalonViewConfig::Initialize();
        EXPECT_EQ(HairSalonViewConfig::totalFrontHair(), 0);
        EXPECT_EQ(HairSalonViewConfig::totalBackHair(), 0);
        EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Body"), Vec2(0, 0));
        // Both failures end in the same log line and an empty layout, so callers get zeros instead
        // of an error.
        EXPECT_TRUE(logged(
            "log dev: HairSalonConfig: HairSalonConfig.plist is missing or empty; the salon has "
            "no layout"));
        shutdown();
    }
}

}  // namespace
