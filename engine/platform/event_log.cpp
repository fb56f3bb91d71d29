#include "engine/platform/event_log.h"

#include <cstdio>

namespace engine {

void EventLog::add(const std::string& kind, const std::string& details) {
    double t = clock_ ? clock_() : 0.0;
    if (!(t > 0)) t = 0;  // also keeps "-0.000" and NaN out of the log
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", t);
    std::string line = std::string(stamp) + " " + kind;
    if (!details.empty()) line += " " + details;
    // Flushed line by line so a run that dies still leaves its log behind.
    if (out_ && !streamFailed_) {
        *out_ << line << std::endl;
        streamFailed_ = !*out_;
    }
    if (retain_) lines_.push_back(std::move(line));
}

}  // namespace engine
