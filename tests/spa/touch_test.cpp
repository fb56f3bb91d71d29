// The spa's touch dispatch: the order of its hit tests, picking a tool up,
// carrying it, and putting it down.

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "frame/HintAnimation.h"
#include "support/spa_scene_fixture.h"

namespace {

// A spot on the screen away from the face, the panel and the buttons.
constexpr float kAsideX = 680, kAsideY = 330;

class SpaTouch : public SpaSceneTest {
protected:
    engine::Vec2 iconCentre(int tool) { return centreOf(spa->toolIcon[tool]); }
    // Sends the down half of a touch and no more, so a test can look at the tool in hand; a test
    // that presses again lifts the finger with up() in between. The centre is read at the moment
    // of the press, so an icon that a test has moved is still hit.
    void pressIcon(int tool) {
        const engine::Vec2 c = iconCentre(tool);
        down(c.x, c.y);
    }
};

TEST_F(SpaTouch, ATouchOnNothingOnlyRestartsTheWashAndResetsTheTools) {
    openReadySpa();
    // The scene is disturbed before the touch: a looping sound, a shower and a brush collider off
    // their parking point, and HideOnShare. On an untouched scene the checks below could pass
    // without the touch doing anything.
    spa->toolLoopSoundId = engine::audio().playEffect("HV_shower.mp3", true);
    spa->showerParticle->setPosition(300, 300);
    spa->brushCollider->setPosition(300, 300);
    spa->HideOnShare();
    const size_t since = mark();
    down(kAsideX, kAsideY);
    up(kAsideX, kAsideY);
    EXPECT_TRUE(logged("log dev: 680 330", since));
    EXPECT_FALSE(audio().isEffectPlaying(spa->toolLoopSoundId));
    EXPECT_EQ(spa->showerParticle->getPosition(), parkedPoint());
    EXPECT_EQ(spa->showerParticle->getLocalZOrder(), -30);
    EXPECT_EQ(spa->brushCollider->getPosition(), parkedPoint());
    EXPECT_TRUE(spa->menuButton->isVisible());
    EXPECT_TRUE(spa->nextButton->isVisible());
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_EQ(spa->navigateTarget, 0);
}

// A finger lifted far outside the screen logs int's nearest end, as the other
// scenes do, not whatever an out-of-range conversion gives.
TEST_F(SpaTouch, AFarLiftLogsIntsEnds) {
    openReadySpa();
    // 3e9 lies above int's largest value, 2147483647, and -3e9 below its smallest. The second case
    // sends x and y to opposite ends, so each axis has to be limited by its own sign.
    const struct {
        float x, y;
        const char* logged;
    } cases[] = {
        {1e30f, 1e30f, "log dev: 2147483647 2147483647"},
        {-3e9f, 3e9f, "log dev: -2147483648 2147483647"},
    };
    for (const auto& c : cases) {
        // Marked anew for each case, so a line logged by the first case cannot satisfy the second.
        const size_t since = mark();
        tap(c.x, c.y);
        EXPECT_TRUE(logged(c.logged, since)) << c.x << " " << c.y;
    }
}

TEST_F(SpaTouch, PickingAToolUpPutsItUnderTheFingerAndHidesTheButtons) {
    openReadySpa();
    showPage(6);
    const engine::Vec2 c = iconCentre(kLeftEyePatch);
    // No move follows: on the down alone the tool sits at the icon's centre itself. The 60 by
    // which this tool rides above the finger, checked in the next test, comes in with a move.
    down(c.x, c.y);
    EXPECT_EQ(spa->currentTool, kLeftEyePatch);
    EXPECT_EQ(spa->toolInHand[kLeftEyePatch]->getPosition(), c);
    EXPECT_FLOAT_EQ(spa->toolInHand[kLeftEyePatch]->getScaleX(), 1.0f);
    EXPECT_EQ(spa->toolIcon[kLeftEyePatch]->getScaleX(), 0);
    EXPECT_FALSE(spa->menuButton->isVisible());
    EXPECT_FALSE(spa->nextButton->isVisible());
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1);
}

TEST_F(SpaTouch, ToolsFollowTheFingerAtTheirOwnHeight) {
    openReadySpa();
    struct Carry {
        int page;
        int tool;
        float height;
    };
    // With the finger at y 330 the tweezers are expected at 330 + 30 = 360 and the eye patch at
    // 330 + 60 = 390.
    const Carry carries[] = {{5, kTweezers, 30}, {6, kLeftEyePatch, 60}};
    for (const Carry& carry : carries) {
        SCOPED_TRACE(carry.tool);
        showPage(carry.page);
        pressIcon(carry.tool);
        ASSERT_EQ(spa->currentTool, carry.tool);
        move(kAsideX, kAsideY);
        EXPECT_EQ(spa->toolInHand[carry.tool]->getPosition(),
                  engine::Vec2(kAsideX, kAsideY + carry.height));
        up(kAsideX, kAsideY);
        advance(0.6);
    }
}

