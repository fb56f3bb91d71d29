#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame. Several actions on one node are
// stepped in the order they were run. Actions may stop or run actions and
// remove nodes (their own target included) from inside callbacks: targets and
// actions are retained while they are stepped.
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
    std::vector<Entry*> targets_;  // in order of first use, stable
    Entry* find(const Node* target) const;
    bool globallyPaused_ = false;
};

}  // namespace engine
