#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"
#include "engine/events/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

// A scene whose layers each carry a touch listener that records what it got
// under the layer's name.
class DispatcherTest : public GameFixture {
protected:
    void SetUp() override {
        scene = Scene::create();
        runScene(scene);
    }

    EventDispatcher& events() { return *Director::getInstance()->getEventDispatcher(); }

    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim = true,
                                       bool swallow = false) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [=, this](Touch* t, Event*) {
            got.push_back(name + " began " + std::to_string(t->getId()));
            return claim;
        };
        l->onTouchMoved = [=, this](Touch* t, Event*) {
            got.push_back(name + " moved " + std::to_string(t->getId()));
        };
        l->onTouchEnded = [=, this](Touch* t, Event*) {
            got.push_back(name + " ended " + std::to_string(t->getId()));
        };
        events().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    Layer* layer(int z = 0) {
        Layer* l = Layer::create();
        scene->addChild(l, z);
        return l;
    }

    Scene* scene = nullptr;
    std::vector<std::string> got;
};

TEST_F(DispatcherTest, TopmostNodeIsAskedFirstAndSwallowingStopsTheBeganBelow) {
    Layer* below = layer(0);
    Layer* above = layer(1);
    Layer* under = layer(-1);
    listen(below, "below");
    listen(above, "above", true, true);
    listen(under, "under");
    down(10, 10);
    EXPECT_EQ(got, (std::vector<std::string>{"above began 0"}));
}

TEST_F(DispatcherTest, LaterAddedSiblingAtEqualZIsOnTop) {
    Layer* first = layer(0);
    Layer* second = layer(0);
    listen(first, "first");
    listen(second, "second");
    down(10, 10);
    EXPECT_EQ(got, (std::vector<std::string>{"second began 0", "first began 0"}));
}

TEST_F(DispatcherTest, ChildrenBelowZeroAreUnderTheirParent) {
    Layer* parent = layer(0);
    Node* child = Node::create();
    parent->addChild(child, -1);
    listen(parent, "parent");
    listen(child, "child");
    down(10, 10);
    EXPECT_EQ(got, (std::vector<std::string>{"parent began 0", "child began 0"}));
}

TEST_F(DispatcherTest, OnlyClaimingListenersFollowTheTouch) {
    listen(layer(0), "claims");
    listen(layer(1), "declines", false);
    down(10, 10);
    move(20, 20);
    up(20, 20);
    EXPECT_EQ(got, (std::vector<std::string>{"declines began 0", "claims began 0", "claims moved 0",
                                             "claims ended 0"}));
}

TEST_F(DispatcherTest, EachFingerIsDeliveredOnItsOwn) {
    listen(layer(0), "l");
    down(10, 10, 1);
    down(30, 30, 2);
    up(30, 30, 2);
    move(11, 11, 1);
    up(11, 11, 1);
    EXPECT_EQ(got, (std::vector<std::string>{"l began 1", "l began 2", "l ended 2", "l moved 1",
                                             "l ended 1"}));
}

TEST_F(DispatcherTest, GoingToTheBackgroundCancelsFingersStillDownAtTheirLastPoint) {
    auto* l = listen(layer(0), "l");
    Vec2 cancelledAt;
    l->onTouchCancelled = [&](Touch* t, Event*) {
        got.push_back("l cancelled " + std::to_string(t->getId()));
        cancelledAt = t->getLocation();
    };
    down(10, 10, 1);
    move(40, 50, 1);
    down(70, 70, 2);
    up(70, 70, 2);
    background();
    up(40, 50, 1);  // the platform's late end of a cancelled finger reaches no one
    EXPECT_EQ(got, (std::vector<std::string>{"l began 1", "l moved 1", "l began 2", "l ended 2",
                                             "l cancelled 1"}));
    EXPECT_EQ(cancelledAt, Vec2(40, 50));
}

// A platform that loses a finger's end (a lost release, a confused Java
// side) can press the same finger again, or move and lift one never pressed.
TEST_F(DispatcherTest, AFingerPressedAgainWithoutARelease) {
    auto* l = listen(layer(0), "l");
    l->onTouchCancelled = [&](Touch* t, Event*) {
        got.push_back("l cancelled " + std::to_string(t->getId()) + " at " +
                      std::to_string(static_cast<int>(t->getLocation().x)));
    };
    move(5, 5);  // never pressed: no one hears it
    up(5, 5);
    down(10, 10);
    move(30, 30);
    down(50, 50);  // the first press is over before the second begins
    move(60, 60);
    up(60, 60);
    up(60, 60);  // lifted twice: the second reaches no one
    EXPECT_EQ(got, (std::vector<std::string>{"l began 0", "l moved 0", "l cancelled 0 at 30",
                                             "l began 0", "l moved 0", "l ended 0"}));

    // Pressed again while input is off: the first press is cancelled, the
    // second is dropped as any press is then, and nothing of either comes
    // back.
    got.clear();
    down(10, 10);
    events().setEnabled(false);
    down(20, 20);
    events().setEnabled(true);
    move(25, 25);
    up(25, 25);
    EXPECT_EQ(got, (std::vector<std::string>{"l began 0", "l cancelled 0 at 10"}));
}

