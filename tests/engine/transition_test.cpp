/*
 * Checks how a transition scene takes over from the running scene, holds input off while both
 * scenes are live, and hands over to the incoming one. The fixture puts one scene on screen and
 * keeps references to both, so that they can be examined after the director drops them. A scene
 * change is only asked for by replaceScene() or finish(); it takes effect in the next step(). The
 * tests call finish() themselves, and compare the log lines written since a mark to check the
 * order of events.
 */
#include "engine/scene/transition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

class TestFade : public TransitionScene {
public:
    static TestFade* create(float duration, Scene* incoming) {
        auto* t = new TestFade();
        // A failed init deletes the object directly, as it isn't in the autorelease pool yet, and
        // the caller gets null.
        if (!t->initWithDuration(duration, incoming)) {
            delete t;
            return nullptr;
        }
        t->autorelease();
        return t;
    }
    // This name appears in the logged line, as in "transition TestFade 1.5".
    const char* transitionName() const override { return "TestFade"; }
};

// The log names an entered scene by this layer's class, as in "scene InLayer", so renaming the
// class means changing the expected lines too.
class InLayer : public Layer {
public:
    static InLayer* create() { return createAutoreleased<InLayer>(); }
};
class OutLayer : public Layer {
public:
    static OutLayer* create() { return createAutoreleased<OutLayer>(); }
};

// The layer is the scene's first child, which is how tests reach it through getChildren().front().
Scene* sceneWith(Layer* layer) {
    Scene* s = Scene::create();
    s->addChild(layer);
    return s;
}

// Records the colour of every solid quad, in drawing order.
class ColourRecorder : public Renderer {
public:
    void drawTexturedQuad(const Texture2D&, const Rect&, Size, const AffineTransform&, Color3B,
                          uint8_t, BlendFunc, bool, bool) override {}
    void drawSolidQuad(Size, const AffineTransform&, Color4B color, BlendFunc) override {
        // Only red is kept, so layers that are to be told apart need different red values.
        reds.push_back(color.r);
    }
    std::vector<int> reds;
};

class TransitionTest : public GameFixture {
protected:
    void SetUp() override {
        out = sceneWith(OutLayer::create());
        runScene(out);
        in = sceneWith(InLayer::create());
        // The tests look at both scenes after the transition let them go.
        keepOut = out;
        keepIn = in;
    }
    // The scenes are let go before the base class tears the rest down.
    void TearDown() override {
        keepOut.reset();
        keepIn.reset();
        GameFixture::TearDown();
    }
    Director& director() { return *Director::getInstance(); }
    EventDispatcher& events() { return *director().getEventDispatcher(); }

    Scene* out = nullptr;
    Scene* in = nullptr;
    RefPtr<Scene> keepOut, keepIn;
};

TEST_F(TransitionTest, RunningTransitionHoldsInputOffAndEntersTheIncomingScene) {
    size_t m = mark();
    TestFade* fade = TestFade::create(1.5f, in);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getOutScene(), out);
    director().replaceScene(fade);
    step();
    EXPECT_EQ(director().getRunningScene(), fade);
    EXPECT_EQ(linesSince(m), (std::vector<std::string>{"transition TestFade 1.5", "input off"}));
    EXPECT_FALSE(events().isEnabled());
    EXPECT_TRUE(in->isRunning());
    EXPECT_TRUE(out->isRunning());  // its exit has only begun
}

TEST_F(TransitionTest, FinishHandsOverToTheIncomingSceneOnTheNextFrame) {
    bool outTimerFired = false;
    // At 10 seconds this timer isn't due during the test; it is there to show that leaving the
    // stage removes it.
    out->schedule([&](float) { outTimerFired = true; }, 10, "late");
    TestFade* fade = TestFade::create(1.0f, in);
    director().replaceScene(fade);
    step();
    // Leaves both scenes moved, scaled or turned, as an effect might, so that finish() has
    // something to put back.
    in->setPosition(5, 6);
    in->setScale(3);
    out->setRotation(45);
    std::vector<std::pair<Scene*, Scene*>> hooked;
    // Set once the transition is already running, so the hook sees just the change from the
    // transition to the incoming scene.
    director().setReplaceSceneHook([&](Scene* r, Scene* n) { hooked.emplace_back(r, n); });
    size_t m = mark();
    fade->finish();
    EXPECT_TRUE(in->isVisible());
    EXPECT_FALSE(out->isVisible());
    EXPECT_EQ(in->getPosition(), Vec2(0, 0));
    EXPECT_EQ(in->getScale(), 1.0f);
    EXPECT_EQ(out->getRotation(), 0.0f);
    // finish() resets the scenes at once but only asks for the change, so the transition runs
    // until the next step.
    EXPECT_EQ(director().getRunningScene(), fade);
    step();
    EXPECT_EQ(director().getRunningScene(), in);
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].first, fade);
    EXPECT_EQ(hooked[0].second, in);
    EXPECT_EQ(linesSince(m), (std::vector<std::string>{"input on", "scene InLayer"}));
    EXPECT_TRUE(events().isEnabled());
    EXPECT_FALSE(out->isRunning());
    EXPECT_FALSE(out->isScheduled("late"));  // cleaned up with its timers
    EXPECT_TRUE(in->isRunning());
    (void)outTimerFired;
}

TEST_F(TransitionTest, IncomingSceneIsEnteredOnceAndItsTimersRunFromTheTransitionStart) {
    int fired = 0;
    in->scheduleOnce([&](float) { ++fired; }, 0.25f, "early");
    TestFade* fade = TestFade::create(1.0f, in);
    director().replaceScene(fade);
    // The timer is due after 0.25 s, about 15 frames, so 20 frames are enough while the transition
    // is still running. Checking before finish() shows that the timer doesn't wait for the
    // handover.
    step(20);
    EXPECT_EQ(fired, 1);
    fade->finish();
    step(2);
    EXPECT_EQ(director().getRunningScene(), in);
    EXPECT_TRUE(in->isRunning());
}

