#pragma once

#include <optional>
#include <vector>

#include "hosts/headless/script.h"

// Plays the commands on the launched engine. Stops at "quit" or at the first
// command that fails (returned as the error).
std::optional<ScriptError> runScript(const std::vector<ScriptCommand>& commands);
