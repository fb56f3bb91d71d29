#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// The Android-style log: priority, tag, text. Reaches the event log as
// "log TAG: TEXT".
void androidLog(LogPriority priority, const std::string& tag, const std::string& text);

// The engine's printf-style developer log; reaches the event log as
// "log dev: TEXT". The format must be a literal.
void devLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Engine diagnostics (missing pictures, corrupt files); tag "engine".
void engineLog(const std::string& text);

// Where the lines of all three go, as (TAG, TEXT); the host installs it (the
// event log). It returns false when it cannot take a line (no engine runs):
// that line, like every line while no sink is installed, goes to stderr.
using LogSink = std::function<bool(const std::string& tag, const std::string& text)>;
void setLogSink(LogSink sink);

}  // namespace engine
