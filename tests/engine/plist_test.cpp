/*
 * Checks reading and writing of property lists, the file lookup built around them, and where XML
 * errors are reported. The parser turns text into a Value or gives nothing at all, so one fault
 * refuses the whole list. The writer is tested by parsing what it wrote, because what matters is
 * that a list reads back. FileUtils looks names up in its search paths and, where the parser gives
 * nothing, returns an empty container and logs why.
 */
#include "engine/storage/plist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/file_utils.h"
#include "support/game_fixture.h"
#include "support/temporary_folder.h"

using namespace engine;

namespace {

// Adds the declaration and the plist element around one value. The malformed cases skip it and
// spell out their whole text, since the fault may be in the frame.
std::string wrapped(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body +
           "</plist>";
}

struct ValueCase {
    const char* xml;
    Value expected;
};

TEST(PlistTest, ReadsEveryValueType) {
    // Dates and data stay as their text and are not decoded. Spaces around an integer are ignored,
    // and 9000000000 does not fit in 32 bits.
    const ValueCase cases[] = {
        {"<string>Hello &amp; bye</string>", Value("Hello & bye")},
        {"<string/>", Value("")},
        {"<integer>-42</integer>", Value(-42)},
        {"<integer> 7 </integer>", Value(7)},
        {"<integer>9000000000</integer>", Value(9000000000LL)},
        {"<real>0.92</real>", Value(0.92)},
        {"<real>-1e3</real>", Value(-1000.0)},
        {"<true/>", Value(true)},
        {"<false/>", Value(false)},
        {"<date>2013-05-01T10:00:00Z</date>", Value("2013-05-01T10:00:00Z")},
        {"<data>AAEC</data>", Value("AAEC")},
        {"<array><integer>1</integer><string>two</string></array>",
         Value(ValueVector{Value(1), Value("two")})},
        {"<dict><key>a</key><dict><key>b</key><array/></dict></dict>",
         Value(ValueMap{{"a", Value(ValueMap{{"b", Value(ValueVector{})}})}})},
        {"<dict><!-- note --><key>x</key><true/></dict>", Value(ValueMap{{"x", Value(true)}})},
    };
    for (const ValueCase& c : cases) {
        std::optional<Value> parsed = parsePlist(wrapped(c.xml));
        // Ends the test here, because reading an empty optional on the next line would be
        // undefined.
        ASSERT_TRUE(parsed.has_value()) << c.xml;
        EXPECT_EQ(*parsed, c.expected) << c.xml;
    }
}

TEST(PlistTest, MalformedInputGivesNothing) {
    // No case may give a partial result: "12abc" is not read as 12, and a dictionary cut off after
    // its key does not come back empty.
    const char* cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key>",                       // truncated
        "<plist><dict><key>a</key></dict></plist>",        // key without value
        "<plist><dict><string>a</string></dict></plist>",  // value without key
        "<plist><integer>12abc</integer></plist>",
        "<plist><integer></integer></plist>",
        "<plist><real>fast</real></plist>",
        "<plist><colour>red</colour></plist>",
        "<plist><string><b>x</b></string></plist>",
        "<plist><true/><false/></plist>",  // two roots
        "<!DOCTYPE p [<!ENTITY e 'x'>]><plist><string>&e;</string></plist>",
    };
    for (const char* xml : cases) EXPECT_FALSE(parsePlist(xml).has_value()) << xml;
}

TEST(PlistTest, DeepNestingIsRefusedRatherThanExhaustingTheStack) {
    // The text is well formed, with each of the 5000 arrays closed, so its depth is the one reason
    // to refuse it.
    std::string xml = "<plist>";
    for (int i = 0; i < 5000; ++i) xml += "<array>";
    for (int i = 0; i < 5000; ++i) xml += "</array>";
    xml += "</plist>";
    EXPECT_FALSE(parsePlist(xml).has_value());
}

TEST(PlistTest, WrittenListReadsBackTheSame) {
    // 0.92f is widened to a double, so it must be written with enough digits to narrow back to the
    // same float. The 2.0 must be written so that it is not taken for an integer.
    Value root(ValueMap{
        {"name", Value("<Tom & \"Jerry\">")},
        {"count", Value(3)},
        {"ratio", Value(static_cast<double>(0.92f))},
        {"whole", Value(2.0)},
        {"on", Value(true)},
        {"off", Value(false)},
        {"list", Value(ValueVector{Value(1), Value(ValueMap{{"k", Value("v")}})})},
    });
    std::optional<Value> back = parsePlist(writePlist(root));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, root);
    EXPECT_EQ(back->asValueMap().at("ratio").asFloat(), 0.92f);
    // The type is checked by itself, since 2.0 read back as the integer 2 would be the same
    // number.
    EXPECT_EQ(back->asValueMap().at("whole").type(), Value::Type::Real);
}

