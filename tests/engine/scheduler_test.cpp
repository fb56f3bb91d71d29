#include "engine/scheduler/scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "support/game_fixture.h"

using engine::Node;
using engine::Scheduler;

namespace {

constexpr float kFrame = 1.0f / 60;

// The name of target i's repeating timer. Built by appending: GCC 12 at -O3
// warns falsely (-Wrestrict) about `"r" + std::to_string(i)`.
std::string repeatingName(int i) {
    std::string name = "r";
    name += std::to_string(i);
    return name;
}

// A scheduler driven tick by tick, recording on which tick each key fired.
class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = new Node();
        b_ = new Node();
    }
    void TearDown() override {
        scheduler_.unscheduleAllForTarget(a_);
        scheduler_.unscheduleAllForTarget(b_);
        a_->release();
        b_->release();
    }

    Scheduler::Callback record(const std::string& key) {
        return [this, key](float) { fired_.push_back(key + "@" + std::to_string(tick_)); };
    }
    void once(Node* target, const std::string& key, float delay) {
        scheduler_.schedule(record(key), target, key, 0, 0, delay, false);
    }
    void repeating(Node* target, const std::string& key, float interval, unsigned repeat,
                   float delay = 0) {
        scheduler_.schedule(record(key), target, key, interval, repeat, delay, false);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            ++tick_;
            scheduler_.update(kFrame);
        }
    }

    Scheduler scheduler_;
    Node* a_ = nullptr;
    Node* b_ = nullptr;
    int tick_ = 0;
    std::vector<std::string> fired_;
};

TEST_F(SchedulerTest, OneShotFiresOnTheTickItFallsDue) {
    struct Case {
        float delay;
        int firingTick;
    } cases[] = {
        {0.0f, 1},                                        // delay 0: the next tick
        {kFrame, 1},  {0.1f, 6}, {0.5f, 30}, {1.0f, 60},  // not 59 or 61 for float frame steps
        {2.67f, 161},
    };
    for (const Case& c : cases) {
        fired_.clear();
        tick_ = 0;
        once(a_, "t", c.delay);
        ticks(c.firingTick - 1);
        EXPECT_TRUE(fired_.empty()) << "delay " << c.delay;
        ticks(1);
        EXPECT_EQ(fired_, std::vector<std::string>{"t@" + std::to_string(c.firingTick)})
            << "delay " << c.delay;
        ticks(200);
        EXPECT_EQ(fired_.size(), 1u) << "a one-shot fires once";
    }
}

TEST_F(SchedulerTest, RescheduledPendingOneShotKeepsItsFirstExpiry) {
    struct Case {
        float firstDelay;
        int rescheduleAtTick;
        float secondDelay;
        int firingTick;
    } cases[] = {
        {0.5f, 10, 0.1f, 30},  // a shorter second delay does not bring it forward
        {0.5f, 10, 2.0f, 30},  // a longer one does not push it back
        {0.1f, 3, 0.1f, 6},
        {0.0f, 0, 1.0f, 1},  // rescheduled before any tick
    };
    for (const Case& c : cases) {
        fired_.clear();
        tick_ = 0;
        once(a_, "t", c.firstDelay);
        ticks(c.rescheduleAtTick);
        once(a_, "t", c.secondDelay);
        ticks(200);
        EXPECT_EQ(fired_, std::vector<std::string>{"t@" + std::to_string(c.firingTick)})
            << c.firstDelay << " then " << c.secondDelay << " at tick " << c.rescheduleAtTick;
    }
}

TEST_F(SchedulerTest, OneShotScheduledAgainAfterFiringStartsAnew) {
    once(a_, "t", 0.1f);
    ticks(10);
    once(a_, "t", 0.1f);
    ticks(10);
    EXPECT_EQ(fired_, (std::vector<std::string>{"t@6", "t@16"}));
}

TEST_F(SchedulerTest, RepeatingCallbackKeepsItsPhaseWhenScheduledAgain) {
    struct Case {
        float newInterval;
        std::vector<std::string> expected;
    } cases[] = {
        {0.5f, {"r@30", "r@60", "r@90", "r@120"}},  // same interval: no shift
        {1.0f, {"r@60", "r@120"}},                  // the new interval counts from the old phase
        // Already overdue for the shorter interval: runs at the next tick.
        {0.25f, {"r@21", "r@30", "r@45", "r@60", "r@75", "r@90", "r@105", "r@120"}},
    };
    for (const Case& c : cases) {
        fired_.clear();
        tick_ = 0;
        repeating(a_, "r", 0.5f, Scheduler::kRepeatForever);
        ticks(20);
        repeating(a_, "r", c.newInterval, Scheduler::kRepeatForever);
        ticks(100);
        EXPECT_EQ(fired_, c.expected) << "new interval " << c.newInterval;
        scheduler_.unschedule("r", a_);
        ticks(1);
    }
}

