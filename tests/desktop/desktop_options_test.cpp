#include "hosts/desktop/desktop_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
};

INSTANTIATE_TEST_SUITE_P(Lines, DesktopCommandLine, testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(DesktopOptions, FillsEveryOptionAndLeavesTheScaleOpenByDefault) {
    DesktopOptions options;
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
    EXPECT_EQ(options.scale, 0.5);
}

}  // namespace
