// Which touches the makeup scene answers, the back key and the eyes.

#include "engine/director/director.h"
#include "frame/LevelScreen.h"
#include "frame/TransitionRoundFade.h"
#include "styling/DressupView.h"
#include "support/makeup_scene_fixture.h"

namespace {

using Touches = MakeupSceneTest;
using BackKey = MakeupSceneTest;
using Eyes = MakeupSceneTest;

// Page 0 is the first page of both the tool bar and the side list, so neither previous arrow has
// anywhere to go. The checks on running actions show that the tap did not even start a pulse.
TEST_F(Touches, DimmedArrowsDoNothing) {
    openMakeup();
    tapNode(makeup->toolPreviousArrow);
    tapNode(makeup->sidePreviousArrow);
    advance(0.2);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 0);
    EXPECT_EQ(makeup->toolPage, 0);
    EXPECT_EQ(makeup->sidePage, 0);
    EXPECT_EQ(makeup->toolPreviousArrow->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(makeup->sidePreviousArrow->getNumberOfRunningActions(), 0u);
}

TEST_F(Touches, ArrowsPulseAndStayBusyForTheirWholePulse) {
    struct Case {
        // A pointer to member, because openMakeup() builds a new view in each turn of the loop. It
        // is applied to the current view below, so no sprite of an earlier view is touched.
        engine::Sprite* MakeupView::*arrow;
        double busy;
    };
    const Case cases[] = {{&MakeupView::toolNextArrow, 0.9}, {&MakeupView::sideNextArrow, 1.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.busy);
        openMakeup();
        engine::Sprite* arrow = makeup->*c.arrow;
        tapNode(arrow);
        EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
        advance(0.4);
        EXPECT_NEAR(arrow->getScaleX(), 1.1f, 0.01f);
        // Brackets the end of the pulse from both sides. For the tool arrow, 0.4 + 0.45 = 0.85 s
        // is still inside 0.9 s, and 0.1 s later, at 0.95 s, it is over. For the side arrow the
        // two looks fall at 1.25 s and 1.35 s around 1.3 s.
        advance(c.busy - 0.45);
        EXPECT_GT(arrow->getNumberOfRunningActions(), 0u);
        advance(0.1);
        EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(arrow->getScaleX(), 1.0f);
        // Ends the session so that the next turn starts with an empty effect record. Otherwise the
        // count of 1 above would include the first arrow's sound.
        shutdown();
    }
}

TEST_F(Touches, ThumbnailsIgnoreTapsWhileASideArrowPulses) {
    openMakeup();
    tapSideNext();
    tapNode(makeup->sidePreviousArrow);  // back to hair 1-4; pulse runs 1.3 s
    advance(0.7);
    // This tap comes 0.7 s into the 1.3 s pulse and must change nothing. The same tap at 1.4 s,
    // after the pulse, sets the hair.
    tapThumb(1, 2);
    EXPECT_EQ(SetHair, 0);
    advance(0.7);
    tapThumb(1, 2);
    EXPECT_EQ(SetHair, 2);
}

// The lock is separate from the dimming: 0.3 s after the page change a tap neither turns the page
// back nor starts a pulse, while at 0.7 s the same tap turns it back to 0.
TEST_F(Touches, SideArrowsAreLockedRightAfterASidePageChange) {
    openMakeup();
    tapNode(makeup->sideNextArrow);
    advance(0.3);
    tapNode(makeup->sidePreviousArrow);  // usable by opacity, but locked
    EXPECT_EQ(makeup->sidePage, 1);
    EXPECT_EQ(makeup->sidePreviousArrow->getNumberOfRunningActions(), 0u);
    advance(0.4);
    tapNode(makeup->sidePreviousArrow);
    EXPECT_EQ(makeup->sidePage, 0);
}

// The tap on tool 3 is refused 0.2 s after the page change and taken at 0.6 s. Checking the sound
// as well as the category shows that a refused tap is also silent.
TEST_F(Touches, AToolStillGrowingAfterABarPageChangeDoesNotAnswer) {
    openMakeup();
    tapNode(makeup->toolNextArrow);
    advance(0.2);
    tapNode(makeup->toolIcon[3]);
    EXPECT_EQ(makeup->currentCategory, 1);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 0);
    advance(0.4);
    tapNode(makeup->toolIcon[3]);
    EXPECT_EQ(makeup->currentCategory, 3);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1);
}

TEST_F(Touches, ACollapsedToolDoesNotAnswer) {
    openMakeup();
    // Tool 3 sits at (248, 81) with zero width, inside tool 1's box.
    tap(248, 100);
    advance(0.1);
    EXPECT_EQ(makeup->currentCategory, 1);
}

