#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// The run's event log: one line per event, "T KIND DETAILS", T being the
// simulated time since launch in seconds with three decimals. Lines are kept in
// memory (for tests) and written to an optional stream as they come.
class EventLog {
public:
    explicit EventLog(std::function<double()> clock = {}) : clock_(std::move(clock)) {}

    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    void setStream(std::ostream* out) { out_ = out; }
    // Appends "T kind details" (details may be empty).
    void add(const std::string& kind, const std::string& details);

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::function<double()> clock_;
    std::ostream* out_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace engine
