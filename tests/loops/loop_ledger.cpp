/*
 * Replays the game's text log through a book of playing loops, keyed by effect id, and turns the
 * ones that play too long into readable faults. Each log line is parsed into at most one event,
 * and a span of lines is folded into the loops still open at its end. A finger's lift checks the
 * span since its press and stores what it finds; the closing report replays the whole log and adds
 * the loops that outlast a scene or the run.
 */
#include "loop_ledger.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "support/game_fixture.h"

namespace {

// One event log line that matters to the books.
struct LoopEvent {
    enum class Kind { LoopStarted, Stopped, AllStopped, SceneChanged } kind;
    unsigned id = 0;
    std::string file;  // the loop's sound, or the scene's name
};

// A line is a time, a space and the event: `1.250 effect 7 play "a.mp3" loop` starts loop 7. Lines
// of any other shape, a play without the loop ending among them, give nothing and stay out of the
// books.
std::optional<LoopEvent> loopEventOf(const std::string& line) {
    const size_t space = line.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const std::string event = line.substr(space + 1);
    if (event == "effects stop-all") return LoopEvent{LoopEvent::Kind::AllStopped, 0, ""};
    if (event.rfind("scene ", 0) == 0) {
        return LoopEvent{LoopEvent::Kind::SceneChanged, 0, event.substr(6)};
    }
    unsigned id = 0;
    int consumed = 0;
    // %n does not count in sscanf's result, so 1 means the id was read. For "effect 12 stop"
    // consumed is 10, and the rest is "stop".
    if (std::sscanf(event.c_str(), "effect %u %n", &id, &consumed) != 1) return std::nullopt;
    const std::string rest = event.substr(static_cast<size_t>(consumed));
    if (rest == "stop") return LoopEvent{LoopEvent::Kind::Stopped, id, ""};
    const std::string loopEnd = "\" loop";
    // The length test keeps the two ends from overlapping and the subtraction below from wrapping.
    // For `play "a.mp3" loop`, 17 characters, the name is 17 - 6 - 6 = 5 long.
    if (rest.rfind("play \"", 0) == 0 && rest.size() > 6 + loopEnd.size() &&
        rest.compare(rest.size() - loopEnd.size(), loopEnd.size(), loopEnd) == 0) {
        return LoopEvent{LoopEvent::Kind::LoopStarted, id,
                         rest.substr(6, rest.size() - 6 - loopEnd.size())};
    }
    return std::nullopt;
}

std::string timeOf(const std::string& line) {
    return line.substr(0, line.find(' '));
}

struct PlayingLoop {
    std::string file;
    // Index into the log, from which describe() takes the start time.
    size_t line;
};

// Plays the lines [from, to) through the books: the loops still playing at
// `to` among those started in the span. `atScene` is called for the loops
// playing when a scene line comes; the books are cleared there.
template <class AtScene>
std::map<unsigned, PlayingLoop> playThrough(const std::vector<std::string>& lines, size_t from,
                                            size_t to, AtScene atScene) {
    std::map<unsigned, PlayingLoop> playing;
    for (size_t i = from; i < to && i < lines.size(); ++i) {
        const std::optional<LoopEvent> event = loopEventOf(lines[i]);
        if (!event) continue;
        switch (event->kind) {
            case LoopEvent::Kind::LoopStarted:
                playing[event->id] = {event->file, i};
                break;
            case LoopEvent::Kind::Stopped:
                // Erasing an unknown id does nothing, as for the stop of a one-shot sound or of a
                // loop started before the span.
                playing.erase(event->id);
                break;
            case LoopEvent::Kind::AllStopped:
                playing.clear();
                break;
            case LoopEvent::Kind::SceneChanged:
                // Called before the books are cleared, so a loop is reported at the first scene
                // line it meets and not again at later ones.
                atScene(playing, i);
                playing.clear();
                break;
        }
    }
    return playing;
}

std::string describe(unsigned id, const PlayingLoop& loop, const std::vector<std::string>& lines) {
    return "effect " + std::to_string(id) + " \"" + loop.file + "\" looping since " +
           timeOf(lines[loop.line]);
}

}  // namespace

void LoopLedger::fingerDown(int finger) {
    size_t from = game_.logLines().size();
    for (const auto& [other, since] : downSince_) from = std::min(from, since);
    // emplace leaves an existing entry alone, so a repeated press keeps the earlier start.
    downSince_.emplace(finger, from);
    working_ = finger;
}

void LoopLedger::fingerLifted(int finger) {
    auto down = downSince_.find(finger);
    if (down == downSince_.end()) return;
    const std::vector<std::string>& lines = game_.logLines();
    const size_t from = down->second;
    // Erased before the early return below, so the finger counts as up whether or not its loops
    // are checked. The start was copied first because this invalidates the iterator.
    downSince_.erase(down);
    if (working_ == finger) {
        working_.reset();
    } else if (working_) {
        return;  // the working finger still has the work
    }
    const auto playing = playThrough(lines, from, lines.size(), [](auto&, size_t) {});
    const std::string liftedAt = lines.empty() ? "0.000" : timeOf(lines.back());
    for (const auto& [id, loop] : playing) {
        fingerFaults_.push_back(describe(id, loop, lines) + ", started while finger " +
                                std::to_string(finger) + " was down, still plays after it lifted" +
                                " (last log line at " + liftedAt + ")");
    }
}

// Each lift erases its own entry, so the first one is looked up afresh until the map is empty.
void LoopLedger::allFingersLifted() {
    while (!downSince_.empty()) fingerLifted(downSince_.begin()->first);
}

std::vector<std::string> LoopLedger::faults() const {
    // Works on a copy, so asking twice does not list the scene faults twice.
    std::vector<std::string> all = fingerFaults_;
    const std::vector<std::string>& lines = game_.logLines();
    const auto atScene = [&](const std::map<unsigned, PlayingLoop>& playing, size_t sceneLine) {
        for (const auto& [id, loop] : playing) {
            all.push_back(describe(id, loop, lines) + ", still plays when \"" + lines[sceneLine] +
                          "\" comes");
        }
    };
    for (const auto& [id, loop] : playThrough(lines, 0, lines.size(), atScene)) {
        all.push_back(describe(id, loop, lines) + ", still plays at the end of the run");
    }
    return all;
}
