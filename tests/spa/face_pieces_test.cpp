// Pieces laid on the face: cucumber slices (and the shower that takes them
// off), eye patches over the dark circles, the nose strip peeled off.

#include <string>
#include <vector>

#include "frame/HintAnimation.h"
#include "support/spa_tools_fixture.h"

namespace {

using engine::Vec2;

// Fingers that bring a slice (held 30 above the finger) onto an eye square.
const Vec2 kSliceOnLeftEye{317, 540};
const Vec2 kFirstSliceOnRightEye{494, 540};
const Vec2 kSecondSliceOnRightEye{491, 470};
// The cucumber shower's collider over the left eye square.
const Vec2 kShowerOnLeftEye{387, 621};
const Vec2 kLeftPatchOnCircle{310, 512};
const Vec2 kRightPatchOnCircle{505, 512};
const Vec2 kStripOnNose{410, 470};

class FacePiecesTest : public SpaToolsTest {
protected:
    void laySlice(int slice, Vec2 finger) {
        pickUp(slice);
        moveTo(finger);
        release();
        advance(0.3);
    }
    void showerTheEyes() {
        pickUp(kCucumberShower);
        moveTo(kShowerOnLeftEye);
    }
    // Effects played after the first stop of all effects since the mark.
    std::vector<std::string> effectsPlayedAfterTheStop(size_t since) {
        std::vector<std::string> played;
        bool stopped = false;
        for (const std::string& line : linesSince(since)) {
            if (stopped && line.rfind("effect ", 0) == 0) played.push_back(line);
            if (line == "effects stop-all") stopped = true;
        }
        EXPECT_TRUE(stopped);
        return played;
    }
    void layPatch(int patch, Vec2 finger) {
        pickUp(patch);
        moveTo(finger);
        release();  // input is off while the patch settles: heard as a cancel
    }
};

TEST_F(FacePiecesTest, SliceLiesOnAnEyeOnlyWhereItsOwnSquareIs) {
    struct Case {
        const char* name;
        int slice;
        Vec2 finger;
        int leftEye, rightEye;
        Vec2 laidAt;
    };
    const Case cases[] = {
        {"first slice, left eye", kCucumber1, kSliceOnLeftEye, 2, 0, {309, 545}},
        {"first slice, right eye", kCucumber1, kFirstSliceOnRightEye, 0, 2, {494, 545}},
        {"second slice, right eye", kCucumber2, kSecondSliceOnRightEye, 0, 2, {494, 545}},
        {"second slice at the first one's square", kCucumber2, kFirstSliceOnRightEye, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool laid = c.leftEye + c.rightEye > 0;
        pickUp(c.slice);
        EXPECT_GT(timesPlayed("Cucumber pick out.mp3"), 0);
        engine::Sprite* slice = spa->toolInHand[c.slice];
        const int z = slice->getLocalZOrder();
        moveTo(c.finger);
        EXPECT_EQ(spa->leftEyeCucumber, c.leftEye);
        EXPECT_EQ(spa->rightEyeCucumber, c.rightEye);
        EXPECT_EQ(slice->getTag(), laid ? 20 : 0);
        EXPECT_EQ(spa->currentTool, laid ? 0 : c.slice);
        EXPECT_EQ(spa->closedEyes->isVisible(), laid);
        release();
        advance(0.6);
        if (laid) {
            EXPECT_EQ(slice->getPosition(), c.laidAt);
            EXPECT_EQ(slice->getLocalZOrder(), z - 1);
        } else {
            EXPECT_EQ(slice->getPosition(), parkedPoint());
        }
        // Clears the face for the next case.
        spa->resetAllInNextPrev();
        spa->Next_Previous_Touch();
        advance(0.3);
    }
}

// A slice glides onto the eye for 0.2 s; a page change in that time (a second
// finger, or a quick lift and tap on the arrow) takes it off the face for good.
TEST_F(FacePiecesTest, APageChangeWhileASliceSettlesTakesItOffTheFace) {
    for (const bool secondFinger : {true, false}) {
        SCOPED_TRACE(secondFinger ? "second finger on the arrow" : "lift, then the arrow");
        showPage(4);
        pickUp(kCucumber1);
        moveTo(kSliceOnLeftEye);
        ASSERT_EQ(spa->toolInHand[kCucumber1]->getTag(), 20);
        step();
        if (!secondFinger) release();
        const Vec2 arrow = centreOf(spa->nextPageArrow);
        down(arrow.x, arrow.y, secondFinger ? 1 : 0);
        up(arrow.x, arrow.y, secondFinger ? 1 : 0);
        if (secondFinger) release();
        ASSERT_EQ(spa->panelPage, 5);
        advance(0.5);
        EXPECT_EQ(spa->toolInHand[kCucumber1]->getPosition(), parkedPoint());
        EXPECT_EQ(spa->toolInHand[kCucumber1]->getTag(), 0);
        EXPECT_EQ(spa->leftEyeCucumber, 0);
    }
}

// A laid slice leaves the buttons hidden until the finger that laid it
// lifts: a second finger where a hidden button is leaves the spa no way.
TEST_F(FacePiecesTest, ButtonsHiddenUnderALaidSliceDoNotAnswerASecondFinger) {
    const struct {
        const char* name;
        Vec2 button;
    } cases[] = {{"menu", {68, 975}}, {"next", {704, 975}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pickUp(kCucumber1);
        moveTo(kSliceOnLeftEye);
        ASSERT_EQ(spa->currentTool, 0);
        ASSERT_FALSE(spa->menuButton->isVisible());
        ASSERT_FALSE(spa->nextButton->isVisible());
        down(c.button.x, c.button.y, 1);
        up(c.button.x, c.button.y, 1);
        release();
        advance(1.0);
        EXPECT_EQ(spa->navigateTarget, 0);
        EXPECT_FALSE(runningScene()->isTransition());
        EXPECT_TRUE(spa->menuButton->isVisible());
        TearDown();
        SetUp();
    }
}

TEST_F(FacePiecesTest, ShowerTakesASingleSliceOffWithoutCompletingTheStep) {
    laySlice(kCucumber1, kSliceOnLeftEye);
    ASSERT_EQ(spa->leftEyeCucumber, 2);
    const size_t effects = effectMark();
    showerTheEyes();
    EXPECT_EQ(timesPlayed("Cucumber pick out.mp3", effects), 1);
    EXPECT_EQ(spa->leftEyeCucumber, 0);
    EXPECT_EQ(spa->toolInHand[kCucumber1]->getTag(), 0);
    EXPECT_EQ(spa->toolInHand[kCucumber1]->getLocalZOrder(), 30);
    EXPECT_EQ(spa->toolDone[kCucumberShower], 0);
    EXPECT_EQ(spa->currentTool, kCucumberShower);
    // Buttons stay hidden while the cucumber shower is in hand.
    EXPECT_FALSE(spa->menuButton->isVisible());
    advance(0.6);
    EXPECT_EQ(spa->toolInHand[kCucumber1]->getPosition(), parkedPoint());
    EXPECT_EQ(spa->toolIcon[kCucumber1]->getScale(), 1);
}

TEST_F(FacePiecesTest, ShowerOverBothCoveredEyesCompletesTheStepOnce) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        laySlice(kCucumber1, kSliceOnLeftEye);
        laySlice(kCucumber2, kSecondSliceOnRightEye);
        const size_t effects = effectMark();
        showerTheEyes();
        EXPECT_EQ(spa->toolDone[kCucumberShower], 1);
        EXPECT_EQ(spa->toolInHand[kCucumber1]->getTag(), 0);
        EXPECT_EQ(spa->toolInHand[kCucumber2]->getTag(), 0);
        EXPECT_TRUE(spa->openEyes->isVisible());
        EXPECT_EQ(cheersSince(effects), round == 1 ? 1 : 0);
        release();
        advance(0.7);
        EXPECT_EQ(timesPlayed("particle 1.mp3", effects), round == 1 ? 1 : 0);
    }
}

TEST_F(FacePiecesTest, OnePatchAloneStaysLaidAndTheCircleStays) {
    layPatch(kLeftEyePatch, kLeftPatchOnCircle);
    engine::Sprite* patch = spa->toolInHand[kLeftEyePatch];
    EXPECT_EQ(patch->getTag(), 30);
    EXPECT_EQ(patch->getPosition(), Vec2(309, 521));
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_FALSE(inputOn());
    advance(0.65);
    EXPECT_FALSE(inputOn());
    advance(0.1);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(patch->getPosition(), Vec2(309, 521));
    EXPECT_TRUE(spa->darkCircle[0]->isVisible());
    EXPECT_EQ(spa->toolDone[kLeftEyePatch], 0);
}

TEST_F(FacePiecesTest, SecondPatchFinishesBothHalfASecondLater) {
    layPatch(kRightEyePatch, kRightPatchOnCircle);
    advance(0.8);
    layPatch(kLeftEyePatch, kLeftPatchOnCircle);
    const size_t effects = effectMark();
    advance(0.45);
    EXPECT_EQ(timesPlayed("tape apply.mp3", effects), 0);
    advance(0.1);
    EXPECT_EQ(timesPlayed("tape apply.mp3", effects), 2);
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("WELL DONE NO MORE DARK CIRCLES .mp3"));
    EXPECT_EQ(spa->toolDone[kLeftEyePatch], 1);
    EXPECT_EQ(spa->toolDone[kRightEyePatch], 1);
    EXPECT_FALSE(spa->darkCircle[0]->isVisible());
    EXPECT_FALSE(spa->darkCircle[1]->isVisible());
    advance(0.4);
    EXPECT_EQ(spa->toolInHand[kLeftEyePatch]->getPosition(), Vec2(-1500, 466));
    EXPECT_EQ(spa->toolInHand[kRightEyePatch]->getPosition(), Vec2(1500, 465));
    EXPECT_EQ(spa->toolInHand[kLeftEyePatch]->getScale(), 0);
    for (int icon : {kEyeCreamPlate, kLeftEyePatch, kRightEyePatch}) {
        EXPECT_EQ(spa->toolIcon[icon]->getOpacity(), 150);
        EXPECT_EQ(spa->toolIcon[icon]->getScale(), 1);
    }
    EXPECT_EQ(timesPlayed("particle 1.mp3", effects), 1);
}

