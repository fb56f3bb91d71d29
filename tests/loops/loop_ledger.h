#pragma once

#include <map>
#include <string>
#include <vector>

class GameSession;

// Keeps the books on looping sound effects in a game's event log:
//   - every "effect N play ... loop" is stopped ("effect N stop" or
//     "effects stop-all") before the next "scene" line, or before the log ends;
//   - a loop that starts while a finger is down is stopped by the time that
//     finger lifts or is cancelled: a tool's work sound never outlives the
//     touch that made it.
// The driver of the game tells the ledger when fingers go down and come up;
// everything else is read off the log.
class LoopLedger {
public:
    explicit LoopLedger(GameSession& game) : game_(game) {}

    // A finger that goes down again without having lifted stays down from
    // its first press on.
    void fingerDown(int finger);
    // Checks the loops started since the finger went down. No-op for a
    // finger that is not down.
    void fingerLifted(int finger);
    void allFingersLifted();
    bool isDown(int finger) const { return downSince_.count(finger) != 0; }

    // The faults found so far, with those of the whole log (scene changes and
    // the end of the run) added; one readable line each.
    std::vector<std::string> faults() const;

private:
    GameSession& game_;
    std::map<int, size_t> downSince_;  // finger -> log line index at its press
    std::vector<std::string> fingerFaults_;
};
