/*
 * Runs the scene tree: ownership of children, life cycle, transforms, timers, actions and drawing.
 * A parent holds one reference to each child, while parent_ is a plain back pointer. Adding to a
 * running node enters the child at once; removal runs the exit calls, then the optional cleanup,
 * and only then drops the reference. Timers and actions live in the Director's scheduler and
 * action manager, keyed by node, and onEnter and onExit resume and pause them.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/touch.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

namespace {

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}
ActionManager& actionManager() {
    return *Director::getInstance()->getActionManager();
}

// Children kept alive while the tree calls out to them: a callback may remove
// any of them.
std::vector<RefPtr<Node>> retainedCopy(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::~Node() {
    // A child that someone else retains outlives this node, so its parent_ must be cleared before
    // the release.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    // Timers hold plain pointers: a node destroyed without clean-up must not
    // leave any behind. (While the engine is torn down its scheduler may be
    // gone already, and with it the timers.)
    if (hasTimers_ && Director::hasInstance()) {
        if (Scheduler* timers = Director::getInstance()->getScheduler()) {
            timers->unscheduleAllForTarget(this);
        }
    }
    // Listeners hold the node's address only: left behind, they would serve a
    // later node that happens to get the same address.
    if (Director::hasInstance()) {
        if (EventDispatcher* events = Director::getInstance()->getEventDispatcher()) {
            events->removeEventListenersForTarget(this);
        }
    }
}

// --- tree --------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (child == nullptr) return;
    addChild(child, child->localZOrder_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The tag is set before the child enters, but only on a child that can
    // be added.
    if (child != nullptr && child->parent_ == nullptr && child != this) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr) {
        engineLog("addChild: null child ignored");
        return;
    }
    if (child->parent_ != nullptr || child == this) {
        engineLog("addChild: the node already has a parent; ignored");
        return;
    }
    insertChild(child, localZOrder);
    if (running_) {
        child->onEnter();
        // A child added before the transition has finished gets this call later, from the parent's
        // own onEnterTransitionDidFinish.
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival_++;
    children_.push_back(child);
    childrenNeedSort_ = true;
}

const std::vector<Node*>& Node::getChildren() {
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() {
    if (!childrenNeedSort_) return;
    // std::sort does not keep equal elements in order; the arrival number breaks ties, so siblings
    // of equal z-order stay in the order they were added.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenNeedSort_ = false;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        // The list is searched as it stands, sorted or not, so among children with the same tag
        // the one found may change after a sort.
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit callbacks and cleanup may drop the last other reference; this one keeps the child
    // valid to the end of the function.
    RefPtr<Node> keep(child);
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The callbacks above may already have taken the child out.
    auto it = std::find(children_.begin(), children_.end(), child);
    // A child already taken out has had its reference released as well; going on would release it
    // twice.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // With the member list emptied first, a removal made from a callback finds nothing in
    // children_ and cannot release a child a second time.
    children.swap(children_);
    for (Node* child : children) {
        if (running_ && child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
    // The releases wait until every child has been through exit and cleanup, so siblings stay
    // alive while callbacks run.
    for (Node* child : children) child->release();
}

void Node::setLocalZOrder(int z) {
    if (localZOrder_ == z) return;
    localZOrder_ = z;
    // This only marks the list; sorting waits for the next getChildren or visit, so many changes
    // cost one sort.
    if (parent_ != nullptr) parent_->childrenNeedSort_ = true;
}

Scene* Node::getScene() {
    Node* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->isScene() ? static_cast<Scene*>(root) : nullptr;
}

// --- transforms --------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchorInPoints{anchorPoint_.x * contentSize_.width,
                              anchorPoint_.y * contentSize_.height};
    const Vec2 origin = ignoreAnchorForPosition_ ? position_ + anchorInPoints : position_;
    // Read from right to left: the anchor moves to the origin, then come scaling, rotation and the
    // move into place, so the anchor is the fixed point. Unscaled and unrotated, with size 100 x
    // 50, anchor (0.5, 0.5) and position (200, 100), the corner (0, 0) lands at (150, 75), or at
    // (200, 100) when the anchor is ignored for position.
    return AffineTransform::translation(origin.x, origin.y) *
           AffineTransform::rotationClockwise(rotation_) *
           AffineTransform::scaling(scaleX_, scaleY_) *
           AffineTransform::translation(-anchorInPoints.x, -anchorInPoints.y);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    // The box is in the parent's coordinates and covers this node's content size only, not its
    // children.
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- actions -----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        engineLog("runAction: null action ignored");
        return nullptr;
    }
    // The pause state is handed over at once, because pause and resume reach the manager only when
    // they are called.
    actionManager().addAction(action, this, isPaused());
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    actionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

// --- timers ------------------------------------------------------------------

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The other timer methods skip the scheduler while hasTimers_ is false, so whatever adds a
    // timer must set it. unschedule leaves it set, as other timers may remain;
    // unscheduleAllCallbacks clears it.
    hasTimers_ = true;
    scheduler().schedule(std::move(callback), this, key, interval, repeat, delay, isPaused());
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

void Node::unschedule(const std::string& key) {
    if (hasTimers_) scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return hasTimers_ && scheduler().isScheduled(key, this);
}

void Node::scheduleUpdate() {
    hasTimers_ = true;
    scheduler().scheduleUpdate(this, isPaused());
}

void Node::unscheduleUpdate() {
    if (hasTimers_) scheduler().unscheduleUpdate(this);
}

void Node::unscheduleAllCallbacks() {
    if (!hasTimers_) return;
    scheduler().unscheduleAllForTarget(this);
    hasTimers_ = false;
}

void Node::pause() {
    paused_ = true;
    if (hasTimers_) scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    if (!running_) return;  // a node outside the running scene stays paused
    if (hasTimers_) scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// --- life cycle --------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    for (const RefPtr<Node>& child : retainedCopy(children_)) {
        // An earlier callback may have removed this child or entered it already, so both are
        // checked again just before the call.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    // resume acts on timers and actions only once running_ is set. It comes after the children, so
    // theirs resume before their parent's, and it also undoes a pause made by hand before
    // entering.
    resume();
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (const RefPtr<Node>& child : retainedCopy(children_)) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : retainedCopy(children_)) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    pause();
    running_ = false;
    transitionFinished_ = false;
    for (const RefPtr<Node>& child : retainedCopy(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Ends actions, timers and listeners for the whole subtree without detaching anything. A node
// removed without it keeps its actions and timers, paused by onExit, and takes them up again when
// it next enters.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (EventDispatcher* events = Director::getInstance()->getEventDispatcher()) {
        events->removeEventListenersForTarget(this);
    }
    for (const RefPtr<Node>& child : retainedCopy(children_)) child->cleanup();
}

// --- drawing -----------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform,
                 uint8_t parentOpacity) {
    if (!visible_) return;
    sortChildrenIfNeeded();
    const AffineTransform world = parentTransform * nodeToParentTransform();
    // Opacity multiplies down the tree and the division rounds down: 128 under a parent shown at
    // 128 gives 128 x 128 / 255 = 64.
    const auto shown = static_cast<uint8_t>(static_cast<unsigned>(parentOpacity) * opacity_ / 255);
    // Children below zero are drawn under this node's own content.
    size_t i = 0;
    // The list is sorted, so negative z-orders come first and one index serves both loops: with
    // z-orders -1, 0 and 2, the first child is drawn before this node and the other two after it.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, world, shown);
    }
    draw(renderer, world, shown);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world, shown);
}

}  // namespace engine
