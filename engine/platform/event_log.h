#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// The run's event log: one line per event, "T KIND DETAILS", T being the
// simulated time since launch in seconds with three decimals. Lines are
// written to an optional stream as they come and, unless retention is switched
// off, kept in memory for callers that read them back (the tests); a host that
// only streams them switches it off so a long game does not grow without end.
class EventLog {
public:
    explicit EventLog(std::function<double()> clock = {}) : clock_(std::move(clock)) {}

    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    void setStream(std::ostream* out) { out_ = out; }
    // The recording backends keep their records (effects played, Java calls)
    // along with the lines, for the same callers.
    void setRetainLines(bool retain) { retain_ = retain; }
    bool retainsLines() const { return retain_; }
    // A write to the stream failed (a full disk, a closed pipe); nothing more
    // is written to it, and the host reports the log as incomplete.
    bool streamFailed() const { return streamFailed_; }
    // Appends "T kind details" (details may be empty).
    void add(const std::string& kind, const std::string& details);

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::function<double()> clock_;
    std::ostream* out_ = nullptr;
    bool retain_ = true;
    bool streamFailed_ = false;
    std::vector<std::string> lines_;
};

}  // namespace engine
