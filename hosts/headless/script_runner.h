#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "hosts/headless/script.h"

// Where a script's `shot` pictures go: file names are relative to `folder`.
// With no folder a `shot` saves nothing and is counted in `skipped`, so a
// replay writes no file unless asked to.
struct ShotFolder {
    std::optional<std::filesystem::path> folder;
    int skipped = 0;
};

// Plays the commands on the launched engine. Stops at "quit" or at the first
// command that fails (returned as the error).
std::optional<ScriptError> runScript(const std::vector<ScriptCommand>& commands, ShotFolder& shots);
// The same with no shot folder: `shot` saves nothing.
std::optional<ScriptError> runScript(const std::vector<ScriptCommand>& commands);
