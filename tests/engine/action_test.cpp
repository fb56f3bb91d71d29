/*
 * Runs actions on nodes of a live scene and checks, frame by frame, when they take effect and
 * where they leave the node. A test hands an action to runAction, advances the clock with step and
 * reads the node back; 60 steps make a second, so 0.5 s is 30 frames. The node has to be in the
 * running scene, or its actions stand still. PictureChange covers an action that starts another on
 * its own target, while StepRecorder and ActionOrderTest share one list of tags that shows the
 * order in which nodes are stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

// A running scene with one node in it; one step is one 1/60 s frame.
class ActionTest : public GameFixture {
protected:
    void SetUp() override {
        startEngine();  // before making nodes: starting drains the autorelease pool
        runScene(Scene::create());
        node_ = Node::create();
        runningScene()->addChild(node_);
    }
    // Borrowed: the scene keeps the node alive once it is added as a child.
    Node* node_ = nullptr;
};

// The frame count is the duration times 60, rounded up: 2.67 s is 160.2 frames, so frame 160 falls
// short and frame 161 lands on 120. The end is compared exactly, so the last step must give the
// target value itself.
TEST_F(ActionTest, IntervalReachesItsEndExactlyItsDurationAfterItRan) {
    struct Case {
        float duration;
        int frames;
    } cases[] = {{0.5f, 30}, {1.0f, 60}, {0.2f, 12}, {2.67f, 161}, {1.0f / 60, 1}};
    for (const Case& c : cases) {
        node_->setPosition(0, 0);
        node_->runAction(MoveTo::create(c.duration, {120, 0}));
        step(c.frames - 1);
        EXPECT_LT(node_->getPositionX(), 120) << c.duration;
        EXPECT_EQ(node_->getNumberOfRunningActions(), 1u) << c.duration;
        step(1);
        EXPECT_EQ(node_->getPositionX(), 120) << c.duration;
        EXPECT_EQ(node_->getNumberOfRunningActions(), 0u) << c.duration;
    }
}

// One frame of a 60-frame move from 0 to 60 gives 1. With the start read at the first update it
// would be 30, and the result 30.5.
TEST_F(ActionTest, StartValuesAreCapturedWhenTheActionIsRun) {
    node_->setPosition(0, 0);
    node_->runAction(MoveTo::create(1.0f, {60, 0}));
    node_->setPosition(30, 0);  // after the run: the move still starts from 0
    step(1);
    EXPECT_NEAR(node_->getPositionX(), 1.0f, 1e-4);
}

TEST_F(ActionTest, RunningActionCountsFromTheRunUntilTheStepThatCompletesIt) {
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    node_->runAction(Show::create());
    node_->runAction(DelayTime::create(0.1f));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 2u) << "busy before any update";
    step(1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u) << "the instant one is done";
    step(5);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// The sequence lasts 0 s, yet runAction itself calls nothing; a single update then goes through
// all five steps in order.
TEST_F(ActionTest, ZeroLengthStepsApplyAtTheNextUpdateAndTakeNoFrameInASequence) {
    std::vector<std::string> calls;
    node_->runAction(
        Sequence::create(CallFunc::create([&] { calls.push_back("a"); }), DelayTime::create(0),
                         CallFunc::create([&] { calls.push_back("b"); }), MoveTo::create(0, {5, 5}),
                         CallFunc::create([&] { calls.push_back("c"); })));
    EXPECT_TRUE(calls.empty());
    step(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node_->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// MoveTo must read its start when its turn comes, after Place has acted; read at runAction it
// would be 1000. Place uses no time, so the first frame already moves by 30 / 30 = 1 and the end
// comes at frame 1 + 28 + 1 = 30.
TEST_F(ActionTest, ParkThenMoveStartsFromTheParkedPointAndEndsDurationLater) {
    node_->setPosition(1000, 1000);
    node_->runAction(Sequence::create(Place::create({0, 0}), MoveTo::create(0.5f, {30, 0})));
    step(1);
    EXPECT_NEAR(node_->getPositionX(), 1.0f, 1e-4);
    EXPECT_EQ(node_->getPositionY(), 0);
    step(28);
    EXPECT_LT(node_->getPositionX(), 30);
    step(1);
    EXPECT_EQ(node_->getPosition(), Vec2(30, 0));
}

TEST_F(ActionTest, SequenceCarriesLeftoverTimeIntoTheNextStep) {
    // 0.25 s + 0.25 s: the whole ends at frame 30, not later.
    node_->runAction(
        Sequence::create(MoveBy::create(0.25f, {15, 0}), MoveBy::create(0.25f, {15, 0})));
    // Each move takes 15 frames, so the second has to take over within the frame that ends the
    // first. If it waited for the next one, an action would still be running after frame 30.
    step(29);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    step(1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-4);
}

// Each cycle multiplies the scale the last one left: 1, 2, 4, 8 for three cycles by 2. With the
// start captured only once, the result would stay at 2. The frames add up over the cycles, 3 x 30
// = 90, while four instant cycles fit into one update.
TEST_F(ActionTest, RepeatCapturesStartValuesAtEveryCycle) {
    struct Case {
        std::string name;
        float duration;
        float by;
        unsigned times;
        int frames;
        float scale;
    } cases[] = {
        {"scale by 2, three times", 0.5f, 2, 3, 90, 8},
        {"scale by 3 twice", 0.25f, 3, 2, 30, 9},
        {"instant scale by 2, four times", 0, 2, 4, 1, 16},
    };
    for (const Case& c : cases) {
        node_->setScale(1);
        node_->runAction(Repeat::create(ScaleBy::create(c.duration, c.by), c.times));
        step(c.frames - 1);
        if (c.frames > 1) {
            EXPECT_EQ(node_->getNumberOfRunningActions(), 1u) << c.name;
        }
        step(1);
        EXPECT_NEAR(node_->getScaleX(), c.scale, 1e-4) << c.name;
        EXPECT_EQ(node_->getNumberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(ActionTest, RepeatForeverRestartsEachCycleFromTheCurrentState) {
    node_->setPosition(0, 0);
    node_->runAction(RepeatForever::create(MoveBy::create(0.5f, {10, 0})));
    step(90);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    // A cycle without duration runs once per update.
    int calls = 0;
    // An instant cycle uses up no time, so repeating until the frame's time is spent would never
    // finish.
    node_->runAction(RepeatForever::create(CallFunc::create([&calls] { ++calls; })));
    step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, ActionsOnOneNodeUpdateInTheOrderTheyWereRun) {
    node_->runAction(Place::create({1, 1}));
    node_->runAction(Place::create({2, 2}));
    step(1);
    EXPECT_EQ(node_->getPosition(), Vec2(2, 2));
    // An instant scale run first is overridden by a running scale run after.
    node_->setScale(0.5f);
    node_->runAction(ScaleTo::create(0, 0.4f));
    // Its start of 0.5 was taken when it was run, before the instant scale set 0.4. After one of
    // its 30 frames it writes 0.5 - 0.4 / 30, about 0.4867, over that 0.4.
    node_->runAction(ScaleTo::create(0.5f, 0.1f));
    step(1);
    EXPECT_NEAR(node_->getScale(), 0.5f - 0.4f / 30, 1e-5);
}

// The second runAction must not add a second entry: stepped twice a frame, the move would be at 30
// after 15 frames.
TEST_F(ActionTest, RunningTheSameActionTwiceDoesNotDoubleItsSpeed) {
    Action* move = MoveTo::create(0.5f, {30, 0});
    node_->runAction(move);
    node_->runAction(move);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    step(15);
    EXPECT_NEAR(node_->getPositionX(), 15, 1e-3);
}

// Both actions are stopped before their first update, so the step at the end must leave scale and
// position untouched.
TEST_F(ActionTest, StopByTagAndGetByTag) {
    Action* pulse = ScaleTo::create(1, 2);
    pulse->setTag(5556);
    node_->runAction(pulse);
    node_->runAction(MoveBy::create(1, {10, 0}));
    EXPECT_EQ(node_->getActionByTag(5556), pulse);
    node_->stopActionByTag(5556);
    EXPECT_EQ(node_->getActionByTag(5556), nullptr);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    node_->stopAllActions();
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    step(1);
    EXPECT_EQ(node_->getScale(), 1);
    EXPECT_EQ(node_->getPositionX(), 0);
}

// The delay of 0.05 s ends at frame 3, and the removal happens in the middle of that update with
// MoveBy still to come. In the third case the scale is due at frame 3 too and stands after the
// sequence in run order, so its turn comes when the node has already been removed. The one child
// left is node_.
TEST_F(ActionTest, NodeRemovingItselfFromItsCallbackWhileOtherActionsRun) {
    // Run under the sanitizers: nothing may touch the freed node.
    struct Case {
        std::string name;
        bool viaRemoveSelf;
        bool actionAfterTheCallback;
    } cases[] = {
        {"callback removes", false, false},
        {"RemoveSelf", true, false},
        {"callback removes, later action due in the same update", false, true},
    };
    for (const Case& c : cases) {
        Node* victim = Node::create();
        runningScene()->addChild(victim);
        victim->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
        FiniteTimeAction* remove =
            c.viaRemoveSelf
                ? static_cast<FiniteTimeAction*>(RemoveSelf::create())
                : CallFunc::create([](Node* n) { n->removeFromParentAndCleanup(true); });
        victim->runAction(
            Sequence::create(DelayTime::create(0.05f), remove, MoveBy::create(1, {10, 10})));
        if (c.actionAfterTheCallback) victim->runAction(ScaleTo::create(0.05f, 3));
        step(3);
        EXPECT_EQ(runningScene()->getChildrenCount(), 1u) << c.name;
        step(10);  // the pool has drained: the node is gone, the engine goes on
        EXPECT_EQ(runningScene()->getChildrenCount(), 1u) << c.name;
    }
}

// The callback stops the very sequence that is calling it, which must then not go on to Place,
// although that step is instant and would otherwise run in the same update.
TEST_F(ActionTest, CallbackStoppingAllActionsOfItsTargetEndsTheSequence) {
    node_->setPosition(0, 0);
    node_->runAction(Sequence::create(CallFunc::create([this] { node_->stopAllActions(); }),
                                      Place::create({50, 50})));
    step(2);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// All four actions last 18 frames. The turn ends at 360, not 0, because the short way adds 10 to
// 350. The eased move is compared exactly too, so its curve must not leave it slightly off the
// target.
TEST_F(ActionTest, FinalValuesAreExact) {
    node_->setRotation(350);
    node_->setOpacity(200);
    node_->runAction(RotateTo::create(0.3f, 0));  // the short way: +10
    node_->runAction(FadeTo::create(0.3f, 254));
    node_->runAction(TintTo::create(0.3f, 10, 20, 30));
    node_->runAction(EaseBackOut::create(MoveTo::create(0.3f, {0.1f, 0.3f})));
    step(9);
    EXPECT_GT(node_->getRotation(), 350);
    step(9);
    EXPECT_EQ(node_->getRotation(), 360);
    EXPECT_EQ(node_->getOpacity(), 254);
    EXPECT_EQ(node_->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(node_->getPosition(), Vec2(0.1f, 0.3f));
}

TEST_F(ActionTest, EaseBackOutOvershootsThenSettles) {
    node_->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        step(1);
        highest = std::max(highest, node_->getPositionX());
    }
    EXPECT_GT(highest, 100);
    EXPECT_EQ(node_->getPositionX(), 100);
}

// One jump of height 25 over 30 frames is at its top after 15, at 10 + 25 = 35, and lands on the
// point it left. The blink must likewise not end in a hidden phase, or the node would stay
// invisible.
TEST_F(ActionTest, JumpAndBlinkEndWhereTheyStarted) {
    node_->setPosition(10, 10);
    node_->runAction(JumpBy::create(0.5f, {0, 0}, 25, 1));
    step(15);
    EXPECT_NEAR(node_->getPositionY(), 35, 0.1);
    step(15);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 10));

    node_->runAction(Blink::create(1, 4));
    bool everHidden = false;
    for (int i = 0; i < 60; ++i) {
        step(1);
        everHidden = everHidden || !node_->isVisible();
    }
    EXPECT_TRUE(everHidden);
    EXPECT_TRUE(node_->isVisible());
}

// Fading in starts from 100, not from 0, so halfway it is about 177.
TEST_F(ActionTest, FadeInAndOutGoFromTheCurrentOpacity) {
    node_->setOpacity(100);
    node_->runAction(FadeIn::create(0.5f));
    step(15);
    EXPECT_GT(node_->getOpacity(), 100);
    EXPECT_LT(node_->getOpacity(), 255);
    step(15);
    EXPECT_EQ(node_->getOpacity(), 255);
    node_->runAction(Sequence::create(DelayTime::create(0.1f), FadeOut::create(0)));
    step(6);
    EXPECT_EQ(node_->getOpacity(), 0);
}

// A timed action of the game's kind: its own start and stop, and a separate
// sequence run on the target that changes the picture when it ends.
class PictureChange : public ActionInterval {
public:
    static PictureChange* create(const std::string& picture, float duration) {
        auto* a = new PictureChange();
        a->initWithDuration(duration);
        a->picture_ = picture;
        a->autorelease();
        return a;
    }
    PictureChange* clone() const override { return create(picture_, duration_); }
    // Starts the inner sequence on the same target, next to this action and not inside it. Within
    // a Sequence this happens while the target's actions are being updated, so runAction has to
    // work at that moment too.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        Animation animation;
        animation.frames = {picture_};
        target->runAction(
            Sequence::create(DelayTime::create(duration_), Animate::create(animation)));
    }
    void stop() override { ActionInterval::stop(); }

private:
    std::string picture_;
};

// Each change takes 6 frames. The second action starts during frame 6 and its inner delay is first
// stepped in frame 7, so b.png appears at 12; counting frame 6 as well would bring it at 11. The
// loop runs past 18 to catch an extra change.
TEST_F(ActionTest, SubclassedIntervalWithItsOwnStartChangesPicturesInTurn) {
    Sprite* sprite = Sprite::create("first.png");
    runningScene()->addChild(sprite);
    sprite->runAction(Sequence::create(PictureChange::create("a.png", 0.1f),
                                       PictureChange::create("b.png", 0.1f),
                                       PictureChange::create("c.png", 0.1f)));
    std::vector<std::string> shown;
    for (int frame = 1; frame <= 20; ++frame) {
        const std::string before = sprite->getTexture()->getName();
        step(1);
        if (sprite->getTexture()->getName() != before) {
            shown.push_back(sprite->getTexture()->getName() + "@" + std::to_string(frame));
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a.png@6", "b.png@12", "c.png@18"}));
}

// Starting the action already runs its inner sequence on the sprite, but the picture must wait for
// an update.
TEST_F(ActionTest, SubclassedIntervalOfDurationZeroChangesAtTheNextFrame) {
    Sprite* sprite = Sprite::create("first.png");
    runningScene()->addChild(sprite);
    sprite->runAction(PictureChange::create("a.png", 0));
    EXPECT_EQ(sprite->getTexture()->getName(), "first.png");
    step(1);
    EXPECT_EQ(sprite->getTexture()->getName(), "a.png");
}

// Three pictures of 6 frames each last 18 frames. The checks fall at frame 1, at frame 7, just
// after the first change, and at frame 18, where the action ends.
TEST_F(ActionTest, AnimateKeepsTheLastFrameUnlessAskedToRestore) {
    for (bool restore : {false, true}) {
        Sprite* sprite = Sprite::create("first.png");
        runningScene()->addChild(sprite);
        Animation animation;
        animation.frames = {"f1.png", "f2.png", "f3.png"};
        animation.delayPerUnit = 0.1f;
        animation.restoreOriginalFrame = restore;
        sprite->runAction(Animate::create(animation));
        step(1);
        EXPECT_EQ(sprite->getTexture()->getName(), "f1.png");
        step(6);
        EXPECT_EQ(sprite->getTexture()->getName(), "f2.png");
        step(11);
        EXPECT_EQ(sprite->getTexture()->getName(), restore ? "first.png" : "f3.png");
    }
}

// Never done: writes its target's tag into a list at every step, then runs
// the hook once (if any), which may stop, run and remove what it likes.
class StepRecorder : public Action {
public:
    static StepRecorder* create(std::vector<int>* steps, std::function<void()> hook = {}) {
        auto* a = new StepRecorder();
        a->steps_ = steps;
        a->hook_ = std::move(hook);
        a->autorelease();
        return a;
    }
    // The copy shares the list but gets no hook.
    StepRecorder* clone() const override { return create(steps_); }
    void step(float) override {
        if (target_ == nullptr) return;
        // Noted before the hook runs, since the hook may remove the node.
        steps_->push_back(target_->getTag());
        // Moving the hook into a local keeps the callable alive while it runs, even if it stops
        // the actions and so lets go of this recorder.
        if (auto hook = std::move(hook_)) hook();
    }
    bool isDone() const override { return false; }

private:
    std::vector<int>* steps_ = nullptr;
    std::function<void()> hook_;
};

// Nodes tagged 1..count in the scene, each with a recorder, in tag order.
class ActionOrderTest : public ActionTest {
protected:
    // Recording right after adding makes tag order also the order in which the nodes first get an
    // action.
    void addNodes(int count) {
        for (int tag = 1; tag <= count; ++tag) {
            Node* node = Node::create();
            node->setTag(tag);
            runningScene()->addChild(node);
            nodes_.push_back(node);
            record(tag);
        }
    }
    // Tags start at 1 and the list at 0, so node(1) is nodes_[0]. The pointers are borrowed from
    // the scene, so do not ask for a node again after its removal.
    Node* node(int tag) { return nodes_[static_cast<size_t>(tag - 1)]; }
    void record(int tag, std::function<void()> hook = {}) {
        node(tag)->runAction(StepRecorder::create(&steps_, std::move(hook)));
    }
    // The tags stepped in the next frame, in order.
    std::vector<int> nextFrame() {
        steps_.clear();
        step(1);
        return steps_;
    }
    std::vector<Node*> nodes_;
    std::vector<int> steps_;
};

// Stopping its last action between frames costs a node its place, so node 2 comes back behind 5. A
// node with something still running keeps its place: node 3's second recorder is stepped right
// after its first.
TEST_F(ActionOrderTest, TargetsStepInOrderOfFirstUseAndARunAfterAStopComesLast) {
    addNodes(5);
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 2, 3, 4, 5}));
    node(2)->stopAllActions();
    record(2);
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 3, 4, 5, 2}));
    // Several actions of one node step in the order they were run.
    record(3);
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 3, 3, 4, 5, 2}));
    node(1)->pause();
    node(1)->resume();
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 3, 3, 4, 5, 2}));
}

TEST_F(ActionOrderTest, StopsAndRunsDuringAnUpdateKeepTheTargetsPlace) {
    addNodes(6);
    // A second recorder of node 1 stops node 3 and runs a new recorder on it
    // (first stepped at the next update, in node 3's old place), stops node 5
    // and takes node 4 out of the scene, all before they are stepped.
    record(1, [this] {
        node(3)->stopAllActions();
        record(3);
        node(5)->stopAllActions();
        node(4)->removeFromParentAndCleanup(true);
    });
    // Node 1 appears twice, for its first recorder and for the one with the hook.
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 1, 2, 6}));
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 1, 2, 3, 6}));
    // Node 5 had nothing left to run when that update ended, so it lost its place and is appended
    // now, unlike node 3, which got a new recorder in time.
    record(5);
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 1, 2, 3, 6, 5}));
}

// Node 2 is first moved to the end, so the removal hits the last target of the update.
TEST_F(ActionOrderTest, ANodeRemovingItselfDuringAnUpdateLeavesTheOthersInOrder) {
    addNodes(4);
    node(2)->stopAllActions();
    record(2, [this] { node(2)->removeFromParentAndCleanup(true); });
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(nextFrame(), (std::vector<int>{1, 3, 4}));
}

// The 100 multiples of 3 keep their places while 200 nodes stop; 20 of those, such as 10, 20 and
// 40, are run again and follow in that order. A tag like 30 was never stopped, so it still has one
// recorder.
TEST_F(ActionOrderTest, OrderHoldsAcrossManyRemovalsAndReruns) {
    constexpr int kCount = 300;
    addNodes(kCount);
    // Every node but each third one stops; then every tenth of those runs again.
    std::vector<int> expected;
    for (int tag = 1; tag <= kCount; ++tag) {
        if (tag % 3 == 0) {
            expected.push_back(tag);
        } else {
            node(tag)->stopAllActions();
        }
    }
    for (int tag = 1; tag <= kCount; ++tag) {
        if (tag % 3 != 0 && tag % 10 == 0) {
            record(tag);
            expected.push_back(tag);
        }
    }
    EXPECT_EQ(nextFrame(), expected);
    for (int tag = 1; tag <= kCount; ++tag) {
        const size_t running = tag % 3 == 0 || tag % 10 == 0 ? 1 : 0;
        EXPECT_EQ(node(tag)->getNumberOfRunningActions(), running) << tag;
    }
}

// No scene holds the node yet, so the RefPtr keeps it alive through the first 60 steps. The time
// spent outside must not count towards the move, which takes its full 30 frames after entering.
TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    RefPtr<Node> outside(Node::create());
    outside->runAction(MoveTo::create(0.5f, {30, 0}));
    EXPECT_EQ(outside->getNumberOfRunningActions(), 1u);
    step(60);
    EXPECT_EQ(outside->getPositionX(), 0);
    runningScene()->addChild(outside.get());
    step(30);
    EXPECT_EQ(outside->getPositionX(), 30);
}

}  // namespace
