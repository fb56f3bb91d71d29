/*
 * Funnels three logging entry points into one writer, which offers each line to the installed sink
 * and falls back to stderr. They differ only in the tag and in whether the text is formatted
 * first.
 */
#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// Built on first use, so a line logged during static initialisation still finds a valid, empty
// sink.
LogSink& installedSink() {
    static LogSink sink;
    return sink;
}

// A line the sink cannot take goes to stderr, so nothing is lost silently.
void writeLogLine(const std::string& tag, const std::string& text) {
    const LogSink& sink = installedSink();
    if (sink && sink(tag, text)) return;
    std::fprintf(stderr, "log %s: %s\n", tag.c_str(), text.c_str());
}

}  // namespace

void setLogSink(LogSink sink) {
    installedSink() = std::move(sink);
}

void androidLog(LogPriority /*priority*/, const std::string& tag, const std::string& text) {
    writeLogLine(tag, text);
}

void devLog(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    va_list sizing;
    // The measuring pass consumes its argument list, so it works on a copy and leaves args for the
    // real pass.
    va_copy(sizing, args);
    int needed = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text;
    // A formatting error (negative) or an empty result still logs a line, with empty text.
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
