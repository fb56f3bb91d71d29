// The text in the pictures: the language list, the titles and language
// buttons drawn from it, and the text stack that shapes every script.
#include "asset_gen/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"
#include "asset_gen/generator.h"
#include "asset_gen/language_list.h"
#include "frame/LanguageTable.h"
#include "listed_rows.h"
#include "support/temporary_folder.h"

using namespace asset_gen;
using namespace asset_gen_test;

namespace {

struct Drawn {
    Canvas canvas;
    explicit Drawn(const PictureRow& r) : canvas(r.width, r.height) { drawPicture(r, canvas); }
};

// Pixels where two drawings of one size differ visibly.
int differingPixels(const Canvas& a, const Canvas& b) {
    // The loop takes its bounds from the first drawing, so both must have the same size.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Colours are multiplied by their alpha before they are compared, so a colour hidden
            // under alpha 0 does not count. Two pixels with alpha 0 and red 1 against red 0 give d
            // = 0, while opaque black against a fully transparent pixel gives d = 1 through the
            // alpha term alone.
            Color p = a.pixel(x, y), q = b.pixel(x, y);
            float d = std::fabs(p.r * p.a - q.r * q.a) + std::fabs(p.g * p.a - q.g * q.a) +
                      std::fabs(p.b * p.a - q.b * q.a) + std::fabs(p.a - q.a);
            if (d > 0.1f) ++n;
        }
    return n;
}

std::string titleName(int id) {
    return "MS_Title" + std::to_string(id) + ".png";
}

}  // namespace

TEST(LanguageList, BadRowsAreReportedByLineAndUnknownCodesAreErrors) {
    LanguageList list = parseLanguageList(
        "code\ttext_lang\tname\ttitle\tnote\n"
        "de\tde\tDeutsch\tSchönheitssalon\t-\n"
        "xx\txx\tonly three\n"
        "DE\tde\tDeutsch\tnochmal\t-\n"
        "fr\tfr\t\tSalon de beauté\t-\n");
    ASSERT_EQ(list.rows.size(), 1u);
    ASSERT_EQ(list.errors.size(), 3u);
    // rfind with start position 0 can match only at the very beginning, so this tests how the
    // message starts.
    EXPECT_EQ(list.errors[0].rfind("line 3:", 0), 0u) << list.errors[0];
    EXPECT_NE(list.errors[1].find("twice"), std::string::npos) << list.errors[1];
    EXPECT_EQ(list.errors[2].rfind("line 5:", 0), 0u) << list.errors[2];

    // The codes are matched without regard to case: "DE" finds the "de" row. A title takes the
    // title column and a label_button the name column, while "qq" is in no row and must yield an
    // error that names its picture.
    std::vector<PictureRow> rows = parsePictureList(
                                       "MS_Title0.png\t40\t20\ttitle\t-\tcode=DE\n"
                                       "Language_0.png\t40\t20\tlabel_button\t-\tcode=de\n"
                                       "MS_Title1.png\t40\t20\ttitle\t-\tcode=qq\n")
                                       .rows;
    std::vector<std::string> errors = applyLanguageTexts(rows, list);
    EXPECT_EQ(rows[0].text, "Schönheitssalon");
    EXPECT_EQ(rows[1].text, "Deutsch");
    EXPECT_EQ(rows[0].textLang, "de");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("MS_Title1.png"), std::string::npos) << errors[0];
    EXPECT_EQ(rows[2].text, "");  // no English guess
}

TEST(LanguageList, FollowsTheGamesLanguageTableAndSaysWhereWordsAreBorrowed) {
    const LanguageList& list = listedLanguages();
    EXPECT_TRUE(list.errors.empty()) << list.errors.front();
    // This has to stop the test on a mismatch, because the loop uses the row number as an index
    // into the game's table.
    ASSERT_EQ(list.rows.size(), LanguageCodeTable.size());
    for (size_t id = 0; id < list.rows.size(); ++id) {
        const LanguageRow& r = list.rows[id];
        EXPECT_EQ(r.code, LanguageCodeTable[id]) << "ID " << id;
        // Words taken from another language say so.
        if (r.textLang.substr(0, 2) != r.code && !(r.code == "no" && r.textLang == "nb")) {
            // Only the first two letters of the text language count, so "zh-Hant" would still be
            // the own language of "zh". Norwegian "no" with "nb" is accepted as its own as well.
            // Every other difference needs a note.
            EXPECT_FALSE(r.note.empty()) << r.code << " borrows from " << r.textLang;
        }
        // The number in a title's file name is the language's ID, so the picture row with that
        // number must carry the same code as the list row at that position.
        EXPECT_EQ(listedRow(titleName(static_cast<int>(id))).param("code"), r.code) << "ID " << id;
    }
}

