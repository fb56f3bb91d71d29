/*
 * Tests parseDesktopOptions through a helper that turns a list of strings into an argument vector.
 * The table checks only the returned command; the tests after it also read the values stored in
 * DesktopOptions.
 */
#include "hosts/desktop/desktop_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Puts a program name in front, as in a real argv. The insert must come before the pointers are
// taken, because it can move the strings and leave the pointers dangling. args is a copy, so its
// strings are writable and live until the parser returns. Unlike main's argv, this one has no null
// pointer at its end; only the count marks it.
DesktopCommand parse(std::vector<std::string> args, DesktopOptions& options) {
    args.insert(args.begin(), "game-desktop");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return parseDesktopOptions(static_cast<int>(argv.size()), argv.data(), options);
}

struct CommandCase {
    const char* name;
    std::vector<std::string> args;
    DesktopCommand command;
};

class DesktopCommandLine : public testing::TestWithParam<CommandCase> {};

TEST_P(DesktopCommandLine, SaysWhatToDo) {
    DesktopOptions options;
    EXPECT_EQ(parse(GetParam().args, options), GetParam().command);
}

// A seed must be a whole number that fits 64 bits, written in plain digits: a sign, a fraction and
// an exponent are refused. For the scale, 0.05 and 5 are out of range, while 0.5 is accepted
// further down.
const CommandCase kCases[] = {
    {"Nothing", {}, DesktopCommand::Run},
    {"Help", {"--help"}, DesktopCommand::Help},
    {"HelpAfterOtherOptions", {"--lang", "de", "--help"}, DesktopCommand::Help},
    {"UnknownOption", {"--fullscreen"}, DesktopCommand::Bad},
    {"StrayWord", {"play"}, DesktopCommand::Bad},
    {"MissingValue", {"--scale"}, DesktopCommand::Bad},
    {"ScaleNotANumber", {"--scale", "big"}, DesktopCommand::Bad},
    {"ScaleTooSmall", {"--scale", "0.05"}, DesktopCommand::Bad},
    {"ScaleTooLarge", {"--scale", "5"}, DesktopCommand::Bad},
    {"NegativeSeed", {"--seed", "-1"}, DesktopCommand::Bad},
    {"SeedBeyond64Bits", {"--seed", "99999999999999999999999"}, DesktopCommand::Bad},
    {"SeedAsAReal", {"--seed", "1e30"}, DesktopCommand::Bad},
    {"SeedNotWhole", {"--seed", "1.5"}, DesktopCommand::Bad},
};

INSTANTIATE_TEST_SUITE_P(Lines, DesktopCommandLine, testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(DesktopOptions, FillsEveryOptionAndLeavesTheScaleOpenByDefault) {
    DesktopOptions options;
    // ASSERT ends the test if parsing fails, since the stored values would then tell nothing.
    ASSERT_EQ(parse({}, options), DesktopCommand::Run);
    EXPECT_FALSE(options.scale.has_value());
    ASSERT_EQ(
        parse({"--assets", "a", "--data", "d", "--lang", "fr", "--seed", "9", "--scale", "0.5"},
              options),
        DesktopCommand::Run);
    EXPECT_EQ(options.assets, "a");
    EXPECT_EQ(options.data, "d");
    EXPECT_EQ(options.language, "fr");
    EXPECT_EQ(options.seed, 9u);
    // An empty optional never equals a number, so this also checks that a scale was set.
    EXPECT_EQ(options.scale, 0.5);
}

// Every 64-bit seed is taken exactly, the largest included.
TEST(DesktopOptions, TakesTheLargestSeedExactly) {
    DesktopOptions options;
    ASSERT_EQ(parse({"--seed", "18446744073709551615"}, options), DesktopCommand::Run);
    EXPECT_EQ(options.seed, UINT64_MAX);
    // 9007199254740993 is 2^53 + 1, the first whole number a double can't hold; a seed read by way
    // of a double would come out as 9007199254740992. The same options object is used again, so
    // the new seed must replace the earlier one.
    ASSERT_EQ(parse({"--seed", "9007199254740993"}, options), DesktopCommand::Run);
    EXPECT_EQ(options.seed, 9007199254740993u);
}

}  // namespace