TEST_F(SchedulerTest, UnscheduledRepeatingCallbackStartsAnew) {
    repeating(a_, "r", 0.5f, Scheduler::kRepeatForever);
    ticks(20);
    scheduler_.unschedule("r", a_);
    EXPECT_FALSE(scheduler_.isScheduled("r", a_));
    repeating(a_, "r", 0.5f, Scheduler::kRepeatForever);
    ticks(60);
    EXPECT_EQ(fired_, (std::vector<std::string>{"r@50", "r@80"}));
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
    // Two repeats after the first run: three runs; the first after the delay.
    repeating(a_, "r", 1.0f, 2, 2.0f);
    ticks(400);
    EXPECT_EQ(fired_, (std::vector<std::string>{"r@120", "r@180", "r@240"}));
    EXPECT_FALSE(scheduler_.isScheduled("r", a_));
}

TEST_F(SchedulerTest, EqualExpiriesFireInSchedulingOrderEarlierExpiriesFirst) {
    once(b_, "b1", 0.49f);
    once(a_, "a1", 0.49f);
    once(b_, "b2", 0.49f);
    ticks(29);
    // Both due within the next tick: the one due earlier fires first even
    // though it was scheduled later.
    once(a_, "late", 0.0125f);
    once(b_, "early", 0.005f);
    ticks(1);
    EXPECT_EQ(fired_, (std::vector<std::string>{"early@30", "b1@30", "a1@30", "b2@30", "late@30"}));
}

TEST_F(SchedulerTest, CallbacksMayChangeTheSchedulerWhileItRuns) {
    scheduler_.schedule(
        [this](float) {
            fired_.push_back("first");
            scheduler_.unschedule("victim", b_);
            once(b_, "newcomer", 0);
            // A one-shot is unscheduled before it runs, so it may come back.
            once(a_, "first", 0.1f);
        },
        a_, "first", 0, 0, 0.1f, false);
    once(b_, "victim", 0.1f);
    ticks(6);
    EXPECT_EQ(fired_, std::vector<std::string>{"first"});
    ticks(1);
    EXPECT_EQ(fired_, (std::vector<std::string>{"first", "newcomer@7"}));
    EXPECT_TRUE(scheduler_.isScheduled("first", a_));
    scheduler_.unschedule("first", a_);
}

class CountingNode : public Node {
public:
    void update(float) override { log->push_back("update"); }
    std::vector<std::string>* log = nullptr;
};

TEST_F(SchedulerTest, PerFrameUpdatesRunBeforeTimers) {
    auto* node = new CountingNode();
    node->log = &fired_;
    once(a_, "t", 0);
    scheduler_.scheduleUpdate(node, false);
    ticks(1);
    EXPECT_EQ(fired_, (std::vector<std::string>{"update", "t@1"}));
    scheduler_.unscheduleAllForTarget(node);
    node->release();
}

// A node whose per-frame update writes its name, then runs the hook once.
class NamedNode : public Node {
public:
    void update(float) override {
        log->push_back(name);
        if (auto once = std::move(hook)) once();
    }
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> hook;
};

