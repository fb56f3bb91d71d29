/*
 * Checks that the asset names found in the game's source text have generated files. The scanner
 * returns two sets: whole names, which are looked up directly, and patterns, in which "%d" stands
 * for the number. A pattern must equal a listed one character for character, and the listed range
 * then decides which files are looked for. The scanner is tested on its own with a small sample.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "asset_lists.h"
#include "name_scan.h"

using namespace asset_test;

// Names the game writes rather than loads.
const std::set<std::string> kWrittenByTheGame = {"Image_Save.png"};

TEST(NameScan, FindsWholeNamesFormatsAndJoinedNames) {
    // A semicolon and spaces belong to a name, and a joined number becomes "%d" whatever
    // expression supplies it. The log text has a "%d" but no file ending, so it must appear in
    // neither set.
    ScanResult found = scanSource(R"(
        play("Other button.mp3");
        auto t = format("MS_Title%d.png", id);
        auto s = "Setting_" + std::to_string(i + 1) + "_1.png";
        auto l = std::string("Language_") + std::to_string(tag) + ".png";
        const char* table[] = {"HV_Panel_Comb.png", "IT;S TIME FOR TAKING STEAM.mp3"};
        log("%d View Scale");
    )");
    EXPECT_EQ(found.names, (std::set<std::string>{"Other button.mp3", "HV_Panel_Comb.png",
                                                  "IT;S TIME FOR TAKING STEAM.mp3"}));
    EXPECT_EQ(found.patterns,
              (std::set<std::string>{"MS_Title%d.png", "Setting_%d_1.png", "Language_%d.png"}));
}

// Every asset name in the game code (Classes/) must be generated. Names built
// with a number must be listed in assets/patterns.tsv, whose every expansion
// is then checked.
TEST(GameAssetNames, EveryNameTheGameLoadsIsGenerated) {
    ScanResult found = scanGameSources(sourceDir() + "/Classes");
    for (const std::string& name : found.names) {
        if (kWrittenByTheGame.count(name)) continue;
        EXPECT_TRUE(std::filesystem::exists(assetDir() + "/" + name))
            << "the game loads \"" << name << "\", which is not generated";
    }
    std::vector<NamePattern> patterns = namePatterns();
    for (const std::string& pattern : found.patterns) {
        auto it = std::find_if(patterns.begin(), patterns.end(),
                               [&](const NamePattern& p) { return p.pattern == pattern; });
        if (it == patterns.end()) {
            ADD_FAILURE() << "the game builds names from \"" << pattern
                          << "\", which assets/patterns.tsv does not list";
            continue;
        }
        // Both ends belong to the range: 1 to 3 checks three files.
        for (int n = it->first; n <= it->last; ++n)
            EXPECT_TRUE(std::filesystem::exists(assetDir() + "/" + it->expand(n))) << it->expand(n);
    }
}