TEST_F(SpaTouch, APutDownToolFliesBackAndItsIconReappearsWhenItArrives) {
    openReadySpa();
    showPage(6);
    pressIcon(kLeftEyePatch);
    move(kAsideX, kAsideY);
    up(kAsideX, kAsideY);
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_TRUE(spa->menuButton->isVisible());
    // Two looks around the arrival: 0.45 s after the lift the icon is still at scale 0 and the
    // tool under way; at 0.45 + 0.1 = 0.55 s the tool is parked and collapsed and the icon is full
    // size. The flight time has to end between the two.
    advance(0.45);
    EXPECT_EQ(spa->toolIcon[kLeftEyePatch]->getScaleX(), 0);
    EXPECT_NE(spa->toolInHand[kLeftEyePatch]->getPosition(), parkedPoint());
    advance(0.1);
    EXPECT_FLOAT_EQ(spa->toolIcon[kLeftEyePatch]->getScaleX(), 1.0f);
    EXPECT_EQ(spa->toolInHand[kLeftEyePatch]->getPosition(), parkedPoint());
    EXPECT_EQ(spa->toolInHand[kLeftEyePatch]->getScaleX(), 0);
}

// A quick page change and back shows a page's icons again at once: a tool
// taken while its icon still grows in, or while the tool still flies home
// from a put-down, stays in the hand, and its icon stays off the panel.
TEST_F(SpaTouch, AToolTakenWhileItsIconGrowsInOrItFliesHomeStaysInHand) {
    openReadySpa();
    for (const bool putDownFirst : {false, true}) {
        SCOPED_TRACE(putDownFirst ? "the tool still flies home" : "its icon still grows in");
        if (putDownFirst) {
            pressIcon(kYellowBrush);
            move(kAsideX, kAsideY);
            up(kAsideX, kAsideY);
            step();
        }
        tapNode(spa->nextPageArrow);
        tapNode(spa->previousPageArrow);
        ASSERT_EQ(spa->panelPage, 1);
        pressIcon(kYellowBrush);
        ASSERT_EQ(spa->currentTool, kYellowBrush);
        // Forty steps give a growth or a flight begun before the press, if it is still running,
        // the time to pull the icon or the brush away from the values checked below.
        for (int i = 0; i < 40; ++i) {
            move(kAsideX, kAsideY + i);
            step();
        }
        engine::Sprite* brush = spa->toolInHand[kYellowBrush];
        // The last pass has i = 39, so the finger is at 330 + 39 = 369 and the brush 30 above it,
        // at 399.
        EXPECT_EQ(brush->getPosition(), engine::Vec2(kAsideX, kAsideY + 39 + 30));
        EXPECT_EQ(brush->getScaleX(), 1);
        EXPECT_EQ(spa->toolIcon[kYellowBrush]->getScaleX(), 0);
        up(kAsideX, kAsideY);
        advance(0.6);
        EXPECT_EQ(brush->getPosition(), parkedPoint());
        EXPECT_EQ(spa->toolIcon[kYellowBrush]->getScaleX(), 1);
    }
}

TEST_F(SpaTouch, DimmedIconsAreNotPickedUpHoweverExactlyTheyAreHit) {
    openReadySpa();
    struct Dimmed {
        int page;
        int tool;
    };
    for (const Dimmed& d :
         {Dimmed{1, kYellowTowel}, Dimmed{2, kRedTowel}, Dimmed{5, kDotRemover}}) {
        SCOPED_TRACE(d.tool);
        showPage(d.page);
        // Makes sure the icon is dimmed before it is pressed, so that the refusal below is tied to
        // the dimming.
        ASSERT_EQ(spa->toolIcon[d.tool]->getOpacity(), 150);
        pressIcon(d.tool);
        EXPECT_EQ(spa->currentTool, 0);
        const engine::Vec2 c = iconCentre(d.tool);
        up(c.x, c.y);
    }
}

TEST_F(SpaTouch, IconsOfOtherPagesCannotBeHit) {
    openReadySpa();
    // Icon 21 (page 6) lies under the cream bowl of page 1; only page 1 shows.
    spa->toolIcon[kLeftEyePatch]->setPosition(spa->toolIcon[kYellowBrush]->getPosition());
    pressIcon(kYellowBrush);
    EXPECT_NE(spa->currentTool, kLeftEyePatch);
}

TEST_F(SpaTouch, AShowerStillFlyingBackCannotBeTakenAgain) {
    openReadySpa();
    pressIcon(kYellowShower);
    ASSERT_EQ(spa->currentTool, kYellowShower);
    move(kAsideX, kAsideY);
    up(kAsideX, kAsideY);
    advance(0.55);  // the icon is back, the shower's own return is finished
    // DelayTime changes nothing on the sprite but counts as a running action, so the shower is
    // busy for 1 s although it is home and its icon is back.
    spa->toolInHand[kYellowShower]->runAction(engine::DelayTime::create(1.0f));
    pressIcon(kYellowShower);
    EXPECT_EQ(spa->currentTool, 0) << "the shower in hand is still busy";
    const engine::Vec2 c = iconCentre(kYellowShower);
    up(c.x, c.y);
    // Outlasts the 1 s delay. The same press then succeeds, which pins the earlier refusal on the
    // running action.
    advance(1.1);
    pressIcon(kYellowShower);
    EXPECT_EQ(spa->currentTool, kYellowShower);
}

