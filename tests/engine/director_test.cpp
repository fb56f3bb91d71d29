/*
 * Pins down when the director acts on a request: a scene handed over stays pending until a later
 * frame switches it in, with hooks called at the request and life-cycle calls at the switch. Tests
 * queue work, advance simulated frames with step() and compare what was recorded. TracedScene
 * reports its life-cycle calls through the global gTrace, which the fixture points at its own
 * vector for the length of a test. FingerTrace does the same for touches, stamping them with the
 * frame count. Further tests cover pausing, view coordinates, replacing services, destroying the
 * director and registering an Application.
 */
#include "engine/director/director.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/director/application.h"
#include "engine/director/gl_view.h"
#include "engine/director/main_thread_queue.h"
#include "engine/director/services.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"
#include "engine/events/touch.h"
#include "engine/host/host_services.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/device.h"
#include "engine/platform/event_log.h"
#include "engine/platform/random.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

// Life-cycle calls of every TracedScene, in order, as "NAME call".
std::vector<std::string>* gTrace = nullptr;

// Each override records its call before passing it to the base class, so anything the base call
// sets off appears later in the trace.
class TracedScene : public Scene {
public:
    static TracedScene* create(const std::string& name) {
        auto* s = createAutoreleased<TracedScene>();
        s->name_ = name;
        return s;
    }
    void onEnter() override {
        trace("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        trace("entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        trace("exiting");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        trace("exit");
        Scene::onExit();
    }
    void cleanup() override {
        trace("cleanup");
        Scene::cleanup();
    }

private:
    // Does nothing while gTrace is null, so a traced scene can also live outside a test that
    // collects calls.
    void trace(const char* what) {
        if (gTrace) gTrace->push_back(name_ + " " + what);
    }
    std::string name_;
};

// Adds no behaviour; its class name is what the scene log line is expected to show.
class TitleLayer : public Layer {
public:
    static TitleLayer* create() { return createAutoreleased<TitleLayer>(); }
};

class DirectorTest : public GameFixture {
protected:
    void SetUp() override {
        startEngine();
        gTrace = &trace;
    }
    // The base tear-down runs first, while gTrace still points at a living vector, so scenes that
    // exit during it can record. The pointer is then cleared because the vector dies with the
    // fixture.
    void TearDown() override {
        GameFixture::TearDown();
        gTrace = nullptr;
    }
    // Asks for the singleton on each call instead of keeping a reference, which would dangle once
    // a test destroys the director.
    Director& director() { return *Director::getInstance(); }
    std::vector<std::string> trace;
};

TEST_F(DirectorTest, FirstSceneIsPendingUntilTheNextFrame) {
    std::vector<std::pair<Scene*, Scene*>> hooked;
    director().setFirstSceneHook([&](Scene* r, Scene* n) { hooked.emplace_back(r, n); });
    // FAIL() returns from the function it stands in, so it needs a lambda that returns void, as
    // this one does.
    director().setReplaceSceneHook([&](Scene*, Scene*) { FAIL() << "not a replacement"; });
    TracedScene* first = TracedScene::create("first");
    director().runWithScene(first);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getNextScene(), first);
    // An assertion that ends the test, because the next line reads hooked[0].
    ASSERT_EQ(hooked.size(), 1u);
    // The casts give the pair the element types stored in hooked; make_pair would otherwise deduce
    // nullptr_t and TracedScene*.
    EXPECT_EQ(hooked[0], std::make_pair(static_cast<Scene*>(nullptr), static_cast<Scene*>(first)));
    EXPECT_TRUE(trace.empty());
    step();
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_EQ(trace, (std::vector<std::string>{"first enter", "first entered"}));
}

TEST_F(DirectorTest, ReplacementExitsTheOldSceneAndEntersTheNewOneAtTheSceneSwitch) {
    TracedScene* a = TracedScene::create("a");
    runScene(a);
    trace.clear();
    int hooks = 0;
    // The hook runs inside replaceScene, when the next scene is already set but the old one is
    // still running. It compares with getNextScene() because b is declared further down.
    director().setReplaceSceneHook([&](Scene* running, Scene* next) {
        ++hooks;
        EXPECT_EQ(running, a);
        EXPECT_EQ(next, director().getNextScene());
    });
    TracedScene* b = TracedScene::create("b");
    director().replaceScene(b);
    director().replaceScene(b);  // already pending: nothing
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(director().getRunningScene(), a);
    step();
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(trace, (std::vector<std::string>{"a exiting", "a exit", "a cleanup", "b enter",
                                               "b entered"}));
}

// With no running scene there is nothing to replace, so the request acts as a first start and the
// replace hook stays silent.
TEST_F(DirectorTest, ReplacingWithNothingRunningJustStartsTheScene) {
    int hooks = 0;
    director().setReplaceSceneHook([&](Scene*, Scene*) { ++hooks; });
    TracedScene* s = TracedScene::create("s");
    director().replaceScene(s);
    step();
    EXPECT_EQ(director().getRunningScene(), s);
    EXPECT_EQ(hooks, 0);
}