TEST_F(SchedulerTest, PerFrameUpdatesKeepTheirOrderWhateverIsRemovedOrAddedAround) {
    std::vector<NamedNode*> nodes;
    for (int i = 1; i <= 6; ++i) {
        auto* node = new NamedNode();
        node->name = std::to_string(i);
        node->log = &fired_;
        scheduler_.scheduleUpdate(node, false);
        nodes.push_back(node);
    }
    auto nextTick = [this] {
        fired_.clear();
        ticks(1);
        return fired_;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(nextTick(), (Names{"1", "2", "3", "4", "5", "6"}));
    // Unscheduled and scheduled again: last in line.
    scheduler_.unscheduleUpdate(nodes[1]);
    scheduler_.scheduleUpdate(nodes[1], false);
    EXPECT_EQ(nextTick(), (Names{"1", "3", "4", "5", "6", "2"}));
    // From inside a tick: node 3 goes and comes back (from the next tick on,
    // last), node 5 loses everything and node 4's timer goes with it.
    once(nodes[3], "timer of 4", 0);
    nodes[0]->hook = [&] {
        scheduler_.unscheduleUpdate(nodes[2]);
        scheduler_.scheduleUpdate(nodes[2], false);
        scheduler_.unscheduleAllForTarget(nodes[4]);
        scheduler_.unscheduleAllForTarget(nodes[3]);
    };
    EXPECT_EQ(nextTick(), (Names{"1", "6", "2"}));
    EXPECT_EQ(nextTick(), (Names{"1", "6", "2", "3"}));
    for (NamedNode* node : nodes) {
        scheduler_.unscheduleAllForTarget(node);
        node->release();
    }
}

TEST_F(SchedulerTest, TimersOfManyTargetsFireInSchedulingOrderWhenSomeTargetsGo) {
    constexpr int kCount = 200;
    std::vector<Node*> nodes;
    for (int i = 0; i < kCount; ++i) {
        nodes.push_back(new Node());
        once(nodes.back(), std::to_string(i), 0.1f);
        repeating(nodes.back(), repeatingName(i), 1.0f, Scheduler::kRepeatForever);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < kCount; ++i) {
        if (i % 3 == 0) {
            expected.push_back(std::to_string(i) + "@6");
        } else {
            scheduler_.unscheduleAllForTarget(nodes[static_cast<size_t>(i)]);
        }
    }
    // A paused target that loses its timers is no longer paused for new ones.
    scheduler_.pauseTarget(nodes[1]);
    scheduler_.unscheduleAllForTarget(nodes[1]);
    EXPECT_FALSE(scheduler_.isTargetPaused(nodes[1]));
    ticks(6);
    EXPECT_EQ(fired_, expected);
    for (int i = 0; i < kCount; ++i) {
        const bool kept = i % 3 == 0;
        EXPECT_EQ(scheduler_.isScheduled(repeatingName(i), nodes[static_cast<size_t>(i)]), kept)
            << i;
    }
    for (Node* node : nodes) {
        scheduler_.unscheduleAllForTarget(node);
        node->release();
    }
}

TEST_F(SchedulerTest, PausedTargetsDoNotCountTime) {
    once(a_, "t", 0.5f);
    ticks(10);
    scheduler_.pauseTarget(a_);
    ticks(100);
    EXPECT_TRUE(fired_.empty());
    scheduler_.resumeTarget(a_);
    ticks(20);
    EXPECT_EQ(fired_, std::vector<std::string>{"t@130"});
}

TEST_F(SchedulerTest, GloballyPausedSchedulerRunsNothing) {
    once(a_, "t", 0.1f);
    scheduler_.setPaused(true);
    ticks(60);
    EXPECT_TRUE(fired_.empty());
    scheduler_.setPaused(false);
    ticks(6);
    EXPECT_EQ(fired_, std::vector<std::string>{"t@66"});
}

// Through nodes and the director: timers of a node outside the running scene
// wait until it enters.
class NodeTimersTest : public GameFixture {};

TEST_F(NodeTimersTest, TimersOfANodeStartCountingWhenItEnters) {
    startEngine();  // before making nodes: starting drains the autorelease pool
    runScene(engine::Scene::create());
    engine::RefPtr<Node> node(Node::create());  // outlives the frames' pool drains
    int fired = 0;
    node->scheduleOnce([&fired](float) { ++fired; }, 0.5f, "later");
    step(60);
    EXPECT_EQ(fired, 0);
    runningScene()->addChild(node.get());
    step(29);
    EXPECT_EQ(fired, 0);
    step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeTimersTest, NodeRemovedWithCleanupLosesItsTimers) {
    startEngine();  // before making nodes: starting drains the autorelease pool
    runScene(engine::Scene::create());
    Node* node = Node::create();
    runningScene()->addChild(node);
    int fired = 0;
    node->schedule([&fired](float) { ++fired; }, 0.1f, "tick");
    step(6);
    EXPECT_EQ(fired, 1);
    node->removeFromParent();
    step(60);
    EXPECT_EQ(fired, 1);
}

class SelfRemovingNode : public Node {
public:
    void update(float) override {
        ++updates;
        removeFromParent();
    }
    int updates = 0;
};

TEST_F(NodeTimersTest, NodesMayRemoveThemselvesFromTheirOwnCallbacks) {
    // Run under the sanitizers: nothing may touch the freed nodes.
    startEngine();
    runScene(engine::Scene::create());
    auto* updating = new SelfRemovingNode();
    updating->autorelease();
    runningScene()->addChild(updating);
    updating->scheduleUpdate();
    Node* timed = Node::create();
    runningScene()->addChild(timed);
    int fired = 0;
    timed->schedule(
        [timed, &fired](float) {
            ++fired;
            timed->removeFromParent();
        },
        0.1f, "tick");
    step(10);
    EXPECT_EQ(runningScene()->getChildrenCount(), 0u);
    EXPECT_EQ(fired, 1);
}

}  // namespace
