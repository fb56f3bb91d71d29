#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Per-node timers keyed by (node, key), and per-frame updates.
//
// Rules: scheduling a one-shot that is still pending keeps its first expiry;
// scheduling a repeating callback that already repeats keeps its phase and
// only changes its interval (and repeat count); a callback that was
// unscheduled starts anew. A delay of 0 fires at the next tick. Callbacks
// that fall due within one tick fire in order of their due time, equal due
// times in the order they were scheduled. Paused targets do not count time.
//
// Time is accumulated in double precision and a callback is due within
// kTimeEpsilon of its time, so a 1.0 s timer at 60 fps fires on exactly the
// 60th tick. Callbacks may schedule and unschedule anything while the
// scheduler runs them; callbacks added during a tick first count time at the
// next tick. A one-shot (or the last run of a repeat) is unscheduled before
// its callback runs, so it may schedule itself again. Targets are retained
// while their callbacks run; a node unschedules everything when destroyed.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xfffffffe;
    static constexpr double kTimeEpsilon = 1e-6;

    Scheduler();
    ~Scheduler();

    // repeat = number of runs after the first; kRepeatForever for endless.
    // The first run comes after `delay` when it is positive, else after
    // `interval`. `paused` is the target's pause state (nodes pass whether
    // they are running and not paused).
    void schedule(Callback callback, Node* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const std::string& key, const Node* target);
    void unscheduleAllForTarget(const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;

    // Per-frame update of a node (calls node->update(dt)).
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(const Node* target);

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // Pauses or resumes everything (the life-cycle pause).
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    // One tick: per-frame updates first, then timers that fall due.
    void update(float dt);

private:
    struct Timer;
    struct Update;
    // What one target has: its live timers, its per-frame update, its pause.
    struct TargetState {
        std::vector<Timer*> timers;
        Update* update = nullptr;
        bool paused = false;
    };
    Timer* findTimer(const std::string& key, const Node* target) const;
    void setTargetPaused(const Node* target, bool paused);
    // Flags a timer or update removed and unlinks it from its target (the
    // object itself goes at the next purge, never while the scheduler runs).
    void removeTimer(Timer* timer);
    void removeUpdate(Update* update);
    void forgetTargetIfEmpty(const Node* target);
    void runTimers(float dt);
    void purge();

    // In order of scheduling; what was removed leaves a hole (null) until the
    // holes are the majority, so taking a target's timers away costs the same
    // however many others there are.
    std::vector<Timer*> timers_;
    std::vector<Update*> updates_;
    size_t timerHoles_ = 0;
    size_t updateHoles_ = 0;
    // Removed since the last purge, to be deleted there.
    std::vector<Timer*> removedTimers_;
    std::vector<Update*> removedUpdates_;
    std::unordered_map<const Node*, TargetState> targets_;
    unsigned long long nextOrder_ = 0;
    unsigned long long tick_ = 0;
    int updating_ = 0;
    bool paused_ = false;
};

}  // namespace engine