TEST_F(SpaTouch, TheLaidNoseStripIsPeeledOnlyWhenItLiesExactlyOnTheNose) {
    openReadySpa();
    engine::Sprite* strip = spa->toolInHand[kNoseStrip];
    strip->setScale(1.0f);
    strip->setTag(30);
    struct Case {
        float x;
        bool moving;
        bool peeled;
    };
    // Off by 0.01, in place with an action running, and in place at rest: the third alone peels.
    // It has to stay last, since toolDone is not set back between the cases and would still read
    // 1.
    const Case cases[] = {{399.01f, false, false}, {399, true, false}, {399, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        strip->stopAllActions();
        strip->setPosition(c.x, 521);
        if (c.moving) strip->runAction(engine::DelayTime::create(1.0f));
        // The tap follows the strip to wherever the case has put it, so the misplaced strip is hit
        // squarely too and it is not a missed touch that leaves it unpeeled.
        const engine::Vec2 at = centreOf(strip);
        tap(at.x, at.y);
        EXPECT_EQ(spa->toolDone[kNoseStrip], c.peeled ? 1 : 0);
    }
}

TEST_F(SpaTouch, PickingACucumberSliceSkipsTheButtons) {
    openReadySpa();
    showPage(4);
    // The slice's icon laid over the menu button: the slice wins the touch.
    spa->toolIcon[kCucumber1]->setPosition(68, 975);
    down(68, 975);
    EXPECT_EQ(spa->currentTool, kCucumber1);
    EXPECT_EQ(spa->navigateTarget, 0);
    EXPECT_FLOAT_EQ(spa->toolInHand[kCucumber1]->getScaleY(), 0.8f);
    up(68, 975);
    advance(0.6);
    // Any other tool picked up there hides the menu button before it is
    // tested, as it hides the next button: the tool wins the touch too.
    spa->toolIcon[kCucumber1]->setPosition(182, 140);
    // The slice's icon has just been moved away, or it would lie under this touch as well and
    // could win it again.
    spa->toolIcon[kCucumberShower]->setPosition(68, 975);
    down(68, 975);
    EXPECT_EQ(spa->currentTool, kCucumberShower);
    EXPECT_EQ(spa->navigateTarget, 0);
}

TEST_F(SpaTouch, ToolsWithoutASpriteInHandAreNeverPickedUp) {
    openReadySpa();
    spa->toolBegan(kYellowCream, true);
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 0);
    // 0 and kSpaToolCount + 1 lie just past the two ends of the tool numbers; both calls have to
    // leave the hand empty.
    spa->toolBegan(0, true);
    spa->toolBegan(kSpaToolCount + 1, true);
    EXPECT_EQ(spa->currentTool, 0);
}

TEST_F(SpaTouch, ASliceOnAnEyeKeepsTheEyesClosedWhenAToolIsPutDown) {
    openReadySpa();
    spa->EyeClose();
    spa->toolInHand[kCucumber2]->setTag(20);
    // The same call is made twice with nothing but the slice's tag changed in between, so the
    // choice between closed and open eyes must come from that tag.
    spa->toolEnd(kTweezers, true);
    EXPECT_TRUE(spa->closedEyes->isVisible());
    spa->toolInHand[kCucumber2]->setTag(0);
    spa->toolEnd(kTweezers, true);
    EXPECT_TRUE(spa->openEyes->isVisible());
}

TEST_F(SpaTouch, APutDownWithoutResetKeepsTheToolInHand) {
    openReadySpa();
    spa->currentTool = kCucumberShower;
    spa->HideOnShare();
    // Placed away from its parking point, so that a reset, which the false below must prevent,
    // would show as a moved collider.
    spa->showerCollider->setPosition(200, 200);
    spa->toolEnd(kCucumber1, false);
    EXPECT_EQ(spa->currentTool, kCucumberShower);
    EXPECT_FALSE(spa->menuButton->isVisible()) << "hidden while the cucumber shower is out";
    EXPECT_EQ(spa->showerCollider->getPosition(), engine::Vec2(200, 200));
}

TEST_F(SpaTouch, TheTouchEndHidesTheHintsAndDisarmsTheSteamer) {
    openReadySpa();
    spa->roundHint[3]->RoundHint_small({300, 300}, 0);
    spa->handHint->BlinkHint({300, 300}, 2);
    spa->glowRubCount = 9;
    spa->shineRubCount = 4;
    // The callback is empty because the test looks at the key alone: 3 s is far longer than the
    // tap, so the key can vanish in time only by being unscheduled.
    spa->scheduleOnce([](float) {}, 3.0f, Spa_View::kSteamComplitionKey);
    tap(kAsideX, kAsideY);
    EXPECT_EQ(spa->roundHint[3]->ringSprite->getOpacity(), 0);
    EXPECT_EQ(spa->handHint->handSprite->getOpacity(), 0);
    EXPECT_EQ(spa->glowRubCount + spa->shineRubCount, 0);
    EXPECT_FALSE(spa->isScheduled(Spa_View::kSteamComplitionKey));
}

}  // namespace
