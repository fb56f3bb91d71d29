// What a touch means in the dress-up scene: the order of its targets, the
// panel's input pause, the menu button, and the eyes that follow the finger.

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "frame/LevelScreen.h"
#include "support/dressup_scene_fixture.h"

namespace {

using engine::Vec2;

class DressupTouchTest : public DressupSceneTest {
protected:
    Vec2 eyes() const { return view->eyeBallSprite->getPosition(); }
};

TEST_F(DressupTouchTest, TheEyesFollowTheFingerFromTheReferencePoint) {
    const struct {
        Vec2 finger;
        Vec2 offset;
    } cases[] = {
        {{312, 770}, {0, 0}},
        {{412, 770}, {0.75f, 0}},
        {{312, 670}, {0, -0.75f}},
        {{512, 970}, {1.5f, 1.5f}},
    };
    openDressup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finger.x);
        down(300, 500);
        move(c.finger.x, c.finger.y);
        EXPECT_NEAR(eyes().x, 395 + c.offset.x, 1e-3f);
        EXPECT_NEAR(eyes().y, 874 + c.offset.y, 1e-3f);
        up(c.finger.x, c.finger.y);
        EXPECT_EQ(eyes(), view->eyeBallHome);
    }
}

TEST_F(DressupTouchTest, TheEyesGoHomeWhenTheTouchIsCancelled) {
    openDressup();
    down(300, 500);
    move(512, 970);
    ASSERT_NE(eyes(), view->eyeBallHome);
    background();  // the platform cancels the finger
    foreground();
    EXPECT_EQ(eyes(), view->eyeBallHome);
}

// A second finger's panel tap switches input off for half a second; the
// first finger, lifted in that time, is heard as cancelled and brings the
// eyes back.
TEST_F(DressupTouchTest, TheEyesGoHomeWhenAPanelTapPausesInputUnderAFingerThatFollowed) {
    openDressup();
    down(300, 500, 0);
    move(512, 970, 0);
    ASSERT_NE(eyes(), view->eyeBallHome);
    down(630, 200, 1);  // on the panel
    ASSERT_FALSE(inputOn());
    move(600, 970, 0);  // dropped: input is off
    up(600, 970, 0);
    EXPECT_EQ(eyes(), view->eyeBallHome);
    up(630, 200, 1);
    advance(1.0);
    EXPECT_EQ(eyes(), view->eyeBallHome);
}

TEST_F(DressupTouchTest, ThePanelAndToolsOneToFiveHoldTheEyesButToolSixDoesNot) {
    openDressup();
    down(400, 600);
    move(412, 770);
    const Vec2 held = eyes();
    const Vec2 stills[] = {{678, 516}, {93, 842}, {93, 701}, {93, 560}, {93, 419}, {93, 278}};
    for (Vec2 p : stills) {
        move(p.x, p.y);
        EXPECT_EQ(eyes(), held) << p.x << "," << p.y;
    }
    move(93, 135);
    EXPECT_NE(eyes(), held);
    up(93, 135);
}

TEST_F(DressupTouchTest, ATouchBeganAloneLeavesTheEyesAndItsEndLogsThePoint) {
    openDressup();
    const size_t since = mark();
    down(412.4f, 769.6f);
    EXPECT_EQ(eyes(), view->eyeBallHome);
    up(412.4f, 769.6f);
    EXPECT_TRUE(logged("log dev: touch ended at 412, 770", since));
}

TEST_F(DressupTouchTest, AFarLiftLogsIntsEnds) {
    openDressup();
    const size_t since = mark();
    tap(-3e9f, 1e30f);
    EXPECT_TRUE(logged("log dev: touch ended at -2147483648, 2147483647", since));
}

TEST_F(DressupTouchTest, APanelTapPausesInputForHalfASecondEvenWithoutAHit) {
    openDressup();
    tap(630, 200);  // on the panel, below the thumbnails
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(view->thumbCount, 10);
    keyBack();
    advance(0.45);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(transition(), nullptr) << "the back key is dropped during the pause";
    advance(0.1);
    EXPECT_TRUE(inputOn());
}

