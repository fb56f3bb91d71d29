/*
 * Checks the picture generator stage by stage on short lists written in the tests themselves.
 * Tab-separated text becomes rows through parsePictureList, drawPicture paints one row onto a
 * canvas of that row's size, and generatePictures runs a whole list into a folder and reports
 * errors and a count. Beside that path, the hair root tests hold the stored and shown positions to
 * be inverses of each other, and one test covers the salon configuration built from the same kind
 * of rows.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"
#include "asset_gen/generator.h"
#include "asset_gen/hair_roots.h"
#include "asset_gen/shapes.h"
#include "support/temporary_folder.h"

using namespace asset_gen;

TEST(PictureListParser, ReadsRowsAndReportsMalformedOnesByLine) {
    ParseResult r = parsePictureList(
        "# comment\n"
        "name\twidth\theight\tkind\tcolour\tparams\n"
        "good.png\t20\t30\tdot\t#ff0000\tat=1,2 item=3\n"
        "short.png\t20\t30\tdot\n"
        "zero.png\t0\t30\tdot\t-\t-\n"
        "letters.png\t2x\t30\tdot\t-\t-\n"
        "novalue.png\t10\t10\tdot\t-\tat\n");
    // ASSERT rather than EXPECT, because the checks below index rows[0] and rows[1] and must not
    // run on a shorter list.
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].name, "good.png");
    EXPECT_EQ(r.rows[0].width, 20);
    EXPECT_EQ(r.rows[0].height, 30);
    EXPECT_FLOAT_EQ(r.rows[0].point("at", {0, 0}).y, 2);
    EXPECT_FLOAT_EQ(r.rows[0].number("item", 0), 3);
    EXPECT_FLOAT_EQ(r.rows[0].color(0, {}).r, 1);
    EXPECT_EQ(r.rows[1].name, "novalue.png");  // kept, its bad parameter reported
    ASSERT_EQ(r.errors.size(), 4u);
    EXPECT_EQ(r.errors[0].rfind("line 4:", 0), 0u) << r.errors[0];
    EXPECT_EQ(r.errors[1].rfind("line 5:", 0), 0u) << r.errors[1];
    EXPECT_EQ(r.errors[2].rfind("line 6:", 0), 0u) << r.errors[2];
    EXPECT_EQ(r.errors[3].rfind("line 7:", 0), 0u) << r.errors[3];
}

TEST(PictureListParser, UnknownKindDrawsNothingAndSaysSo) {
    ParseResult r = parsePictureList("odd.png\t8\t8\tno_such_kind\t-\t-\n");
    ASSERT_EQ(r.rows.size(), 1u);
    Canvas canvas(8, 8);
    EXPECT_FALSE(drawPicture(r.rows[0], canvas));
    // A failed drawing must also leave the canvas as transparent as it began.
    EXPECT_EQ(canvas.pixel(4, 4).a, 0);
}

TEST(Canvas, ShapesHaveSoftEdgesAndStayInside) {
    Canvas canvas(40, 40);
    canvas.fill(circle({20, 20}, 10), rgb(255, 0, 0));
    EXPECT_FLOAT_EQ(canvas.pixel(20, 20).a, 1);  // centre
    EXPECT_FLOAT_EQ(canvas.pixel(2, 2).a, 0);    // far outside
    float edge = canvas.pixel(29, 19).a;         // on the rim: its centre is 10.5 away
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 1);
    canvas.erase(circle({20, 20}, 4));
    EXPECT_FLOAT_EQ(canvas.pixel(20, 20).a, 0);
}

TEST(Canvas, SceneMappingPutsAPointWhereTheSceneShowsIt) {
    // A 100 x 100 picture whose centre the scene shows at (300, 400) with a
    // vertical scale of 0.5: the scene point (300, 420) is 40 pixels above
    // the centre.
    Canvas canvas(100, 100);
    // Each axis is a factor and an offset: x 300 gives 300 - 250 = column 50, and y 420 gives -2 *
    // 420 + 850 = row 10. The y factor is negative because scene y grows upward while rows count
    // downward.
    canvas.setMapping(1, 50 - 300, -1 / 0.5f, 50 + 400 / 0.5f);
    canvas.fill(circle({300, 420}, 2), rgb(0, 0, 255));
    EXPECT_GT(canvas.pixel(50, 10).a, 0.9f);
    // Scene y 400 lands on row 50, well clear of the small circle.
    EXPECT_FLOAT_EQ(canvas.pixel(50, 50).a, 0);
}

TEST(HairRoots, StoredRootsComeBackWhereTheyAreShown) {
    HairRoots roots = computeHairRoots();
    ASSERT_EQ(roots.frontShown.size(), 130u);
    ASSERT_EQ(roots.backShown.size(), 81u);
    for (size_t i = 0; i < roots.frontShown.size(); ++i) {
        // Stored and shown roots share an index, so adjusting stored root i must give back shown
        // root i.
        Vec back = adjustFrontRoot(roots.frontStored[i]);
        EXPECT_NEAR(back.x, roots.frontShown[i].x, 1e-3) << "front " << i;
        EXPECT_NEAR(back.y, roots.frontShown[i].y, 1e-3) << "front " << i;
    }
    for (size_t i = 0; i < roots.backShown.size(); ++i) {
        Vec back = adjustBackRoot(roots.backStored[i]);
        EXPECT_NEAR(back.x, roots.backShown[i].x, 1e-3) << "back " << i;
        EXPECT_NEAR(back.y, roots.backShown[i].y, 1e-3) << "back " << i;
    }
}

TEST(HairRoots, RoundTripHoldsAtTheAdjustmentThresholds) {
    // Neighbouring values such as y 660 and 660.5 try both sides of a threshold, where an inverse
    // that picks the wrong branch would miss.
    struct Case {
        Vec shown;
    } cases[] = {{{300, 660}}, {{300, 660.5f}}, {{300, 790}}, {{300, 790.5f}}, {{553, 700}},
                 {{554, 700}}, {{581, 700}},    {{300, 484}}, {{300, 485}},    {{300, 661}}};
    for (const Case& c : cases) {
        Vec f = adjustFrontRoot(storedFrontRoot(c.shown));
        EXPECT_NEAR(f.x, c.shown.x, 1e-3) << c.shown.x << "," << c.shown.y;
        EXPECT_NEAR(f.y, c.shown.y, 1e-3) << c.shown.x << "," << c.shown.y;
        Vec b = adjustBackRoot(storedBackRoot(c.shown));
        EXPECT_NEAR(b.y, c.shown.y, 1e-3) << c.shown.x << "," << c.shown.y;
    }
}

TEST(HairSalonConfig, MissingFacePartRowIsReportedNotGuessed) {
    // The body row is present and valid, so the error has to come from the absent eye row.
    ParseResult r =
        parsePictureList("HV_Character_Body.png\t10\t10\tgirl\t-\tscene=salon at=384,577\n");
    std::string error;
    EXPECT_EQ(hairSalonConfigPlist(r.rows, &error), "");
    EXPECT_NE(error.find("HV_Character_EyeWhitePart.png"), std::string::npos) << error;
}

TEST(Generator, DrawingIsTheSameEveryTime) {
    ParseResult r = parsePictureList(
        "HV_Curl_Hair_1.png\t48\t240\tstrand\t#ffffff\tstyle=curl frame=1\n"
        "MS_Char_1.png\t420\t840\tgirl\t-\tscene=title at=237,422 part=full\n");
    ASSERT_EQ(r.rows.size(), 2u);
    for (const PictureRow& row : r.rows) {
        Canvas a(row.width, row.height), b(row.width, row.height);
        ASSERT_TRUE(drawPicture(row, a));
        ASSERT_TRUE(drawPicture(row, b));
        // Every third pixel each way is sampled, and alpha is compared exactly, with no tolerance
        // for drift between two drawings.
        for (int y = 0; y < row.height; y += 3)
            for (int x = 0; x < row.width; x += 3)
                ASSERT_EQ(a.pixel(x, y).a, b.pixel(x, y).a) << row.name;
    }
}

TEST(Generator, APictureThatDrawsNothingIsAnError) {
    // Both kinds are known, but the first names a scene that yields no ink.
    ParseResult r = parsePictureList(
        "lost.png\t10\t10\tgirl\t-\tscene=nowhere part=body\n"
        "box.png\t10\t10\tdummy\t-\t-\n");
    ASSERT_EQ(r.rows.size(), 2u);
    std::string dir = makeTemporaryFolder("asset_gen_empty");  // new: no cache of an earlier run
    // An empty name would turn the cache path below into "/.cache", at the root of the file
    // system.
    ASSERT_FALSE(dir.empty());
    GenerateReport report = generatePictures(r.rows, dir, dir + "/.cache", "test", 1);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("lost.png"), std::string::npos) << report.errors[0];
    EXPECT_EQ(report.drawn, 1);  // the collision box, which is meant to be empty
    // The cache lies inside this folder, so one removal clears both.
    std::filesystem::remove_all(dir);
}
