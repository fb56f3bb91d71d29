/*
 * Advances node timers and per-frame updates by the time step given to update. Each is a heap
 * object reached two ways: through a flat list in scheduling order that the tick walks, and
 * through a per-target record used for lookup, pausing and removal. Removal flags the object and
 * unlinks it from the record; purge deletes it once no update is on the stack, so callbacks can
 * change the schedule while the tick still holds plain pointers. Targets are not retained between
 * callbacks and must unschedule themselves before they die.
 */
#include "engine/scheduler/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/hole_list.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {

struct Scheduler::Timer {
    Node* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0;
    unsigned repeat = 0;
    double delay = 0;
    bool useDelay = false;
    double elapsed = 0;  // since the last run (or since scheduling)
    unsigned executed = 0;
    unsigned long long order = 0;
    unsigned long long addedAtTick = 0;
    bool removed = false;
    size_t index = 0;  // in timers_

    // With delay 0.5, interval 2 and repeat 1 the runs come at 0.5 and 2.5 seconds, since the
    // first run clears useDelay.
    double untilNextRun() const { return useDelay ? delay : interval; }
};

struct Scheduler::Update {
    Node* target = nullptr;
    unsigned long long addedAtTick = 0;
    bool removed = false;
    size_t index = 0;  // in updates_
};

Scheduler::Scheduler() = default;