TEST(PlistTest, IntegersBeyondDoublePrecisionAreWrittenExactly) {
    // The first value is 2^53 + 1, which a double would round to 9007199254740992. The last is the
    // smallest long long; it is written as a subtraction because its digits alone do not fit the
    // type before the minus sign is applied.
    for (long long n : {9007199254740993LL, 9223372036854775807LL, -9223372036854775807LL - 1}) {
        Value root(ValueMap{{"n", Value(n)}});
        std::optional<Value> back = parsePlist(writePlist(root));
        ASSERT_TRUE(back.has_value()) << n;
        EXPECT_EQ(*back, root) << n;
    }
}

TEST(PlistTest, EveryStringIsWrittenSoThatTheListReadsBack) {
    // What XML cannot carry is replaced by U+FFFD, not dropped, and the rest of the string stays.
    // The overlong pair c0 af gives two marks, one for each byte, while the three bytes of the
    // surrogate give one.
    struct Case {
        std::string written;
        std::string readBack;
    } cases[] = {
        {"caf\xc3\xa9 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xf0\x9f\x98\x80"},  // UTF-8 kept
        {"a\tb\nc", "a\tb\nc"},
        {"a\rb\r\nc", "a\rb\r\nc"},            // a raw CR would read as LF
        {"a\x01z", "a\uFFFDz"},                // control character
        {std::string("a\0z", 3), "a\uFFFDz"},  // NUL
        {"a\xffz", "a\uFFFDz"},                // not UTF-8
        {"a\xc3", "a\uFFFD"},                  // cut-off sequence
        {"a\xc0\xafz", "a\uFFFD\uFFFDz"},      // overlong '/'
        {"a\xed\xa0\x80z", "a\uFFFDz"},        // surrogate
        {"a\xef\xbf\xbez", "a\uFFFDz"},        // U+FFFE
    };
    for (const Case& c : cases) {
        // The string serves as both key and value, so both ways of writing it are tested. The
        // second entry shows that the rest of the list survives a bad string.
        Value root(ValueMap{{c.written, Value(c.written)}, {"other", Value(7)}});
        std::optional<Value> back = parsePlist(writePlist(root));
        ASSERT_TRUE(back.has_value()) << c.written;
        EXPECT_EQ(back->asValueMap().at("other"), Value(7)) << c.written;
        // Comes before at(), which would throw if the key had been read back differently.
        ASSERT_EQ(back->asValueMap().count(c.readBack), 1u) << c.written;
        EXPECT_EQ(back->asValueMap().at(c.readBack).asString(), c.readBack) << c.written;
    }
}