TEST_F(FacePiecesTest, NoseStripIsLaidThenPeeledByATapOnIt) {
    const size_t effects = effectMark();
    pickUp(kNoseStrip);
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("REMOVE THE BLACK HEADS .mp3"));
    moveTo(kStripOnNose);
    engine::Sprite* strip = spa->toolInHand[kNoseStrip];
    EXPECT_EQ(strip->getTag(), 30);
    EXPECT_EQ(strip->getPosition(), Vec2(399, 521));
    EXPECT_EQ(strip->getLocalZOrder(), 25);
    EXPECT_EQ(spa->currentTool, 0);
    release();
    advance(1.05);
    ASSERT_TRUE(inputOn());

    tap(600, 540);  // beside the strip
    EXPECT_EQ(spa->toolDone[kNoseStrip], 0);
    EXPECT_TRUE(spa->blackheadOverlay->isVisible());
    tap(399, 540);
    EXPECT_EQ(spa->toolDone[kNoseStrip], 1);
    EXPECT_FALSE(spa->blackheadOverlay->isVisible());
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("WOW BLACK HEADS ARE GONE NOW .mp3"));
    advance(0.4);
    EXPECT_EQ(strip->getPosition(), Vec2(1500, 432));
    EXPECT_EQ(spa->toolIcon[kNoseStrip]->getOpacity(), 150);
    EXPECT_EQ(timesPlayed("tape apply.mp3", effects), 1);
    tap(399, 540);
    tap(1500 - 768, 432);
    EXPECT_EQ(timesPlayed("tape apply.mp3", effects), 1);
}

