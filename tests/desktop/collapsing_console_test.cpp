/*
 * Tests CollapsingConsole by writing lines to it over a string stream and comparing the text that
 * comes out. The table cases read the output after the console is destroyed, while the two tests
 * at the end read it between writes and close runs with finish(). In both, a run of equal lines
 * shows its first line and then one line with the count.
 */
#include "hosts/desktop/collapsing_console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct CollapseCase {
    const char* name;
    std::vector<std::string> lines;  // written one by one, each with a newline
    std::string printed;
};

class CollapsingConsoleTest : public testing::TestWithParam<CollapseCase> {};

TEST_P(CollapsingConsoleTest, PrintsEachRunOnceWithItsRepeatCount) {
    const CollapseCase& c = GetParam();
    std::ostringstream out;
    {
        // The inner block destroys the console before out is read. Cases that end inside a run
        // need this: their last count is expected although no further line follows to end the run.
        CollapsingConsole console(out);
        for (const std::string& line : c.lines) console << line << '\n';
    }
    EXPECT_EQ(out.str(), c.printed);
}

// The count leaves out the first line, so three equal lines give "(repeated 2 times)" and two give
// "(repeated once)". A leading time is ignored in the comparison but printed: 5.000 and 5.017 with
// the same text form one run, shown with 5.000.
const CollapseCase kCases[] = {
    {"DifferentLinesPassThrough",
     {"0.000 scene SplashScreen", "1.000 input on"},
     "0.000 scene SplashScreen\n1.000 input on\n"},
    {"ARunPrintsOnceThenItsCount",
     {"5.000 log dev: check", "5.017 log dev: check", "5.033 log dev: check",
      "5.050 scene LevelScreen"},
     "5.000 log dev: check\n(repeated 2 times)\n5.050 scene LevelScreen\n"},
    {"ADifferentLineStartsANewRun",
     {"1.000 log dev: a", "1.017 log dev: a", "1.033 log dev: b", "1.050 log dev: a",
      "1.067 log dev: a"},
     "1.000 log dev: a\n(repeated once)\n1.033 log dev: b\n1.050 log dev: a\n"
     "(repeated once)\n"},
    {"TheTextDecidesNotTheTime",
     {"2.000 log dev: x", "2.000 log dev: y"},
     "2.000 log dev: x\n2.000 log dev: y\n"},
    {"LinesWithoutATimeStampCompareWhole",
     {"share /tmp/a.png", "share /tmp/a.png", "share /tmp/b.png"},
     "share /tmp/a.png\n(repeated once)\nshare /tmp/b.png\n"},
    {"ANumberAloneIsNotAStamp", {"12", "13", "13"}, "12\n13\n(repeated once)\n"},
    {"EmptyLinesFormRunsToo", {"", "", "a"}, "\n(repeated once)\na\n"},
};

// GoogleTest builds the test's name from the case name, which must therefore be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Runs, CollapsingConsoleTest, testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(CollapsingConsole, ShowsARunsFirstLineAtOnceAndItsCountOnlyWhenItEnds) {
    std::ostringstream out;
    CollapsingConsole console(out);
    console << "1.000 log dev: tick" << std::endl;
    EXPECT_EQ(out.str(), "1.000 log dev: tick\n");
    // std::endl flushes, yet the repeats stay unprinted: a flush does not end a run.
    console << "1.017 log dev: tick" << std::endl << "1.033 log dev: tick" << std::endl;
    EXPECT_EQ(out.str(), "1.000 log dev: tick\n");
    console.finish();
    EXPECT_EQ(out.str(), "1.000 log dev: tick\n(repeated 2 times)\n");
}

TEST(CollapsingConsole, FinishingPrintsAnUnfinishedLineAndStartsAfresh) {
    std::ostringstream out;
    CollapsingConsole console(out);
    console << "3.000 java AppActivity.getInstance";
    // This supplies the missing newline and forgets the line, so the same text written next is
    // printed again instead of counted. The second finish() has no repeats to report and adds
    // nothing.
    console.finish();
    console << "3.000 java AppActivity.getInstance\n";
    console.finish();
    EXPECT_EQ(out.str(),
              "3.000 java AppActivity.getInstance\n3.000 java AppActivity.getInstance\n");
}

}  // namespace