TEST_F(DressupTouchTest, AfterTheFinishTheHiddenPanelStillPausesInputAndFindsNothing) {
    openDressup();
    tapDone();
    advance(0.1);
    const size_t since = mark();
    const engine::Vec2 slot = dressupSlotOfItem(*dressupCategory(kDressupHair), 1);
    tap(slot.x, slot.y);
    EXPECT_FALSE(inputOn());
    for (const std::string& line : linesSince(since)) {
        EXPECT_EQ(line.rfind("log dev: TAG=", 0), std::string::npos) << line;
    }
    EXPECT_EQ(view->appliedItem[kDressupHair], 0);
}

TEST_F(DressupTouchTest, TheDressPanelTriesElevenThumbnails) {
    openDressup();
    tapTool(kDressupDress);
    advance(0.1);
    tap(630, 200);
    EXPECT_EQ(view->thumbCount, 11);
}

TEST_F(DressupTouchTest, APanelTapBeforeTheBuildsInputTimerWaitsForIt) {
    openDressupAtOnce();
    advance(1.0);
    // The round fade that brings the scene in would switch input on here.
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    advance(0.1);
    tap(630, 200);
    advance(0.6);
    EXPECT_FALSE(inputOn()) << "the build's timer, due at 2.0 s, keeps its time";
    advance(0.35);
    EXPECT_TRUE(inputOn());
}

TEST_F(DressupTouchTest, TheMenuButtonPulsesAndLeavesAfterHalfASecond) {
    openDressup();
    const size_t since = mark();
    tapMenu();
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    EXPECT_EQ(view->menuButton->getNumberOfRunningActions(), 1u);
    advance(0.45);
    EXPECT_EQ(sceneChangesLogged(since), 0);
    advance(0.1);
    EXPECT_EQ(sceneChangesLogged(since), 1);
    advance(1.1);
    EXPECT_NE(layerAs<LevelScreen>(), nullptr);
}

TEST_F(DressupTouchTest, ASecondMenuTapWhileItPulsesDoesNothing) {
    openDressup();
    tapMenu();
    advance(0.25);
    // Keep the scene from leaving so the second tap is heard.
    view->unschedule(DressupView::kNavigateKey);
    tapMenu();
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    EXPECT_FALSE(view->isScheduled(DressupView::kNavigateKey));
    advance(3.8);
    tapMenu();
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2);
}

TEST_F(DressupTouchTest, OneTouchActsInEveryStepWhoseTargetHoldsIt) {
    openDressup();
    // The next arrow laid over tool 3: one touch pages and changes category.
    view->sideNextArrow->setPosition(view->toolIcon[3]->getPosition());
    tapTool(3);
    EXPECT_EQ(view->currentCategory, 3);
    EXPECT_EQ(view->thumbPage, 1) << "the category change comes after the page turn";
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1);
}

TEST_F(DressupTouchTest, APanelTapJustBeforeLeavingDoesNotSwitchInputOnDuringTheFade) {
    struct Case {
        const char* way;
        bool home;
    };
    const Case cases[] = {{"menu button", false}, {"home button", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        openDressup();
        if (c.home) {
            tapDone();
            advance(0.1);
            tapHome();
        } else {
            tapMenu();
        }
        advance(0.2);
        tap(630, 200);  // on the panel: input off for half a second
        EXPECT_FALSE(inputOn());
        advance(0.35);  // navigate has run; the round fade is under way
        ASSERT_TRUE(runningScene()->isTransition());
        advance(0.3);  // past the tap's half-second input pause
        EXPECT_TRUE(runningScene()->isTransition());
        EXPECT_FALSE(inputOn());
        advance(0.8);
        EXPECT_FALSE(runningScene()->isTransition());
        EXPECT_TRUE(inputOn()) << "the fade switches it on when it is over";
        TearDown();
        SetUp();
    }
}

// The level screen switches input on 1.0 s after it is made, as the fade
// ends: for that last frame a finger held since before the scene started to
// leave must not end a touch there.
TEST_F(DressupTouchTest, AFingerHeldWhileTheSceneLeavesIsAnsweredNoMore) {
    enum Way { kMenu, kHome, kBack };
    for (const Way way : {kMenu, kHome, kBack}) {
        SCOPED_TRACE(way);
        openDressup();
        if (way == kMenu) {
            down(68, 975);
        } else if (way == kHome) {
            tapDone();
            advance(0.1);
            down(71, 955);
        } else {
            down(384, 600);
            keyBack();
        }
        EXPECT_EQ(answersToAFingerHeldIntoTheLevelScreen(600, 300), std::vector<std::string>{});
        TearDown();
        SetUp();
    }
}

}  // namespace