TEST_F(Touches, ControlsAnswerWhereTheyAreSeenUnderTheBannerSquash) {
    openMakeup();
    engine::Scene* scene = runningScene();
    // With the anchor on the top edge, scaling leaves that edge in place and pulls everything else
    // towards it: a point 200 below the top is seen 170 below it.
    scene->setAnchorPoint({0.5f, 1});
    scene->setScaleY(0.85f);
    tapNode(makeup->toolIcon[2]);
    advance(1.0);
    ASSERT_EQ(makeup->currentCategory, 2);
    tapThumb(2, 4);
    EXPECT_EQ(SetEyeBall, 4);
    // Outlasts the half second for which a thumbnail tap switches input off. An earlier tap on the
    // arrow would be lost.
    advance(0.8);
    const engine::Vec2 seen = onScreen(makeup->sideNextArrow);
    EXPECT_GT(seen.y, 300);  // squeezed up towards the top edge
    tapNode(makeup->sideNextArrow);
    EXPECT_EQ(makeup->sidePage, 1);
}

TEST_F(Touches, TheNextButtonAnswersOnceInAVisit) {
    openMakeup();
    tapNode(makeup->nextButton);
    EXPECT_EQ(makeup->nextButton->getOpacity(), 254);
    // Without this the pending change would replace the scene during the 5 s wait. It also lets
    // the last check prove that the second tap scheduled nothing anew.
    makeup->unschedule(MakeupView::kNavigateKey);  // stay to tap again
    advance(5.0);
    tapNode(makeup->nextButton);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    EXPECT_FALSE(makeup->isScheduled(MakeupView::kNavigateKey));
}

TEST_F(Touches, TheMenuButtonAnswersAgainOnlyAfterItsFourSecondPulse) {
    openMakeup();
    tapNode(makeup->menuButton);
    makeup->unschedule(MakeupView::kNavigateKey);
    // The second tap lands 3.9 s into the pulse and is silent, the third at 4.1 s is answered. The
    // pending scene change is removed first so that the view lives long enough to be tapped three
    // times.
    advance(3.9);
    tapNode(makeup->menuButton);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    advance(0.2);
    tapNode(makeup->menuButton);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2);
}

// The second tap decides where to go but does not restart the wait. Counted from the menu tap,
// there is no transition at 0.44 s and there is one at 0.49 s, which is less than 0.2 s after the
// next tap.
TEST_F(Touches, AMenuTapThenANextTapLeaveForDressUpAtTheMenusTime) {
    openMakeup();
    tapNode(makeup->menuButton);
    advance(0.3);
    tapNode(makeup->nextButton);
    advance(0.14);
    EXPECT_EQ(transition(), nullptr);
    advance(0.05);
    EXPECT_TRUE(transitionBrings<DressupView>(1.0f));
}

TEST_F(BackKey, WorksFromOneSecondOnAndOnlyForTheBackKey) {
    openMakeup();
    advance(0.9);
    keyBack();
    step();
    EXPECT_EQ(transition(), nullptr);
    // Brings the clock to about 1.1 s, past the moment the key listener comes in, so that key 7 is
    // refused for being the wrong key and not for being early.
    advance(0.2);
    key(7);
    step();
    EXPECT_EQ(transition(), nullptr);
    const size_t since = mark();
    // The press stops the effects and the random timer at once, but the change of scene shows only
    // after the next step, hence the checks on both sides of it.
    keyBack();
    EXPECT_TRUE(logged("effects stop-all", since));
    EXPECT_FALSE(makeup->isScheduled(MakeupView::kRandomEnableKey));
    step();
    EXPECT_TRUE(transitionBrings<LevelScreen>(1.0f));
}

TEST_F(BackKey, IsNotDeliveredWhileTheRoundFadeBringsTheSceneIn) {
    startEngine();
    btn_scaleY = 0.8f;
    // An empty scene runs first so that the fade has something to leave. openMakeup() would not
    // do, as the scene must come in through a transition here.
    runScene(engine::Scene::create());
    engine::Director::getInstance()->replaceScene(
        TransitionRoundFade::create(1.0f, MakeupView::createScene()));
    advance(0.1);
    makeup = layerAs<MakeupView>();
    ASSERT_NE(makeup, nullptr);
    advance(0.5);
    EXPECT_FALSE(inputOn());
    // Pressed about 0.6 s into the 1 s fade. The checks after the fade show that the press was
    // dropped and not kept for later, and the second press shows that the key works by then.
    keyBack();
    advance(0.6);  // the fade is over
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(transition(), nullptr);
    EXPECT_NE(layerAs<MakeupView>(), nullptr);
    keyBack();
    step();
    EXPECT_TRUE(transitionBrings<LevelScreen>(1.0f));
}

TEST_F(BackKey, CancelsAPendingNextButtonChange) {
    openMakeup();
    advance(1.1);
    tapNode(makeup->nextButton);
    advance(0.2);
    keyBack();
    EXPECT_FALSE(makeup->isScheduled(MakeupView::kNavigateKey));
    step();
    EXPECT_TRUE(transitionBrings<LevelScreen>(1.0f));
    // Gives a leftover change to the dress-up scene time to show itself after the level screen's
    // transition has begun.
    advance(0.5);
    EXPECT_FALSE(transitionBrings<DressupView>(1.0f));
}