TEST_F(TransitionTest, TransitionReplacedByAnotherSceneTakesItsIncomingSceneDown) {
    TestFade* fade = TestFade::create(1.0f, in);
    director().replaceScene(fade);
    step();
    Scene* elsewhere = Scene::create();
    director().replaceScene(elsewhere);
    step();
    EXPECT_EQ(director().getRunningScene(), elsewhere);
    EXPECT_FALSE(in->isRunning());
    EXPECT_FALSE(out->isRunning());
    // finish() was never called, so input has to come back on through the transition's own exit.
    EXPECT_TRUE(events().isEnabled());
}

// Whatever replaces a transition before it has finished, both of its
// scenes go for good: no timer or action of theirs runs afterwards.
TEST_F(TransitionTest, ScenesOfATransitionReplacedMidwayKeepNoTimersOrActions) {
    int ticks = 0;
    // Puts a timer on the scene and an action on its child, so the clean-up has to reach both
    // levels. The move lasts 10 s, about 600 frames, and the test runs some 150, so it can't stop
    // by simply ending.
    auto keepBusy = [&](Scene* scene) {
        scene->schedule([&](float) { ++ticks; }, 0.1f, "tick");
        scene->getChildren().front()->runAction(MoveBy::create(10, Vec2(100, 0)));
    };
    keepBusy(out);
    keepBusy(in);
    director().replaceScene(TestFade::create(1.0f, in));
    step(30);
    EXPECT_GT(ticks, 0);
    director().replaceScene(Scene::create());
    step();
    // Taken after the switch. Had anything survived, the 120 frames below, 2 s, would add about 20
    // ticks a scene and move each layer 20 units.
    const int ticksAtTheSwitch = ticks;
    const Vec2 outAt = out->getChildren().front()->getPosition();
    const Vec2 inAt = in->getChildren().front()->getPosition();
    step(120);
    EXPECT_EQ(ticks, ticksAtTheSwitch);
    EXPECT_EQ(out->getChildren().front()->getPosition(), outAt);
    EXPECT_EQ(in->getChildren().front()->getPosition(), inAt);
    for (Scene* scene : {out, in}) {
        EXPECT_FALSE(scene->isScheduled("tick"));
        EXPECT_EQ(scene->getChildren().front()->getNumberOfRunningActions(), 0u);
    }
}

// Two scene changes asked in one frame (an exit button tapped twice before
// the next frame): the second wins, the first transition and its scene are
// dropped unseen, and the running scene leaves once.
TEST_F(TransitionTest, TwoChangesAskedInOneFrameRunTheSecondOnly) {
    // Both counters must stay 0. The first timer has no delay, so it would fire almost at once if
    // its scene were entered. The outgoing layer's action is due after 3 s, about 180 frames, and
    // the test steps 272 before checking it.
    int firstTimer = 0, outLate = 0;
    in->scheduleOnce([&](float) { ++firstTimer; }, 0, "first");
    out->getChildren().front()->runAction(
        Sequence::create(DelayTime::create(3), CallFunc::create([&] { ++outLate; })));
    // Held here so that the dropped transition can still be asked whether it runs.
    RefPtr<TestFade> first = TestFade::create(1.0f, in);
    Scene* second = sceneWith(InLayer::create());
    size_t m = mark();
    director().replaceScene(first.get());
    TestFade* secondFade = TestFade::create(1.0f, second);
    director().replaceScene(secondFade);
    step();
    EXPECT_EQ(director().getRunningScene(), secondFade);
    step(150);
    secondFade->finish();
    step();
    EXPECT_EQ(director().getRunningScene(), second);
    // A single transition line and a single "input off" show that the first transition never
    // started.
    EXPECT_EQ(linesSince(m), (std::vector<std::string>{"transition TestFade 1.0", "input off",
                                                       "input on", "scene InLayer"}));
    EXPECT_EQ(firstTimer, 0);
    EXPECT_FALSE(in->isRunning());
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(out->isRunning());
    step(120);
    EXPECT_EQ(outLate, 0);  // its actions stopped as it left
    // The first transition holds its incoming scene, so it must go before the count below can fall
    // to 1; the step lets pending releases happen.
    first.reset();
    step();
    EXPECT_EQ(keepIn->referenceCount(), 1);  // only this test holds it now
}

TEST_F(TransitionTest, DrawsOutgoingThenIncomingThenItsOwnChildren) {
    out->addChild(LayerColor::create({10, 0, 0, 255}));
    in->addChild(LayerColor::create({20, 0, 0, 255}));
    TestFade* fade = TestFade::create(1.0f, in);
    fade->addChild(LayerColor::create({30, 0, 0, 255}), 2);
    director().replaceScene(fade);
    step();
    ColourRecorder recorder;
    director().drawScene(recorder);
    EXPECT_EQ(recorder.reds, (std::vector<int>{10, 20, 30}));
    // Hides the outgoing scene without ending the transition, so red 10 drops out and the other
    // two keep their order.
    fade->hideOutShowIn();
    recorder.reds.clear();
    director().drawScene(recorder);
    EXPECT_EQ(recorder.reds, (std::vector<int>{20, 30}));
}

TEST_F(TransitionTest, NeedsAnIncomingScene) {
    // The init refuses a null scene, and create() passes that on as null.
    EXPECT_EQ(TestFade::create(1.0f, nullptr), nullptr);
}

}  // namespace
