#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/platform/event_log.h"

namespace engine {

namespace {

// Lines go to the running engine's event log; before an engine exists (or
// after it is gone) they go to stderr so nothing is lost silently.
void writeLogLine(const std::string& tag, const std::string& text) {
    if (Director::hasInstance()) {
        eventLog().add("log", tag + ": " + text);
    } else {
        std::fprintf(stderr, "log %s: %s\n", tag.c_str(), text.c_str());
    }
}

}  // namespace

void androidLog(LogPriority /*priority*/, const std::string& tag, const std::string& text) {
    writeLogLine(tag, text);
}

void devLog(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    int needed = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text;
    if (needed > 0) {
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(needed));
    }
    va_end(args);
    writeLogLine("dev", text);
}

void engineLog(const std::string& text) {
    writeLogLine("engine", text);
}

}  // namespace engine