TEST_F(DispatcherTest, TouchesCarryGLAndViewCoordinates) {
    Vec2 location, inView, start;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        location = t->getLocation();
        inView = t->getLocationInView();
        start = t->getStartLocation();
    };
    events().addEventListenerWithSceneGraphPriority(l, layer());
    down(100, 200);
    move(110, 900);
    EXPECT_EQ(location, Vec2(110, 900));
    EXPECT_EQ(inView, Vec2(110, 124));
    EXPECT_EQ(start, Vec2(100, 200));
}

TEST_F(DispatcherTest, EventsArrivingWhileOffAreDroppedNotQueued) {
    listen(layer(), "l");
    events().setEnabled(false);
    down(10, 10);
    events().setEnabled(true);
    move(12, 12);
    up(12, 12);
    key(6);
    EXPECT_TRUE(got.empty());
    // A touch claimed before the switch went off does not come back after.
    down(10, 10);
    events().setEnabled(false);
    up(10, 10);
    events().setEnabled(true);
    move(14, 14);
    EXPECT_EQ(got, (std::vector<std::string>{"l began 0"}));
}

// A finger that a listener took goes on being its own while input is off:
// its moves are dropped, but its end (lifted, cancelled by the platform, lost
// by a press again, cut by a trip to the background) is heard as cancelled,
// at the point where the finger left, so no listener is left holding it.
TEST_F(DispatcherTest, AClaimedTouchThatEndsWhileOffIsHeardAsCancelled) {
    struct Case {
        std::string name;
        std::function<void()> end;
        int x;
    } cases[] = {
        {"lifted", [this] { up(40, 10); }, 40},
        {"cancelled",
         [this] {
             events().touchCancelled(0, {40, 10});
         },
         40},
        {"pressed again", [this] { down(40, 10); }, 35},
        {"sent to the background",
         [this] {
             background();
             foreground();
         },
         35},
    };
    auto* l = listen(layer(), "l");
    l->onTouchCancelled = [this](Touch* t, Event*) {
        got.push_back("l cancelled " + std::to_string(t->getId()) + " at " +
                      std::to_string(static_cast<int>(t->getLocation().x)));
    };
    for (const Case& c : cases) {
        got.clear();
        down(10, 10);
        move(30, 10);
        events().setEnabled(false);
        move(35, 10);  // dropped
        c.end();
        events().setEnabled(true);
        move(50, 10);  // the touch is over: no one hears it
        up(50, 10);
        EXPECT_EQ(got, (std::vector<std::string>{"l began 0", "l moved 0",
                                                 "l cancelled 0 at " + std::to_string(c.x)}))
            << c.name;
    }
}

TEST_F(DispatcherTest, SwitchIsLoggedOnlyWhenItChanges) {
    size_t m = mark();
    events().setEnabled(false);
    events().setEnabled(false);
    events().setEnabled(true);
    events().setEnabled(true);
    EXPECT_EQ(linesSince(m), (std::vector<std::string>{"input off", "input on"}));
}

TEST_F(DispatcherTest, ListenerRemovedDuringDispatchGetsNothingMore) {
    Layer* bottom = layer(0);
    EventListenerTouchOneByOne* lower = listen(bottom, "lower");
    auto* upper = EventListenerTouchOneByOne::create();
    upper->onTouchBegan = [&](Touch*, Event*) {
        got.push_back("upper began");
        events().removeEventListener(lower);
        return false;
    };
    events().addEventListenerWithSceneGraphPriority(upper, layer(1));
    down(10, 10);
    EXPECT_EQ(got, (std::vector<std::string>{"upper began"}));
}