TEST(TitlePictures, EachShowsItsOwnLanguageInsideTheBanner) {
    Drawn english(listedRow(titleName(13)));
    PictureRow blankRow = listedRow(titleName(13));
    // A single space leaves the banner without visible letters. Whatever differs from this picture
    // later on is therefore lettering. The row is a copy, so the shared list keeps its words.
    blankRow.text = " ";
    Drawn blank(blankRow);
    for (size_t id = 0; id < listedLanguages().rows.size(); ++id) {
        const PictureRow& r = listedRow(titleName(static_cast<int>(id)));
        SCOPED_TRACE(r.name + " " + r.text);
        Drawn title(r);
        EXPECT_TRUE(title.canvas.problems().empty()) << title.canvas.problems().front();
        // A language that borrows the English words draws the same letters as the English title,
        // so a difference can be demanded only of the others.
        if (r.textLang != "en") {
            EXPECT_GT(differingPixels(title.canvas, english.canvas), 800);
        }
        // Ink, and all of it on the banner's face (the banner is drawn
        // 10 px in from the sides and 18 px from the top and bottom).
        int ink = 0, outside = 0;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                Color p = title.canvas.pixel(x, y), q = blank.canvas.pixel(x, y);
                if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) < 0.1f)
                    continue;
                ++ink;
                // The limits are half open: a picture 440 px wide accepts ink from x = 10 to x =
                // 429, and one 220 px high from y = 18 to y = 201.
                if (x < 10 || x >= r.width - 10 || y < 18 || y >= r.height - 18) ++outside;
            }
        EXPECT_GT(ink, 1500);
        EXPECT_EQ(outside, 0);
    }
}

TEST(LanguageButtons, EachShowsTheLanguagesOwnName) {
    const PictureRow& englishRow = listedRow("Language_10.png");
    // English is the picture the other buttons are compared with, so the test stops here if button
    // 10 is not English.
    ASSERT_EQ(englishRow.text, "English");
    Drawn english(englishRow);
    for (int i = 0; i < 11; ++i) {
        const PictureRow& r = listedRow("Language_" + std::to_string(i) + ".png");
        SCOPED_TRACE(r.name + " " + r.text);
        EXPECT_EQ(r.text, listedLanguages().find(r.param("code"))->name);
        Drawn button(r);
        EXPECT_TRUE(button.canvas.problems().empty()) << button.canvas.problems().front();
        // Button 10 is the English one itself and would differ from its own drawing in no pixel.
        if (i != 10) {
            EXPECT_GT(differingPixels(button.canvas, english.canvas), 800);
        }
    }
}

// Every script of the language table: shaped by a real font, no glyph
// missing, and fitted to the title's banner.
TEST(TextStack, EveryScriptOfTheLanguageTableHasItsGlyphs) {
    const char* nonLatin[] = {"ar", "be", "bg", "bn", "el", "fa", "he", "hi",
                              "ja", "ka", "kn", "ko", "mk", "mr", "pa", "ru",
                              "sr", "ta", "te", "th", "uk", "ur", "zh"};
    for (const char* code : nonLatin) {
        const LanguageRow* language = listedLanguages().find(code);
        ASSERT_NE(language, nullptr) << code;
        // The title and the language's own name can use different letters, so both are drawn, each
        // on a fresh canvas so that a problem of one is not counted for the other.
        for (const std::string& words : {language->title, language->name}) {
            Canvas canvas(440, 220);
            TextStyle style;
            style.size = 66;
            style.maxLines = 2;
            style.lang = language->textLang;
            // The point (220, 110) is the middle of the 440 x 220 canvas. A box of 376 x 156
            // around it leaves 32 px free on every side.
            TextResult r = drawText(canvas, words, {220, 110}, {376, 156}, style);
            EXPECT_EQ(r.unknownGlyphs, 0) << code << " " << words;
            EXPECT_TRUE(r.fitted) << code << " " << words;
            EXPECT_TRUE(canvas.problems().empty()) << code << " " << words;
            EXPECT_FALSE(canvas.isEmpty()) << code << " " << words;
        }
    }
}

TEST(TextStack, ACharacterNoFontHasIsAProblemOfThePicture) {
    Canvas canvas(100, 40);
    TextStyle style;
    // The four bytes are well-formed UTF-8 for a private-use code point, so it is the search for a
    // glyph that fails and not the decoding. The count of 1 also shows that the "A" before them
    // was found.
    TextResult r = drawText(canvas, "A\xF4\x8F\xBF\xBD", {50, 20}, {90, 30}, style);  // U+10FFFD
    EXPECT_EQ(r.unknownGlyphs, 1);
    ASSERT_EQ(canvas.problems().size(), 1u);
    EXPECT_NE(canvas.problems()[0].find("characters"), std::string::npos) << canvas.problems()[0];
}