// What was removed since the last purge still stands in timers_ and updates_
// (the removed lists only point at it), so each is deleted once, from there.
Scheduler::~Scheduler() {
    // Holes are null, and deleting null does nothing.
    for (Timer* t : timers_) delete t;
    for (Update* u : updates_) delete u;
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Node* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    // Removed timers are already unlinked here, so a key becomes free at once even while the old
    // object awaits purge.
    for (Timer* t : it->second.timers) {
        if (t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::setTargetPaused(const Node* target, bool paused) {
    if (paused) {
        // Creates the record if needed, so a pause is remembered for a target that has nothing
        // scheduled yet.
        targets_[target].paused = true;
        return;
    }
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    it->second.paused = false;
    forgetTargetIfEmpty(target);
}

void Scheduler::forgetTargetIfEmpty(const Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    const TargetState& state = it->second;
    if (state.timers.empty() && state.update == nullptr && !state.paused) targets_.erase(it);
}

// May erase the target's record, so iterators and references into it must not be used afterwards.
// The timer itself stays readable until purge.
void Scheduler::removeTimer(Timer* timer) {
    timer->removed = true;
    removedTimers_.push_back(timer);
    auto it = targets_.find(timer->target);
    if (it == targets_.end()) return;
    std::erase(it->second.timers, timer);
    forgetTargetIfEmpty(timer->target);
}

void Scheduler::removeUpdate(Update* update) {
    update->removed = true;
    removedUpdates_.push_back(update);
    auto it = targets_.find(update->target);
    if (it == targets_.end()) return;
    it->second.update = nullptr;
    forgetTargetIfEmpty(update->target);
}

void Scheduler::schedule(Callback callback, Node* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (target == nullptr || !callback) return;
    setTargetPaused(target, paused);
    if (Timer* existing = findTimer(key, target)) {
        // Still pending: keep the phase (and a one-shot's first expiry).
        existing->interval = std::max(0.0f, interval);
        existing->repeat = repeat;
        return;
    }
    auto* t = new Timer();
    t->target = target;
    t->key = key;
    t->callback = std::move(callback);
    t->interval = std::max(0.0f, interval);
    t->repeat = repeat;
    t->delay = std::max(0.0f, delay);
    t->useDelay = delay > 0;
    t->order = nextOrder_++;
    // update raises tick_ before it runs anything, so a timer added by a callback carries the
    // current tick and is skipped until the next one.
    t->addedAtTick = tick_;
    t->index = timers_.size();
    timers_.push_back(t);
    targets_[target].timers.push_back(t);
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    if (Timer* t = findTimer(key, target)) removeTimer(t);
    purge();
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) {
        // Flags the timers directly, because removeTimer would erase from the very list this loop
        // walks.
        for (Timer* t : it->second.timers) {
            t->removed = true;
            removedTimers_.push_back(t);
        }
        if (Update* u = it->second.update) {
            u->removed = true;
            removedUpdates_.push_back(u);
        }
        // Its pause goes with it.
        targets_.erase(it);
    }
    purge();
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    // Already false inside the callback of a timer's last run, which is unlinked before the call.
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    if (target == nullptr) return;
    setTargetPaused(target, paused);
    TargetState& state = targets_[target];
    if (state.update != nullptr) return;
    auto* u = new Update();
    u->target = target;
    u->addedAtTick = tick_;
    u->index = updates_.size();
    updates_.push_back(u);
    state.update = u;
}

void Scheduler::unscheduleUpdate(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.update != nullptr) removeUpdate(it->second.update);
    purge();
}

void Scheduler::pauseTarget(const Node* target) {
    setTargetPaused(target, true);
}

void Scheduler::resumeTarget(const Node* target) {
    setTargetPaused(target, false);
}

bool Scheduler::isTargetPaused(const Node* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void Scheduler::update(float dt) {
    if (paused_) return;
    ++tick_;
    // A count, not a flag, so an update nested in a callback cannot purge what the outer one still
    // walks.
    ++updating_;
    // Indexed, with the size read anew, because update(dt) may append to updates_ and move its
    // storage.
    for (size_t i = 0; i < updates_.size(); ++i) {
        Update* u = updates_[i];
        if (u == nullptr || u->removed || u->addedAtTick == tick_ || isTargetPaused(u->target)) {
            continue;
        }
        // Keeps the node alive if its own update drops the last other reference.
        RefPtr<Node> keep(u->target);
        u->target->update(dt);
    }
    runTimers(dt);
    --updating_;
    purge();
}

void Scheduler::runTimers(float dt) {
    struct Due {
        double at;  // seconds into this tick
        Timer* timer;
    };
    std::vector<Due> due;
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i];
        if (t == nullptr || t->removed || t->addedAtTick == tick_ || isTargetPaused(t->target)) {
            continue;
        }
        const double before = t->elapsed;
        t->elapsed += dt;
        if (t->elapsed + kTimeEpsilon >= t->untilNextRun()) {
            // With interval 0.5, 0.49 elapsed and a step of 0.05, the timer is due 0.01 into the
            // tick. The clamp serves timers already overdue, such as one paused by an earlier
            // callback after its time was counted.
            due.push_back({std::max(0.0, t->untilNextRun() - before), t});
        }
    }
    // Earlier due times first. Due times are compared in steps of 0.1 ms so
    // that times equal but for rounding keep the order of scheduling.
    auto bucket = [](double at) { return std::llround(at * 1e4); };
    // Comparing rounded integers gives the strict weak ordering std::sort needs; a "nearly equal"
    // test on doubles would not be transitive.
    auto earlier = [&bucket](const Due& a, const Due& b) {
        const long long ba = bucket(a.at), bb = bucket(b.at);
        if (ba != bb) return ba < bb;
        return a.timer->order < b.timer->order;
    };
    std::sort(due.begin(), due.end(), earlier);
    for (size_t i = 0; i < due.size(); ++i) {
        Timer* t = due[i].timer;
        // Checked again because a callback run earlier in this tick may have removed or paused
        // this one.
        if (t->removed || isTargetPaused(t->target)) continue;
        const double span = t->untilNextRun();
        const bool perTick = span <= 0;
        // Timers with a positive span receive that nominal span, not the frame time; zero-span
        // timers receive the time actually passed.
        const float passed = perTick ? static_cast<float>(t->elapsed) : static_cast<float>(span);
        // The remainder carries over, so late frames cause no drift. The clamp covers a run that
        // kTimeEpsilon let through slightly early.
        t->elapsed = perTick ? 0 : std::max(0.0, t->elapsed - span);
        t->useDelay = false;
        ++t->executed;
        // With repeat 0 the first run already makes executed 1 and removes the timer.
        if (t->repeat != kRepeatForever && t->executed > t->repeat) removeTimer(t);
        RefPtr<Node> keep(t->target);
        t->callback(passed);
        // A short interval may fall due again within this tick.
        if (!t->removed && t->interval > 0 && t->elapsed + kTimeEpsilon >= t->interval) {
            const Due again{due[i].at + t->interval, t};
            // Searches only behind the current entry, so the repeat takes its place among the runs
            // still to come.
            auto pos = std::upper_bound(due.begin() + static_cast<std::ptrdiff_t>(i) + 1, due.end(),
                                        again, earlier);
            due.insert(pos, again);
        }
    }
}

void Scheduler::purge() {
    if (updating_ > 0) return;
    // The lists are settled before anything is deleted: a callback's captures
    // may, as they go, reach this scheduler again.
    std::vector<Timer*> timers;
    timers.swap(removedTimers_);
    std::vector<Update*> updates;
    updates.swap(removedUpdates_);
    // Each index must still match its slot, so the holes are made before the lists can be
    // squeezed.
    for (Timer* t : timers) timers_[t->index] = nullptr;
    for (Update* u : updates) updates_[u->index] = nullptr;
    timerHoles_ += timers.size();
    updateHoles_ += updates.size();
    squeezeHolesWhenMost(timers_, timerHoles_);
    squeezeHolesWhenMost(updates_, updateHoles_);
    for (Timer* t : timers) delete t;
    for (Update* u : updates) delete u;
}

}  // namespace engine
