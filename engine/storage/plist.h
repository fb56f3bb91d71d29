#pragma once

#include <optional>
#include <string>

#include "engine/base/value.h"

namespace engine {

// XML property lists: dict, array, string, integer, real, true, false; date
// and data are kept as their text. Malformed input gives nullopt (the caller
// logs and falls back); nothing throws.
std::optional<Value> parsePlist(const std::string& xml);
std::optional<Value> readPlistFile(const std::string& path);
std::string writePlist(const Value& root);
// Writes atomically: temporary file, flush, rename. Returns false on failure.
bool writePlistFile(const Value& root, const std::string& path);

}  // namespace engine
