/*
 * Steps the actions of many nodes while the stepped code may add, remove and pause actions. Each
 * target has one Entry, reached by node through byTarget_ and in stepping order through targets_.
 * Removing an action empties its slot and lists the entry in toCompact_; compact then drops empty
 * slots, unlinks entries without actions and releases their targets. While updating_ is above zero
 * compact does nothing, so the loop in update can rely on its indices.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/base/hole_list.h"
#include "engine/base/ref.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"

namespace engine {

struct ActionManager::Entry {
    struct Slot {
        Action* action;                    // retained; null once removed
        unsigned long long addedAtUpdate;  // not stepped in the update that added it
    };
    Node* target = nullptr;  // retained
    std::vector<Slot> actions;
    bool paused = false;
    // Lets compact clear the entry's place without a search, so whatever moves entries within
    // targets_ has to keep this in step.
    size_t index = 0;                 // in targets_
    bool awaitingCompaction = false;  // listed in toCompact_

    // Emptied slots stay in the vector until compaction, so its size may be more than the number
    // of running actions.
    size_t running() const {
        return static_cast<size_t>(std::count_if(
            actions.begin(), actions.end(), [](const Slot& s) { return s.action != nullptr; }));
    }
};

ActionManager::~ActionManager() {
    std::vector<Entry*> entries;
    // The members are emptied before the first release: a node destroyed below may call back into
    // the manager and must find no entry that is being deleted.
    entries.swap(targets_);
    holes_ = 0;
    byTarget_.clear();
    toCompact_.clear();
    for (Entry* e : entries) {
        if (e == nullptr) continue;
        for (Entry::Slot& s : e->actions) {
            if (s.action != nullptr) s.action->release();
        }
        e->target->release();
        delete e;
    }
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) return;
    Entry* entry = find(target);
    if (entry == nullptr) {
        entry = new Entry();
        entry->target = target;
        entry->index = targets_.size();
        target->retain();
        targets_.push_back(entry);
        byTarget_[target] = entry;
    }
    // The node knows whether it is paused; its word wins.
    entry->paused = paused;
    for (const Entry::Slot& s : entry->actions) {
        if (s.action == action) {
            // Stepping one action twice per frame would run it at double speed.
            engineLog("runAction: the action is already running on this node; ignored");
            return;
        }
    }
    action->retain();
    // An action added after update 7 carries 7 and is stepped in update 8; one added during update
    // 8 carries 8 and waits for update 9.
    entry->actions.push_back({action, updateCount_});
    // Starting comes last because it may call back into the manager, which then finds the slot
    // filled and the reference held.
    action->startWithTarget(target);
}

void ActionManager::markForCompaction(Entry* entry) {
    // compact deletes entries as it walks the list, so an entry listed twice would be touched
    // again after its deletion.
    if (entry->awaitingCompaction) return;
    entry->awaitingCompaction = true;
    toCompact_.push_back(entry);
}

// Needs a filled slot, and the caller runs compact afterwards. The slot is emptied before the
// action is detached and released, so a callback from either no longer finds the action; the slot
// itself stays to keep the indices valid.
void ActionManager::detach(Entry* entry, size_t index) {
    Action* action = entry->actions[index].action;
    entry->actions[index].action = nullptr;
    markForCompaction(entry);
    action->detachFromTarget();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) return;
    Entry* owner = find(action->getOriginalTarget());
    // When the original target has no entry, the search falls back to all entries.
    std::vector<Entry*> candidates = owner != nullptr ? std::vector<Entry*>{owner} : targets_;
    for (Entry* e : candidates) {
        if (e == nullptr) continue;
        for (size_t i = 0; i < e->actions.size(); ++i) {
            if (e->actions[i].action == action) {
                detach(e, i);
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (e == nullptr) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].action != nullptr) detach(e, i);
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (e == nullptr) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].action != nullptr && e->actions[i].action->getTag() == tag) {
            detach(e, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (e == nullptr) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].action != nullptr && e->actions[i].action->getTag() == tag) detach(e, i);
    }
    compact();
}

// Returns the earliest match in run order, or null. The caller gets no reference of its own.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* e = find(target);
    if (e == nullptr) return nullptr;
    for (const Entry::Slot& s : e->actions) {
        if (s.action != nullptr && s.action->getTag() == tag) return s.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* e = find(target);
    return e == nullptr ? 0 : e->running();
}

// Does nothing for a node without an entry; addAction sets the pause state when such a node gets
// its first action.
void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

void ActionManager::pauseAll() {
    globallyPaused_ = true;
}

void ActionManager::resumeAll() {
    globallyPaused_ = false;
}

void ActionManager::update(float dt) {
    if (globallyPaused_) return;
    ++updateCount_;
    // A counter rather than a flag, so an update called from inside another one does not compact
    // under the outer loop.
    ++updating_;
    // Entries and slots are only appended while updating (removals leave
    // holes), so indices stay valid however the callbacks change things.
    for (size_t t = 0; t < targets_.size(); ++t) {
        Entry* entry = targets_[t];
        if (entry == nullptr || entry->paused) continue;
        RefPtr<Node> keepTarget(entry->target);
        // The pause flag is read again before each action: one that pauses its own node holds back
        // those after it in the same update.
        for (size_t i = 0; i < entry->actions.size() && !entry->paused; ++i) {
            // The slot is copied because a step that runs another action can grow the vector and
            // move its slots.
            const Entry::Slot slot = entry->actions[i];
            if (slot.action == nullptr || slot.addedAtUpdate == updateCount_) continue;
            RefPtr<Action> keepAction(slot.action);
            slot.action->step(dt);
            // A step that removed its own action has already emptied the slot and given up the
            // manager's reference; without this comparison it would be released twice.
            if (entry->actions[i].action == slot.action && slot.action->isDone()) {
                entry->actions[i].action = nullptr;
                markForCompaction(entry);
                slot.action->stop();
                slot.action->release();
            }
        }
    }
    --updating_;
    compact();
}

void ActionManager::compact() {
    if (updating_ > 0) return;
    // Entries are unlinked before their targets are released: a release may
    // destroy a node whose clean-up calls back into this manager.
    std::vector<Entry*> entries;
    entries.swap(toCompact_);
    std::vector<Node*> released;
    for (Entry* e : entries) {
        e->awaitingCompaction = false;
        // The remaining slots keep their relative order, so actions are still stepped in the order
        // they were run.
        std::erase_if(e->actions, [](const Entry::Slot& s) { return s.action == nullptr; });
        if (!e->actions.empty()) continue;
        released.push_back(e->target);
        byTarget_.erase(e->target);
        targets_[e->index] = nullptr;
        ++holes_;
        delete e;
    }
    squeezeHolesWhenMost(targets_, holes_);
    // No list refers to these nodes' deleted entries any more, so clean-up set off by a release
    // may add or remove actions, or compact again.
    for (Node* n : released) n->release();
}

}  // namespace engine
