#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class GameSession;

// Keeps the books on looping sound effects in a game's event log:
//   - every "effect N play ... loop" is stopped ("effect N stop" or
//     "effects stop-all") before the next "scene" line, or before the log ends;
//   - the finger that went down last works the scene: by the time it lifts
//     or is cancelled, every loop started while a finger was down has
//     stopped, and a finger still down after it starts none that outlives
//     its own lift. A tool's work sound never outlives the touch that works
//     the tool, and a second finger takes the work over from the first: the
//     first one's lift need not stop it.
// The driver of the game tells the ledger when fingers go down and come up;
// everything else is read off the log.
class LoopLedger {
public:
    explicit LoopLedger(GameSession& game) : game_(game) {}

    // A finger that goes down again without having lifted stays down from
    // its first press on. One that goes down while others are takes their
    // work over: its books start at the first of their presses.
    void fingerDown(int finger);
    // Checks the loops started since the finger's books start, unless the
    // working finger is another one and still down. No-op for a finger that
    // is not down.
    void fingerLifted(int finger);
    void allFingersLifted();
    bool isDown(int finger) const { return downSince_.count(finger) != 0; }

    // The faults found so far, with those of the whole log (scene changes and
    // the end of the run) added; one readable line each.
    std::vector<std::string> faults() const;

private:
    GameSession& game_;
    std::map<int, size_t> downSince_;  // finger -> log line index at its press
    std::optional<int> working_;       // the finger that went down last, until it lifts
    std::vector<std::string> fingerFaults_;
};