// The listener and its node are gone while the finger is still down; the
// end of that touch, heard or (input off) turned into a cancel, finds no
// one to tell.
TEST_F(DispatcherTest, ListenerRemovingItselfAndItsNodeMidTouchIsSafe) {
    const struct {
        const char* name;
        bool inputOff;
        bool platformCancels;
    } cases[] = {
        {"lifted", false, false},
        {"lifted while input is off", true, false},
        {"cancelled while input is off", true, true},
    };
    for (const auto& c : cases) {
        got.clear();
        Layer* doomed = layer();
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [](Touch*, Event*) { return true; };
        l->onTouchMoved = [&](Touch*, Event*) {
            got.push_back("moved");
            doomed->removeFromParent();
        };
        l->onTouchEnded = [&](Touch*, Event*) { got.push_back("ended"); };
        l->onTouchCancelled = [&](Touch*, Event*) { got.push_back("cancelled"); };
        events().addEventListenerWithSceneGraphPriority(l, doomed);
        down(10, 10);
        move(11, 11);
        step();  // the pool drains: layer and listener are gone
        move(12, 12);
        if (c.inputOff) events().setEnabled(false);
        if (c.platformCancels) {
            events().touchCancelled(0, {12, 12});
        } else {
            up(12, 12);
        }
        events().setEnabled(true);
        EXPECT_EQ(got, (std::vector<std::string>{"moved"})) << c.name;
    }
}

TEST_F(DispatcherTest, ListenerAddedDuringDispatchWaitsForTheNextEvent) {
    Layer* l = layer();
    auto* adder = EventListenerTouchOneByOne::create();
    adder->onTouchBegan = [&](Touch*, Event*) {
        if (got.empty()) listen(layer(1), "added");
        got.push_back("adder began");
        return false;
    };
    events().addEventListenerWithSceneGraphPriority(adder, l);
    down(10, 10);
    up(10, 10);
    down(10, 10);
    EXPECT_EQ(got, (std::vector<std::string>{"adder began", "added began 0", "adder began"}));
}

TEST_F(DispatcherTest, ListenersDieWithTheirNode) {
    Layer* l = layer();
    RefPtr<EventListenerTouchOneByOne> listener = listen(l, "l");
    l->removeFromParent();
    EXPECT_FALSE(listener->isRegistered());
    down(10, 10);
    EXPECT_TRUE(got.empty());
}

TEST_F(DispatcherTest, ListenersDieWithTheirNodeAlsoWhenItIsDestroyedWithoutCleanup) {
    // A node taken out without clean-up and then freed must not leave its
    // listener behind: a later node at the same address would inherit it.
    RefPtr<EventListenerTouchOneByOne> listener;
    {
        RefPtr<Layer> l(layer());
        listener = listen(l.get(), "l");
        l->removeFromParentAndCleanup(false);
        EXPECT_TRUE(listener->isRegistered());
    }
    Director::getInstance()->mainLoop(1.0 / 60);  // the autorelease pool lets go
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(listener->getAssociatedNode(), nullptr);
}

TEST_F(DispatcherTest, NodesOutsideTheRunningSceneHearNothing) {
    RefPtr<Layer> detached = Layer::create();
    listen(detached.get(), "detached");
    Scene* other = Scene::create();
    Layer* elsewhere = Layer::create();
    other->addChild(elsewhere);
    RefPtr<Scene> keep = other;
    listen(elsewhere, "elsewhere");
    down(10, 10);
    EXPECT_TRUE(got.empty());
}

TEST_F(DispatcherTest, ListenerNeedsANodeAndRegistersOnce) {
    auto* l = EventListenerTouchOneByOne::create();
    events().addEventListenerWithSceneGraphPriority(l, nullptr);
    EXPECT_FALSE(l->isRegistered());
    Layer* node = layer();
    events().addEventListenerWithSceneGraphPriority(l, node);
    events().addEventListenerWithSceneGraphPriority(l, node);
    int began = 0;
    l->onTouchBegan = [&](Touch*, Event*) { return ++began, false; };
    down(1, 1);
    EXPECT_EQ(began, 1);
}

TEST_F(DispatcherTest, KeysReachEveryKeyboardListenerInPriorityOrder) {
    std::vector<std::string> keys;
    auto keyboard = [&](Node* node, const std::string& name) {
        auto* k = EventListenerKeyboard::create();
        k->onKeyPressed = [&keys, name](int code, Event*) {
            keys.push_back(name + " pressed " + std::to_string(code));
        };
        k->onKeyReleased = [&keys, name](int code, Event*) {
            keys.push_back(name + " released " + std::to_string(code));
        };
        events().addEventListenerWithSceneGraphPriority(k, node);
    };
    keyboard(layer(0), "a");
    keyboard(layer(1), "b");
    keyBack();
    EXPECT_EQ(keys, (std::vector<std::string>{"b pressed 6", "a pressed 6", "b released 6",
                                              "a released 6"}));
}

TEST_F(DispatcherTest, AccelerationNeedsTheAccelerometerSwitch) {
    int readings = 0;
    auto* a = EventListenerAcceleration::create([&](Acceleration*, Event*) { ++readings; });
    events().addEventListenerWithSceneGraphPriority(a, layer());
    events().acceleration(0, 0, 1, 0);
    events().setAccelerometerEnabled(true);
    events().acceleration(0, 0, 1, 0);
    EXPECT_EQ(readings, 1);
}

}  // namespace
