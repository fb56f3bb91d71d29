#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class Scene;
class Renderer;

// A node of the scene graph. A parent retains its children; everyone else holds
// plain pointers that must not be used once the node has left the tree.
//
// Local transform (node to parent):
//   translate(position) * rotate(rotation, clockwise) * scale(scaleX, scaleY)
//   * translate(-anchorPoint * contentSize)
// Nodes that ignore the anchor for their position (layers, scenes) are placed
// by their bottom-left corner and still scale and rotate about the anchor:
//   translate(position + anchorPoint * contentSize) * rotate * scale
//   * translate(-anchorPoint * contentSize)
// Children are drawn and hit-tested in order of their local z-order; equal
// z-orders keep the order in which the children were added. Re-sorting is lazy.
class Node : public Ref {
public:
    Node() = default;
    static Node* create();
    bool init() { return true; }
    ~Node() override;

    // --- geometry -----------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    // Normalised anchor: (0,0) bottom left, (1,1) top right.
    virtual void setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }

    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // The x scale; meaningful as "the" scale when both axes agree.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // When set, the position places the bottom-left corner (see above).
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    // Degrees, clockwise; stored exactly as given (never normalised).
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    // --- appearance ---------------------------------------------------------
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Opacity is an exact byte; scenes use 253, 254 and 255 as state.
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- tree ---------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getParent() const { return parent_; }
    // Children in drawing order (sorted by z, ties in insertion order).
    const std::vector<Node*>& getChildren();
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    // Removing with clean-up also stops the node's actions and timers (and
    // those of its descendants); without clean-up they survive for re-adding.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // Same as setLocalZOrder; the parent re-sorts lazily.
    void reorderChild(Node* child, int localZOrder) { child->setLocalZOrder(localZOrder); }

    // The scene this node is attached to, or null.
    Scene* getScene();
    // Whether the node is part of the running scene graph (between onEnter
    // and onExit).
    bool isRunning() const { return running_; }

    // Run-time type tests.
    virtual bool isLayer() const { return false; }
    virtual bool isScene() const { return false; }

    // --- transforms ---------------------------------------------------------
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    // Through the whole ancestor chain up to the root (scene or transition).
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Converts a touch's GL location into this node's space.
    Vec2 convertTouchToNodeSpace(const class Touch* touch) const;
    // The content rectangle in the parent's space: the axis-aligned box of the
    // transformed rectangle (0, 0, contentSize), rotation included.
    Rect getBoundingBox() const;

    // --- actions ------------------------------------------------------------
    // Starts the action on this node at once (start values are captured now);
    // it advances from the next update. Returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    // Running actions on this node; a node is idle when this is 0.
    size_t getNumberOfRunningActions() const;

    // --- timers -------------------------------------------------------------
    // Callbacks are keyed by (node, key). A one-shot that is still pending
    // keeps its first expiry when scheduled again; a repeating callback that
    // already repeats keeps its phase (only its interval changes); one that
    // was unscheduled starts anew. Delay 0 fires at the next tick. Timers of a
    // node that is not running wait until it enters.
    using TimerCallback = std::function<void(float dt)>;
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    // repeat: number of extra runs after the first (kRepeatForever for endless).
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();
    virtual void update(float /*dt*/) {}

    // Pauses or resumes this node's timers and actions. Leaving the scene
    // pauses, entering resumes.
    void pause();
    void resume();
    bool isPaused() const { return paused_ || !running_; }

    static constexpr unsigned kRepeatForever = 0xfffffffe;

    // --- life cycle ---------------------------------------------------------
    // Called by the tree when the node joins (leaves) the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its descendants.
    virtual void cleanup();

    // --- drawing ------------------------------------------------------------
    // Draws this node and its children (in z order) with the renderer;
    // invisible nodes draw nothing, children included.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform,
                       uint8_t parentOpacity);
    // Draws this node's own content; nothing for a plain node.
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*world*/,
                      uint8_t /*opacity*/) {}

    // Counter of insertion into the parent, for stable ordering among equal z;
    // each addChild gives a new, larger one.
    unsigned getOrderOfArrival() const { return orderOfArrival_; }

protected:
    void sortChildrenIfNeeded();

private:
    void detachChild(Node* child, bool cleanup);
    void insertChild(Node* child, int localZOrder);

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    std::string name_;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained
    unsigned nextOrderOfArrival_ = 0;
    bool childrenNeedSort_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool transitionFinished_ = false;
    bool ignoreAnchorForPosition_ = false;
    bool hasTimers_ = false;  // the scheduler may know this node
};

}  // namespace engine
