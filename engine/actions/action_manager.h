#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame. Several actions on one node are
// stepped in the order they were run; actions added during an update are
// first stepped at the next one. Actions may stop or run actions and remove
// nodes (their own target included) from inside callbacks: targets and
// actions are retained while they are stepped. A target is retained while it
// has actions; a completed action is removed right after its last step.
class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void pauseAll();
    void resumeAll();

    void update(float dt);

private:
    struct Entry;
    // In order of first use, stable. A target whose last action went leaves
    // a hole (null) here; the holes are squeezed out once they are the
    // majority, so removing a target costs the same however many others run.
    std::vector<Entry*> targets_;
    size_t holes_ = 0;
    std::unordered_map<const Node*, Entry*> byTarget_;
    // Entries that lost an action since the last compaction, each once.
    std::vector<Entry*> toCompact_;
    Entry* find(const Node* target) const;
    void detach(Entry* entry, size_t index);
    void markForCompaction(Entry* entry);
    // Drops the removed actions of the entries listed in toCompact_ and the
    // entries left without actions (not while updating: indices must stay
    // valid then).
    void compact();

    bool globallyPaused_ = false;
    int updating_ = 0;
    unsigned long long updateCount_ = 0;
};

}  // namespace engine