TEST_F(DirectorTest, ReplacingTheRunningSceneByItselfIsIgnored) {
    TracedScene* s = TracedScene::create("s");
    runScene(s);
    trace.clear();
    director().replaceScene(s);
    step();
    EXPECT_EQ(director().getRunningScene(), s);
    EXPECT_TRUE(s->isRunning());
    EXPECT_TRUE(trace.empty());
}

TEST_F(DirectorTest, ASecondRequestBeforeTheSwitchDropsTheFirst) {
    runScene(TracedScene::create("a"));
    // The reference keeps b alive after the director drops it, so that isRunning() can still be
    // asked at the end.
    RefPtr<TracedScene> b = TracedScene::create("b");
    director().replaceScene(b.get());
    director().replaceScene(TracedScene::create("c"));
    trace.clear();
    step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a exiting", "a exit", "a cleanup", "c enter",
                                               "c entered"}));
    EXPECT_FALSE(b->isRunning());
}

// Within a frame, timers run before the scene switch. A zero-delay timer therefore fires and has
// its request carried out by a single step().
TEST_F(DirectorTest, ASceneChangeAskedByATimerHappensInTheSameFrame) {
    Scene* a = Scene::create();
    runScene(a);
    Scene* b = Scene::create();
    RefPtr<Scene> keep = b;
    a->scheduleOnce([b](float) { Director::getInstance()->replaceScene(b); }, 0, "go");
    step();
    EXPECT_EQ(director().getRunningScene(), b);
}

TEST_F(DirectorTest, SceneTimersCountFromWhenTheSceneEnters) {
    Scene* s = Scene::create();
    // Nothing else owns the scene during the 60 frames before it is run, and the autorelease pool
    // would free it.
    RefPtr<Scene> keep = s;
    bool fired = false;
    s->scheduleOnce([&](float) { fired = true; }, 0.5f, "t");
    step(60);  // the scene is not running yet: its timer waits
    director().runWithScene(s);
    // A frame lasts 1/60 s. At most 29 of these 30 frames count for the timer, 29/60 = 0.483 s,
    // which is short of 0.5; the two frames after them are enough to fire it.
    step(30);  // the first of these frames only switches the scene in
    EXPECT_FALSE(fired);
    step(2);
    EXPECT_TRUE(fired);
}

TEST_F(DirectorTest, PauseStopsTimersAndStoppedAnimationStopsEverythingButTheClock) {
    Scene* s = Scene::create();
    runScene(s);
    int ticks = 0;
    s->schedule([&](float) { ++ticks; }, 0, "tick");
    step();
    EXPECT_EQ(ticks, 1);
    director().pause();
    step(5);
    EXPECT_EQ(ticks, 1);
    director().resume();
    director().stopAnimation();
    // The request is accepted while animation is stopped but stays pending. The six frames add
    // 6/60 = 0.1 s to the clock, without a tick or a switch.
    director().replaceScene(Scene::create());
    double before = director().getTotalTime();
    step(6);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(director().getRunningScene(), s);
    EXPECT_NEAR(director().getTotalTime() - before, 0.1, 1e-9);
    director().startAnimation();
    // This one frame does both: the old scene's timer ticks a last time, then the pending scene
    // takes over.
    step();
    EXPECT_EQ(ticks, 2);
    EXPECT_NE(director().getRunningScene(), s);
}

// The plain Node is added first and is passed over, since the name comes from the first child that
// is a Layer. A scene without layers is logged under its own class.
TEST_F(DirectorTest, SceneNameInTheLogIsItsFirstLayersClass) {
    Scene* s = Scene::create();
    s->addChild(Node::create());
    s->addChild(TitleLayer::create());
    runScene(s);
    EXPECT_TRUE(logged("scene TitleLayer"));
    director().replaceScene(Scene::create());
    step();
    EXPECT_TRUE(logged("scene Scene"));
}

TEST_F(DirectorTest, ViewGivesTheDesignSizeAndConvertsToGL) {
    GLView* view = GLView::create("test");
    director().setOpenGLView(view);
    view->setFrameSize({1080, 1920});
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director().getWinSize(), Size(768, 1024));
    // Only y is flipped, against the design height and not the frame height: 1024 - 24 = 1000.
    EXPECT_EQ(director().convertToGL({10, 24}), Vec2(10, 1000));
    // A zero width is refused, so the earlier 768 by 1024 stays in force.
    view->setDesignResolutionSize(0, 1024, ResolutionPolicy::ExactFit);
    EXPECT_EQ(director().getWinSize(), Size(768, 1024));
}

