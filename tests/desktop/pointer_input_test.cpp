#include "hosts/desktop/pointer_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"
#include "engine/events/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/game_fixture.h"

using engine::Vec2;

namespace {

// A scene whose one touch listener records what the pointer makes of the
// mouse and the window's focus: "began X", "moved X", "ended X",
// "cancelled X", X being the point's design x.
class PointerInputTest : public GameFixture {
protected:
    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        runScene(scene);
        auto* l = engine::EventListenerTouchOneByOne::create();
        auto record = [this](const char* what) {
            return [this, what](engine::Touch* t, engine::Event*) {
                got.push_back(std::string(what) + " " +
                              std::to_string(static_cast<int>(t->getLocation().x)));
            };
        };
        l->onTouchBegan = [began = record("began")](engine::Touch* t, engine::Event* e) {
            began(t, e);
            return true;
        };
        l->onTouchMoved = record("moved");
        l->onTouchEnded = record("ended");
        l->onTouchCancelled = record("cancelled");
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(l, layer);
    }

    PointerInput pointer;
    std::vector<std::string> got;
};

TEST_F(PointerInputTest, TheButtonIsTheFingerAndAReleaseOutsideTheWindowEndsIt) {
    pointer.buttonDown(Vec2(100, 500));
    pointer.buttonDown(Vec2(110, 500));  // a second press while held
    pointer.motion(Vec2(300, 500));
    pointer.buttonUp(Vec2(900, -40));  // beyond the window's edge
    pointer.motion(Vec2(400, 500));    // the button is up: no finger
    pointer.buttonUp(Vec2(400, 500));
    EXPECT_EQ(got, (std::vector<std::string>{"began 100", "moved 300", "ended 900"}));
}

// Focus lost with the button held (another window raised, the window
// minimised): the finger is cancelled as the app goes to the background.
// Then, by what the window system delivers:
// - the release while unfocused (the window kept the pointer): it ends
//   nothing, and the next click is a click;
// - no release (a minimised window loses the pointer): the window system
//   counts the button as held, drops the next click's press and delivers its
//   release alone, which is taken as that click;
// - the button still held as the focus returns: its release ends nothing.
TEST_F(PointerInputTest, FocusLostWithTheButtonDownCancelsTheFingerAndTheNextClickIsHeard) {
    struct Case {
        const char* name;
        bool releaseWhileUnfocused;
        bool heldOnReturn;
        bool nextPressArrives;
        std::vector<std::string> after;  // what follows the cancel
    };
    const Case cases[] = {
        {"release while unfocused", true, false, true, {"began 300", "ended 310"}},
        {"release lost, the next press dropped", false, false, false, {"began 310", "ended 310"}},
        {"release lost, the next press delivered", false, false, true, {"began 300", "ended 310"}},
        {"held on return", false, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        got.clear();
        pointer.focusGained(false);
        pointer.buttonDown(Vec2(100, 500));
        pointer.motion(Vec2(200, 500));
        pointer.focusLost();
        EXPECT_TRUE(pointer.inBackground());
        pointer.motion(Vec2(250, 500));
        if (c.releaseWhileUnfocused) pointer.buttonUp(Vec2(250, 500));
        pointer.focusGained(c.heldOnReturn);
        EXPECT_FALSE(pointer.inBackground());
        pointer.motion(Vec2(280, 500));
        if (c.nextPressArrives) pointer.buttonDown(Vec2(300, 500));
        pointer.buttonUp(Vec2(310, 500));
        pointer.buttonUp(Vec2(320, 500));  // a stray release is ignored
        std::vector<std::string> expected{"began 100", "moved 200", "cancelled 200"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(got, expected);
    }
}

TEST_F(PointerInputTest, OnlyAWindowThatHadTheFocusGoesToTheBackground) {
    pointer.focusLost();
    EXPECT_FALSE(pointer.inBackground());
    pointer.buttonDown(Vec2(100, 500));
    pointer.buttonUp(Vec2(100, 500));
    EXPECT_EQ(got, (std::vector<std::string>{"began 100", "ended 100"}));
    pointer.focusGained(false);
    pointer.focusLost();
    pointer.focusLost();
    EXPECT_TRUE(pointer.inBackground());
}

}  // namespace