TEST(Generator, APictureWithAGlyphNoFontHasIsNotWritten) {
    // The row is copied because listedRow returns a reference into the list shared by the tests.
    PictureRow title = listedRow(titleName(13));
    title.text = "Beauty \xF4\x8F\xBF\xBD";  // U+10FFFD
    std::string dir = makeTemporaryFolder("asset_gen_glyph");
    // With an empty folder name the paths built below would start at the root of the file system,
    // so the test must stop before it writes or removes anything.
    ASSERT_FALSE(dir.empty());
    GenerateReport report = generatePictures({title}, dir, dir + "/.cache", "test", 1);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find(title.name), std::string::npos) << report.errors[0];
    EXPECT_FALSE(std::filesystem::exists(dir + "/" + title.name));
    std::filesystem::remove_all(dir);
}

TEST(TextStack, ShrinksToFitAndBreaksOnlyAtSpaces) {
    // The same two words are tried with two lines and with one: they break at their space when
    // allowed and otherwise stay on one line. The single word has no space, so it keeps to one
    // line although two are permitted. In all cases the size must come out below the requested 66.
    struct Case {
        const char* words;
        int maxLines;
        int lines;
    } cases[] = {
        {"Skaistumkopšanas salons", 2, 2},  // two words: two lines, larger than one line
        {"Schönheitssalon", 2, 1},          // one word is never cut
        {"Skaistumkopšanas salons", 1, 1},
    };
    for (const Case& c : cases) {
        Canvas canvas(440, 220);
        TextStyle style;
        style.size = 66;
        style.maxLines = c.maxLines;
        TextResult r = drawText(canvas, c.words, {220, 110}, {376, 156}, style);
        EXPECT_TRUE(r.fitted) << c.words;
        EXPECT_EQ(r.lines, c.lines) << c.words;
        EXPECT_LT(r.size, 66) << c.words;
    }
    // A box of 30 x 10 is too small for these words. The result must say so, and the canvas must
    // record a problem too, since that is what the picture tests look at.
    Canvas canvas(40, 20);
    TextStyle style;
    EXPECT_FALSE(drawText(canvas, "far too many words for this", {20, 10}, {30, 10}, style).fitted);
    EXPECT_FALSE(canvas.problems().empty());
}

TEST(Generator, TwoRunsWriteTheSameBytes) {
    std::vector<PictureRow> rows;
    for (const char* name : {"MS_Title2.png", "MS_Title21.png", "MS_Title26.png", "MS_Title49.png",
                             "MS_Title52.png", "Language_0.png", "done.png", "LS_Level3.png"})
        rows.push_back(listedRow(name));
    std::string base = makeTemporaryFolder("asset_gen_twice");
    ASSERT_FALSE(base.empty());
    for (const char* run : {"/a", "/b"}) {
        // Each run has its own output and cache folder, so the second cannot reuse what the first
        // has stored. The count of drawn pictures confirms that both runs really drew every row.
        GenerateReport report =
            generatePictures(rows, base + run, base + run + "/.cache", "test", 4);
        ASSERT_TRUE(report.errors.empty()) << report.errors.front();
        ASSERT_EQ(report.drawn, static_cast<int>(rows.size()));
    }
    for (const PictureRow& r : rows) {
        // A file that cannot be opened reads as an empty string. Two absent files would therefore
        // compare equal, which is why emptiness is checked before equality.
        auto bytes = [](const std::string& path) {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        std::string a = bytes(base + "/a/" + r.name), b = bytes(base + "/b/" + r.name);
        EXPECT_FALSE(a.empty()) << r.name;
        EXPECT_EQ(a, b) << r.name;
    }
    std::filesystem::remove_all(base);
}

TEST(Generator, TheBlockFontIsGone) {
    for (const char* file : {"tools/asset_gen/font.h", "tools/asset_gen/font.cpp"})
        EXPECT_FALSE(std::filesystem::exists(std::string(GAME_SOURCE_DIR) + "/" + file)) << file;
    // Only the files directly in the folder are visited, not those in subfolders. The quotes are
    // part of the search text, so just a quoted include of the header is found and not a mere
    // mention of its name.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) + "/tools/asset_gen")) {
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("\"asset_gen/font.h\""), std::string::npos) << entry.path();
    }
}