TEST_F(DirectorTest, WorkHandedOverRunsAtTheStartOfTheNextFrame) {
    int runs = 0;
    performFunctionInMainThread([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    // Two frames, to show that the function leaves the queue once it has run.
    step();
    step();
    EXPECT_EQ(runs, 1);
}

TEST_F(DirectorTest, DestroyTearsTheRunningSceneDownAndAFreshEngineFollows) {
    Scene* s = TracedScene::create("s");
    runScene(s);
    s->schedule([](float) {}, 0, "tick");
    Director* old = &director();
    trace.clear();
    // The exit calls are made during destruction itself, with no frame in between. The next
    // getInstance() builds a new director that starts at frame zero.
    Director::destroyInstance();
    EXPECT_EQ(trace, (std::vector<std::string>{"s exiting", "s exit", "s cleanup"}));
    EXPECT_FALSE(Director::hasInstance());
    Director* fresh = Director::getInstance();
    EXPECT_EQ(fresh->getRunningScene(), nullptr);
    EXPECT_EQ(fresh->getTotalFrames(), 0u);
    (void)old;
}

// A set with a member missing would leave a null backend behind the
// shortcuts; it is refused and the installed set stays.
TEST_F(DirectorTest, AnIncompleteSetOfServicesIsRefusedAndTheInstalledOneKept) {
    startEngine();
    // The bridge's address stands for the whole installed set; a set that was accepted by mistake
    // would hand out a different one.
    JavaBridge* installed = &javaBridge();
    struct Case {
        const char* missing;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*drop)(Services&);
    };
    const Case cases[] = {
        {"eventLog", [](Services& s) { s.eventLog.reset(); }},
        {"files", [](Services& s) { s.files.reset(); }},
        {"defaults", [](Services& s) { s.defaults.reset(); }},
        {"audio", [](Services& s) { s.audio.reset(); }},
        {"java", [](Services& s) { s.java.reset(); }},
        {"device", [](Services& s) { s.device.reset(); }},
        {"random", [](Services& s) { s.random.reset(); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Services> set = makeHostServices({});
        c.drop(*set);
        // Marked after the candidate set is built, so the comparison covers just what setServices
        // logs: exactly one line, naming the dropped member.
        size_t m = mark();
        director().setServices(std::move(set));
        EXPECT_EQ(&javaBridge(), installed) << c.missing;
        EXPECT_EQ(
            linesSince(m),
            (std::vector<std::string>{
                std::string("log engine: setServices ignored: the set has no ") + c.missing}));
    }
    size_t m = mark();
    director().setServices(nullptr);
    EXPECT_EQ(&javaBridge(), installed);
    EXPECT_TRUE(logged("log engine: setServices ignored: no services", m));
}

// What a finger does, with the frame count at each event.
class FingerTrace : public Layer {
public:
    static FingerTrace* create() { return createAutoreleased<FingerTrace>(); }
    bool init() {
        auto* l = EventListenerTouchOneByOne::create();
        // The comma expression records the touch and then returns true. Without that claim the
        // listener would get neither the moves nor the end.
        l->onTouchBegan = [this](Touch* t, Event*) { return note("down", t), true; };
        l->onTouchMoved = [this](Touch* t, Event*) { note("move", t); };
        l->onTouchEnded = [this](Touch* t, Event*) { note("up", t); };
        // Tied to this layer, the listener is unregistered when the layer goes, so the captured
        // this is not used afterwards.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l,
                                                                                              this);
        return Layer::init();
    }
    std::vector<std::string> events;

private:
    void note(const char* what, Touch* t) {
        // Large enough for the longest line: 20 digits, "move", two %g numbers of up to 13
        // characters and three spaces make 53, plus the terminator.
        char text[64];
        std::snprintf(text, sizeof text, "%llu %s %g %g", Director::getInstance()->getTotalFrames(),
                      what, t->getLocation().x, t->getLocation().y);
        events.push_back(text);
    }
};

// runScene uses frame 1, so the tap goes down at 1 and up at 2. The drag starts at 2 with no frame
// in between; its 0.05 s is three frames, each moving a third of the way (10 20, 20 40, 30 60).
// The finger lifts at 5, the same count as the last move.
TEST_F(DirectorTest, TapHasOneFrameBetweenDownAndUpAndDragMovesOncePerFrame) {
    Scene* s = Scene::create();
    FingerTrace* finger = FingerTrace::create();
    s->addChild(finger);
    runScene(s);
    tap(10, 20);
    drag(0, 0, 30, 60, 0.05);
    EXPECT_EQ(finger->events,
              (std::vector<std::string>{"1 down 10 20", "2 up 10 20", "2 down 0 0", "3 move 10 20",
                                        "4 move 20 40", "5 move 30 60", "5 up 30 60"}));
}

class CountingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Runs without the game fixture and expects no Application to be registered beforehand. The inner
// block ends the object's life before the last check.
TEST(ApplicationTest, ConstructingRegistersAndDestroyingUnregisters) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        CountingApplication app;
        EXPECT_EQ(Application::getInstance(), &app);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