TEST(PlistTest, FileIsReplacedWholeAndNoTemporaryIsLeft) {
    const std::filesystem::path dir = makeTemporaryFolder("plist_test");
    // With an empty folder name the paths below would become relative and the files would land in
    // the working directory.
    ASSERT_FALSE(dir.empty());
    std::string path = (dir / "x.plist").string();
    ASSERT_TRUE(writePlistFile(Value(ValueMap{{"a", Value(1)}}), path));
    // The second list has another key, so an "a" left over from the first write would show in the
    // comparison below.
    ASSERT_TRUE(writePlistFile(Value(ValueMap{{"b", Value(2)}}), path));
    EXPECT_EQ(readPlistFile(path), Value(ValueMap{{"b", Value(2)}}));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // The writer does not create missing folders; it reports failure.
    EXPECT_FALSE(writePlistFile(Value(1), (dir / "missing" / "x.plist").string()));
    EXPECT_FALSE(readPlistFile((dir / "none.plist").string()).has_value());
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

class FileUtilsTest : public GameFixture {
protected:
    void SetUp() override {
        startEngine();
        root = std::filesystem::path(dataDir()) / "assets";
        // Folders come first, because an output stream creates a file but not the folder it is in.
        std::filesystem::create_directories(root / "first");
        std::filesystem::create_directories(root / "second");
        // The same name exists in both folders with different text, so the content tells which one
        // was found. Each unnamed stream closes at the end of its statement, so the files are
        // complete before a test reads them.
        std::ofstream(root / "first" / "a.txt") << "first a";
        std::ofstream(root / "second" / "a.txt") << "second a";
        std::ofstream(root / "second" / "b.plist") << wrapped("<dict><key>k</key><true/></dict>");
        std::ofstream(root / "second" / "list.plist")
            << wrapped("<array><integer>1</integer></array>");
        std::ofstream(root / "second" / "bad.plist") << "<plist><dict>";
        // Lies beside the two search folders, one level above each of them, where only a name with
        // ".." can lead.
        std::ofstream(root / "secret.txt") << "outside";
    }
    // The order matters: "first" is searched before "second". The object is built on request
    // because root is not set until SetUp has run.
    FileUtils files() {
        return FileUtils({(root / "first").string(), (root / "second").string()}, dataDir());
    }
    std::filesystem::path root;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    FileUtils f = files();
    EXPECT_EQ(f.getStringFromFile("a.txt"), "first a");
    EXPECT_EQ(f.fullPathForFilename("b.plist"), (root / "second" / "b.plist").string());
    EXPECT_EQ(f.fullPathForFilename("none.png"), "");
    EXPECT_FALSE(f.isFileExist("none.png"));
    EXPECT_EQ(f.getWritablePath(), dataDir() + "/");
}

TEST_F(FileUtilsTest, NamesClimbingOutOfTheSearchPathsAreRefusedAndLogged) {
    FileUtils f = files();
    // Remembers the present end of the log, so that only lines written from here on are counted.
    size_t m = mark();
    EXPECT_EQ(f.fullPathForFilename("../secret.txt"), "");
    // The "x/.." cancels itself and leaves "../secret.txt", so looking only at the start of the
    // name would not be enough.
    EXPECT_EQ(f.fullPathForFilename("x/../../secret.txt"), "");
    EXPECT_EQ(linesSince(m).size(), 2u);
    EXPECT_EQ(f.fullPathForFilename("..a.txt"), "");  // a plain name, just absent
    // Still two: a name that is merely absent adds no line, unlike a refused one.
    EXPECT_EQ(linesSince(m).size(), 2u);
    std::string absolute = (root / "secret.txt").string();
    // An absolute path is not looked up in the search folders and comes back unchanged.
    EXPECT_EQ(f.fullPathForFilename(absolute), absolute);
}

TEST_F(FileUtilsTest, PropertyListAssetsFallBackToEmptyWithALogLine) {
    FileUtils f = files();
    EXPECT_EQ(f.getValueMapFromFile("b.plist"), (ValueMap{{"k", Value(true)}}));
    EXPECT_EQ(f.getValueVectorFromFile("list.plist"), (ValueVector{Value(1)}));
    // Marked after the two good reads, which are not part of the comparison below.
    size_t m = mark();
    EXPECT_TRUE(f.getValueMapFromFile("bad.plist").empty());
    EXPECT_TRUE(f.getValueMapFromFile("none.plist").empty());
    EXPECT_TRUE(f.getValueMapFromFile("list.plist").empty());
    EXPECT_TRUE(f.getValueVectorFromFile("b.plist").empty());
    // One line for each failed read, in order. A file that parses but has the wrong kind of root
    // is called malformed, just like one that does not parse, while an absent file is called
    // missing.
    EXPECT_EQ(linesSince(m),
              (std::vector<std::string>{
                  "log engine: malformed property list bad.plist (not a dictionary)",
                  "log engine: missing property list none.plist",
                  "log engine: malformed property list list.plist (not a dictionary)",
                  "log engine: malformed property list b.plist (not an array)",
              }));
}

}  // namespace

namespace {

// libxml2 reports some faults (a declared encoding the bytes do not follow)
// through its own channel, which prints on stderr. They belong in the engine
// log with everything else; the file is still refused.
class XmlDiagnosticsTest : public GameFixture {};

TEST_F(XmlDiagnosticsTest, EncodingErrorsReachTheEngineLogNotStderr) {
    startEngine();
    const size_t since = mark();
    // Captures just the parse, so anything found in the text was printed while parsing.
    testing::internal::CaptureStderr();
    // In Shift_JIS 0x81 opens a two-byte character and 0xFF cannot be its second byte, so
    // conversion fails at the start of the string. The 0x3C in the message is the '<' of the
    // closing tag that follows the three bytes.
    const std::optional<Value> parsed = parsePlist(
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><plist><string>\x81\xff\x81</string>"
        "</plist>");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(parsed.has_value());
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(
        logged("log engine: xml: input conversion failed due to input error, bytes 0x81 "
               "0xFF 0x81 0x3C",
               since));
    // Each diagnostic is one line of the log.
    for (const std::string& line : linesSince(since)) EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
