#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Per-node timers keyed by (node, key), and per-frame updates.
//
// Rules: scheduling a one-shot that is still pending keeps its first expiry;
// scheduling a repeating callback that already repeats keeps its phase and
// only changes its interval (and repeat count); a callback that was
// unscheduled starts anew. A delay of 0 fires at the next tick. Callbacks
// that fall due in the same tick fire in the order they were scheduled.
// Paused targets do not count time.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xfffffffe;

    Scheduler();
    ~Scheduler();

    // repeat = number of runs after the first; kRepeatForever for endless.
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
    std::vector<Timer*> timers_;
    std::vector<Update*> updates_;
    std::vector<const Node*> pausedTargets_;
    unsigned long long nextOrder_ = 0;
    bool paused_ = false;
};

}  // namespace engine