TEST_F(BackKey, DropsTheCompletionsBurstStillToCome) {
    openMakeup();
    advance(1.1);  // the key listener is in
    // Marks every category but hair as done and sets the count to match, so that the single hair
    // tap below completes the look. The flags and the count have to agree.
    for (int c = kMakeupEyeBall; c <= kMakeupCategoryCount; ++c) makeup->categoryDone[c] = true;
    makeup->doneCount = kMakeupCategoryCount - 1;
    tapThumb(kMakeupHair, 2);
    advance(1.0);
    ASSERT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);
    // The number of effects so far serves as an index, so the last check counts only what is
    // played after the back key.
    const size_t effects = playedEffects().size();
    keyBack();  // the phase burst was due 0.1 s after the ready voice
    advance(1.5);
    EXPECT_EQ(timesPlayed("particle.mp3", effects), 0);
}

// The offset is measured from the eyes' home and not from where the finger went down: a finger 300
// to the right of home gives 3, whatever the start at (100, 300). The second move shows that
// offsets do not add up, as x is back at home.
TEST_F(Eyes, FollowTheFingerAHundredthOfTheWayAndGoHomeAtTheEnd) {
    openMakeup();
    const engine::Vec2 home = makeup->eyeBallHome;
    down(100, 300);
    move(home.x + 300, home.y);
    EXPECT_NEAR(makeup->eyeBallSprite->getPositionX(), home.x + 3, 1e-3);
    EXPECT_NEAR(makeup->eyeBallSprite->getPositionY(), home.y, 1e-3);
    move(home.x, home.y - 200);
    EXPECT_NEAR(makeup->eyeBallSprite->getPositionX(), home.x, 1e-3);
    EXPECT_NEAR(makeup->eyeBallSprite->getPositionY(), home.y - 2, 1e-3);
    const size_t since = mark();
    // The fractions tell rounding from truncation: 120.6 has to be logged as 121, while 80.4 stays
    // 80.
    up(80.4f, 120.6f);
    EXPECT_EQ(makeup->eyeBallSprite->getPosition(), home);
    EXPECT_TRUE(logged("log dev: MakeupView: touch ended at 80, 121", since));
}

// A finger lifted far outside the screen logs int's nearest ends, not whatever
// an out-of-range rounding gives.
TEST_F(Eyes, AFarLiftLogsIntsEnds) {
    openMakeup();
    const size_t since = mark();
    tap(1e30f, -1e30f);
    EXPECT_TRUE(logged("log dev: MakeupView: touch ended at 2147483647, -2147483648", since));
}

TEST_F(Eyes, GoHomeWhenTheTouchIsCancelled) {
    openMakeup();
    const engine::Vec2 home = makeup->eyeBallHome;
    down(100, 300);
    move(home.x + 300, home.y);
    // Makes sure that the eyes have left home. If they had never moved, the final check would pass
    // without proving anything.
    ASSERT_NE(makeup->eyeBallSprite->getPosition(), home);
    background();  // the platform cancels the finger
    foreground();
    EXPECT_EQ(makeup->eyeBallSprite->getPosition(), home);
}

// A second finger's thumbnail tap switches input off for half a second; the
// first finger, lifted in that time, is heard as cancelled and brings the
// eyes back.
TEST_F(Eyes, GoHomeWhenAThumbnailTapPausesInputUnderAFingerThatFollowed) {
    openMakeup();
    const engine::Vec2 home = makeup->eyeBallHome;
    down(100, 300, 0);
    move(home.x + 300, home.y, 0);
    ASSERT_NE(makeup->eyeBallSprite->getPosition(), home);
    const engine::Vec2 thumb = onScreen(makeup->thumbnail(kMakeupHair, 2));
    // Input goes off as the second finger comes down, before it lifts, so the first finger's move
    // and lift both fall into the pause.
    down(thumb.x, thumb.y, 1);
    ASSERT_FALSE(inputOn());
    move(home.x + 200, home.y, 0);  // dropped: input is off
    up(home.x + 200, home.y, 0);
    EXPECT_EQ(makeup->eyeBallSprite->getPosition(), home);
    up(thumb.x, thumb.y, 1);
    // Waits until the pause is over, to show that nothing held back during it moves the eyes
    // again.
    advance(1.0);
    EXPECT_EQ(makeup->eyeBallSprite->getPosition(), home);
}

// The level screen switches input on 1.0 s after it is made, as the fade
// ends: for that last frame a finger held since before the scene started to
// leave must not end a touch there.
TEST_F(Touches, AFingerHeldWhileTheSceneLeavesIsAnsweredNoMore) {
    // The two cases hold different fingers: with the back key it is one resting on the scene, with
    // the menu button it is the very finger whose press started the change.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "menu button");
        openMakeup();
        advance(1.1);  // the back key is in
        if (backKey) {
            down(384, 600);
            keyBack();
        } else {
            const engine::Vec2 p = onScreen(makeup->menuButton);
            down(p.x, p.y);
        }
        EXPECT_EQ(answersToAFingerHeldIntoTheLevelScreen(600, 300), std::vector<std::string>{});
        // GoogleTest calls these once around the whole test, so the loop calls them itself to give
        // the second case a fresh session.
        TearDown();
        SetUp();
    }
}

}  // namespace
