// The loop ledger over every replay script of tests/scripts: each script is
// played from launch, command by command, as the headless host plays it,
// with the ledger told when the finger goes down and comes up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/headless/script.h"
#include "hosts/headless/script_runner.h"
#include "loop_ledger.h"
#include "support/game_fixture.h"

namespace {

using Kind = ScriptCommand::Kind;

const std::filesystem::path kScripts = std::filesystem::path(GAME_SOURCE_DIR) / "tests/scripts";

std::vector<std::string> scriptNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(kScripts, ec)) {
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The host's only finger; a tap or a drag is a whole press of it.
void play(const ScriptCommand& command, LoopLedger& ledger) {
    const bool pressesAndLifts = command.kind == Kind::Tap || command.kind == Kind::Drag;
    if (command.kind == Kind::Down || pressesAndLifts) ledger.fingerDown(0);
    // Pictures are not needed for the books.
    if (command.kind != Kind::Shot) {
        ASSERT_FALSE(runScript({command}).has_value());
    }
    if (command.kind == Kind::Up || pressesAndLifts) ledger.fingerLifted(0);
    // Going to the background cancels the finger.
    if (command.kind == Kind::Background) ledger.allFingersLifted();
}

class ScriptLoops : public GameFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScriptLoops, EveryLoopStopsWithItsTouchAndBeforeTheNextScene) {
    std::ifstream in(kScripts / (GetParam() + ".script"));
    ASSERT_TRUE(in) << GetParam();
    const ParsedScript script = parseScript(in);
    ASSERT_FALSE(script.error.has_value()) << script.error->line << ": " << script.error->message;

    ASSERT_TRUE(boot());
    LoopLedger ledger(*this);
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == Kind::Quit) break;
        SCOPED_TRACE("script line " + std::to_string(command.line));
        play(command, ledger);
        if (HasFatalFailure()) return;
    }
    for (const std::string& fault : ledger.faults()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptLoops, ::testing::ValuesIn(scriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
