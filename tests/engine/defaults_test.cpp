/*
 * Checks how settings are held in memory, written to a plist file and read back, also when that
 * file is damaged. Setters change the store in memory and log a line; flush writes the file, and a
 * second UserDefaults on the same path plays the part of a relaunch, seeing what reached the file.
 * The file is read on first use, after SetUp, so a test can put bad contents there before its
 * first defaults() call. An unreadable file is moved aside to a .corrupt name if one is free.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/host/host_services.h"
#include "engine/storage/plist.h"
#include "engine/storage/user_defaults.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

// Gives an empty string if the file cannot be opened, so a match with real contents also proves
// that the file exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is written out before the
// next line reads the file.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class DefaultsTest : public GameFixture {
protected:
    void SetUp() override { startEngine(); }
    std::string file() const { return dataDir() + "/" + kUserDefaultsFileName; }
};

TEST_F(DefaultsTest, AbsentKeysReadAsFalseZeroAndEmpty) {
    UserDefaults& d = defaults();
    EXPECT_FALSE(d.getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(d.getIntegerForKey("MyMultiLanguageID"), 0);
    EXPECT_EQ(d.getFloatForKey("Scale_Ratio"), 0.0f);
    EXPECT_EQ(d.getStringForKey("1000"), "");
    // Reading a default must not create the key.
    EXPECT_FALSE(d.hasKey("1000"));
}

TEST_F(DefaultsTest, FlushedValuesSurviveARelaunch) {
    UserDefaults& d = defaults();
    d.setBoolForKey("IsLocalAppLanguage", true);
    d.setIntegerForKey("MyMultiLanguageID", 19);
    d.setFloatForKey("Scale_Ratio", 0.92f);
    d.setStringForKey("1000", "girl");
    ASSERT_TRUE(d.flush());
    UserDefaults again(file());
    EXPECT_TRUE(again.getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(again.getIntegerForKey("MyMultiLanguageID"), 19);
    EXPECT_EQ(again.getFloatForKey("Scale_Ratio"), 0.92f);
    EXPECT_EQ(again.getStringForKey("1000"), "girl");
}

TEST_F(DefaultsTest, AStringXmlCannotHoldDoesNotCostTheOtherSettings) {
    UserDefaults& d = defaults();
    d.setIntegerForKey("MyMultiLanguageID", 19);
    // XML 1.0 has no character 1, and the byte ff is not valid UTF-8. Each comes back as U+FFFD,
    // so the file still parses and the number stored beside it survives.
    d.setStringForKey("name", std::string("A\x01nna\xff"));
    ASSERT_TRUE(d.flush());
    UserDefaults again(file());
    EXPECT_EQ(again.getIntegerForKey("MyMultiLanguageID"), 19);
    EXPECT_EQ(again.getStringForKey("name"), "A\uFFFDnna\uFFFD");
    EXPECT_FALSE(std::filesystem::exists(file() + ".corrupt"));
}

TEST_F(DefaultsTest, WritesAreLoggedAsTheyWouldBeShown) {
    size_t m = mark();
    UserDefaults& d = defaults();
    d.setBoolForKey("Ad_Gravity_Bottom", true);
    d.setBoolForKey("SpineDataFlag_", false);
    d.setIntegerForKey("SpineResetData", 1000);
    d.setFloatForKey("Scale_Ratio", 1.0f);
    d.setFloatForKey("Scale_Ratio", 0.92f);
    d.setStringForKey("name", "Anna");
    // The lines appear without a flush, with floats in short form: 1.0f as 1, 0.92f as 0.92.
    EXPECT_EQ(linesSince(m), (std::vector<std::string>{
                                 "default Ad_Gravity_Bottom = true",
                                 "default SpineDataFlag_ = false",
                                 "default SpineResetData = 1000",
                                 "default Scale_Ratio = 1",
                                 "default Scale_Ratio = 0.92",
                                 "default name = \"Anna\"",
                             }));
}

TEST_F(DefaultsTest, LeftoverTemporaryFromACrashedWriteChangesNothing) {
    UserDefaults& d = defaults();
    d.setIntegerForKey("MyMultiLanguageID", 26);
    ASSERT_TRUE(d.flush());
    // A write that died half-way leaves only its temporary file behind.
    writeFile(file() + ".tmp", "<?xml version=\"1.0\"?><plist><dict><key>MyMulti");
    UserDefaults again(file());
    EXPECT_EQ(again.getIntegerForKey("MyMultiLanguageID"), 26);
    // A later write must also succeed with the leftover still there.
    again.setIntegerForKey("MyMultiLanguageID", 34);
    ASSERT_TRUE(again.flush());
    EXPECT_EQ(UserDefaults(file()).getIntegerForKey("MyMultiLanguageID"), 34);
}

TEST_F(DefaultsTest, CorruptFileIsLoggedKeptAsideAndReadAsEmpty) {
    const std::string garbage = "<plist><dict><key>MyMultiLanguageID</key><integer>1";
    writeFile(file(), garbage);
    // Taken before the first use of the store, because that is when the file is read and the line
    // is logged.
    size_t m = mark();
    UserDefaults& d = defaults();
    EXPECT_EQ(d.getIntegerForKey("MyMultiLanguageID"), 0);
    std::vector<std::string> lines = linesSince(m);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("log engine: stored defaults"), std::string::npos);
    EXPECT_EQ(readFile(file() + ".corrupt"), garbage);
    // Writing afterwards starts a new file and leaves the kept one alone.
    d.setBoolForKey("IsLocalAppLanguage", true);
    ASSERT_TRUE(d.flush());
    EXPECT_EQ(readFile(file() + ".corrupt"), garbage);
    EXPECT_TRUE(UserDefaults(file()).getBoolForKey("IsLocalAppLanguage"));
}

TEST_F(DefaultsTest, AnOlderKeptCopyIsNeverOverwritten) {
    writeFile(file(), "first garbage");
    UserDefaults(file()).hasKey("x");
    writeFile(file(), "<plist><dict></plist>");
    // Asking for a key makes the store read the file. With .corrupt taken, the second bad file
    // goes to .corrupt.1.
    UserDefaults(file()).hasKey("x");
    EXPECT_EQ(readFile(file() + ".corrupt"), "first garbage");
    EXPECT_EQ(readFile(file() + ".corrupt.1"), "<plist><dict></plist>");
}

// Well-formed XML is not enough: settings are looked up by key, so the root has to be a
// dictionary.
TEST_F(DefaultsTest, RootThatIsNotADictionaryCountsAsCorrupt) {
    writeFile(file(), "<plist><array><integer>1</integer></array></plist>");
    EXPECT_FALSE(defaults().hasKey("0"));
    EXPECT_TRUE(std::filesystem::exists(file() + ".corrupt"));
}

TEST_F(DefaultsTest, FailedFlushIsReportedAndLogged) {
    UserDefaults d(dataDir() + "/no/such/folder/" + kUserDefaultsFileName);
    d.setIntegerForKey("a", 1);
    // Marked after the set, which logs a line of its own, so that the failure is the one line
    // counted.
    size_t m = mark();
    EXPECT_FALSE(d.flush());
    std::vector<std::string> lines = linesSince(m);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not write stored defaults"), std::string::npos);
    EXPECT_EQ(d.getIntegerForKey("a"), 1);  // still held in memory
}

TEST_F(DefaultsTest, StoreWithoutAFileStaysInMemory) {
    UserDefaults d("");
    d.setStringForKey("k", "v");
    EXPECT_TRUE(d.flush());
    EXPECT_EQ(d.getStringForKey("k"), "v");
}

TEST_F(DefaultsTest, UnreadableFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Every name for a kept copy is taken, so the bad file has to stay.
    writeFile(file() + ".corrupt", "old");
    // With .corrupt itself this takes 100 names, up to .corrupt.99, after which the store gives up
    // looking.
    for (int n = 1; n < 100; ++n) writeFile(file() + ".corrupt." + std::to_string(n), "old");
    writeFile(file(), "garbage");
    UserDefaults& d = defaults();
    EXPECT_EQ(d.getIntegerForKey("MyMultiLanguageID"), 0);
    d.setIntegerForKey("MyMultiLanguageID", 10);
    // Writing would destroy the only copy of the bad file, so flush refuses, while the new value
    // can still be read from memory.
    EXPECT_FALSE(d.flush());
    EXPECT_EQ(readFile(file()), "garbage");
    EXPECT_EQ(d.getIntegerForKey("MyMultiLanguageID"), 10);
}

// Uses a session of its own, since DefaultsTest starts its engine in SetUp, too late for seeding.
// The language number is checked both through the store and in storedDefaultsFile().
TEST(SeededDefaultsTest, FixtureSeedsTheStoreBeforeTheEngineStarts) {
    GameOptions options;
    options.storedDefaults = {{"IsLocalAppLanguage", Value(true)},
                              {"MyMultiLanguageID", Value(41)}};
    GameSession session(options);
    session.startEngine();
    EXPECT_TRUE(session.defaults().getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(session.defaults().getIntegerForKey("MyMultiLanguageID"), 41);
    EXPECT_EQ(session.storedDefaultsFile().at("MyMultiLanguageID").asInt(), 41);
}

}  // namespace