// The finger that lays the strip lifts while input is paused for it: that
// end comes as a cancel of a touch that no longer holds a tool, and the hand
// showing where to peel keeps blinking.
TEST_F(FacePiecesTest, ThePeelHintStaysWhenTheFingerThatLaidTheStripLiftsDuringThePause) {
    pickUp(kNoseStrip);
    moveTo(kStripOnNose);
    ASSERT_FALSE(inputOn());
    release();
    engine::Sprite* hand = spa->handHint->handSprite;
    EXPECT_EQ(hand->getPosition(), Vec2(420, 500));
    EXPECT_GT(hand->getNumberOfRunningActions(), 0u);
    advance(0.5);
    EXPECT_GT(hand->getOpacity(), 0);
}

// A finger that was down before another one laid the strip, lifted once
// input is back, ends nothing of the strip's: the hand keeps showing where
// to peel and the buttons the laying brought back stay.
TEST_F(FacePiecesTest, ThePeelHintStaysWhenAFingerDownBeforeTheStripLiftsAfterThePause) {
    showPage(spaToolInfo(kNoseStrip).page);
    down(680, 330);  // the wall
    const Vec2 icon = spa->toolIcon[kNoseStrip]->getPosition();
    down(icon.x, icon.y, 1);
    move(kStripOnNose.x, kStripOnNose.y, 1);
    ASSERT_EQ(spa->toolInHand[kNoseStrip]->getTag(), 30);
    up(kStripOnNose.x, kStripOnNose.y, 1);
    advance(1.05);
    ASSERT_TRUE(inputOn());
    up(680, 330);
    engine::Sprite* hand = spa->handHint->handSprite;
    EXPECT_EQ(hand->getPosition(), Vec2(420, 500));
    EXPECT_GT(hand->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(spa->menuButton->isVisible());
}

// A page change stops the delayed dimming of a finished piece's icon and
// puts the pieces back on the panel; the finished step must stay finished.
TEST_F(FacePiecesTest, AnArrowTapWhileAFinishedIconDimsNeverLetsTheStepRunAgain) {
    struct Case {
        const char* name;
        std::vector<int> icons;  // dimmed by the step
        const char* voice;
        std::vector<int> pieces;
        std::vector<Vec2> fingers;
        int peels;  // taps on the laid strip
    };
    const Case cases[] = {
        {"eye patches",
         {kEyeCreamPlate, kLeftEyePatch, kRightEyePatch},
         "WELL DONE NO MORE DARK CIRCLES .mp3",
         {kRightEyePatch, kLeftEyePatch},
         {kRightPatchOnCircle, kLeftPatchOnCircle},
         0},
        {"nose strip",
         {kNoseStrip},
         "WOW BLACK HEADS ARE GONE NOW .mp3",
         {kNoseStrip},
         {kStripOnNose},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t effects = effectMark();
        const auto doTheStep = [&] {
            for (size_t i = 0; i < c.pieces.size(); ++i) {
                pickUp(c.pieces[i]);
                moveTo(c.fingers[i]);
                release();
                advance(i + 1 < c.pieces.size() ? 0.8 : 0.75);
            }
            for (int peel = 0; peel < c.peels; ++peel) {
                advance(0.3);
                tap(399, 540);
            }
        };
        doTheStep();
        ASSERT_EQ(timesPlayed(c.voice, effects), 1);
        tapNode(spa->nextPageArrow);  // before the icons are dimmed
        advance(0.45);
        showPage(6);
        advance(0.3);
        for (int icon : c.icons) EXPECT_EQ(spa->toolIcon[icon]->getOpacity(), 150) << icon;

        const int tapes = timesPlayed("tape apply.mp3", effects);
        doTheStep();
        advance(1.0);
        EXPECT_EQ(timesPlayed(c.voice, effects), 1);
        EXPECT_EQ(timesPlayed("tape apply.mp3", effects), tapes);
        EXPECT_EQ(timesPlayed("particle 1.mp3", effects), 1);
        for (int icon : c.icons) EXPECT_EQ(spa->toolIcon[icon]->getOpacity(), 150) << icon;
    }
}

// Sounds stop when the spa leaves; what it still had coming (a finished
// piece's stars, the patches' completion) must not sound over the fade.
TEST_F(FacePiecesTest, TheBackKeyDropsThePeeledStripsStarsStillToCome) {
    pickUp(kNoseStrip);
    moveTo(kStripOnNose);
    release();
    advance(1.05);
    const size_t since = mark();
    tap(399, 540);  // peeled: stars 0.2 s later
    keyBack();
    advance(2.0);
    EXPECT_EQ(effectsPlayedAfterTheStop(since), std::vector<std::string>{});
}

TEST_F(FacePiecesTest, TheMenuButtonDropsThePatchesCompletionStillToCome) {
    layPatch(kRightEyePatch, kRightPatchOnCircle);
    advance(0.8);
    const size_t since = mark();
    tap(68, 975);  // the menu: the spa leaves 0.5 s later
    layPatch(kLeftEyePatch, kLeftPatchOnCircle);
    advance(2.0);
    EXPECT_EQ(effectsPlayedAfterTheStop(since), std::vector<std::string>{});
}

TEST_F(FacePiecesTest, StripDroppedOffTheNoseGoesBackToThePanel) {
    pickUp(kNoseStrip);
    moveTo({150, 700});
    EXPECT_EQ(spa->toolInHand[kNoseStrip]->getTag(), 0);
    release();
    advance(0.6);
    EXPECT_EQ(spa->toolInHand[kNoseStrip]->getPosition(), parkedPoint());
    EXPECT_EQ(spa->toolIcon[kNoseStrip]->getOpacity(), 255);
}

}  // namespace
