// The spa's tool panel: the tool table as built, paging past the third page,
// dimmed end arrows, and what a page change throws away.

#include "engine/render/software/render_texture.h"
#include "frame/HintAnimation.h"
#include "support/spa_scene_fixture.h"

namespace {

// Opacity and visibility say nothing here about which page is up: a page is shown by growing its
// icons from scale 0, so the tests read the horizontal scale.
class SpaPanel : public SpaSceneTest {
protected:
    // Icon numbers start at 1, and slot 0 is not read. The result is in ascending order, so it can
    // be compared with a literal list. An icon still growing or shrinking already counts as shown,
    // so callers wait until a turn has settled.
    std::vector<int> iconsShown() {
        std::vector<int> shown;
        for (int k = 1; k <= kSpaToolCount; ++k) {
            if (spa->toolIcon[k]->getScaleX() > 0) shown.push_back(k);
        }
        return shown;
    }
};

// Checked right after the build with no time advanced, which is why the icon of page 1 is expected
// at scale 0 like the rest.
TEST_F(SpaPanel, EveryIconSitsOnItsPageAtItsPlaceWithItsOpacity) {
    openSpa();
    for (int k = 1; k <= kSpaToolCount; ++k) {
        SCOPED_TRACE(k);
        const SpaToolInfo& info = spaToolInfo(k);
        engine::Sprite* icon = spa->toolIcon[k];
        EXPECT_EQ(icon->getParent(), spa->pageLayer[info.page]);
        EXPECT_EQ(pictureOf(icon), info.icon);
        EXPECT_EQ(icon->getPosition(), info.iconAt);
        EXPECT_EQ(icon->getLocalZOrder(), info.iconZ);
        EXPECT_EQ(icon->getOpacity(), info.iconOpacity);
        EXPECT_EQ(icon->getScaleX(), 0) << "every icon starts collapsed";
    }
    // Decorative icons and the dimmed ones, straight from the table.
    for (int k : {1, 5, 9, 13, 20}) EXPECT_EQ(spa->toolIcon[k]->getOpacity(), 254) << k;
    for (int k : {4, 8, 12, 18}) EXPECT_EQ(spa->toolIcon[k]->getOpacity(), 150) << k;
}

TEST_F(SpaPanel, ToolsInHandWaitParkedAndThoseNeverPickedUpHaveNone) {
    openSpa();
    for (int k = 1; k <= kSpaToolCount; ++k) {
        SCOPED_TRACE(k);
        const SpaToolInfo& info = spaToolInfo(k);
        engine::Sprite* inHand = spa->toolInHand[k];
        if (info.inHand == nullptr) {
            EXPECT_EQ(inHand, nullptr);
            continue;
        }
        // An ASSERT and not an EXPECT, because the lines below dereference the pointer. A missing
        // sprite ends the test here instead of crashing it.
        ASSERT_NE(inHand, nullptr);
        EXPECT_EQ(inHand->getParent(), spa);
        EXPECT_EQ(pictureOf(inHand), info.inHand);
        EXPECT_EQ(inHand->getPosition(), parkedPoint());
        EXPECT_EQ(inHand->getLocalZOrder(), info.inHandZ);
        EXPECT_EQ(inHand->getAnchorPoint(), info.inHandAnchor);
    }
    // The loop above follows the table, so a wrong null in the table would pass it. These numbers
    // pin down which tools have no sprite in hand.
    for (int k : {1, 5, 9, 13, 20, 26, 28}) EXPECT_EQ(spa->toolInHand[k], nullptr) << k;
    for (int slice : {kCucumber1, kCucumber2}) {
        EXPECT_FLOAT_EQ(spa->toolInHand[slice]->getScaleY(), 0.8f);
        EXPECT_EQ(spa->toolInHand[slice]->getTag(), 0);
    }
}

TEST_F(SpaPanel, PageOneGrowsInOneSecondAfterTheSceneEnters) {
    openSpa();
    EXPECT_EQ(spa->panelPage, 1);
    EXPECT_EQ(spa->previousPageArrow->getOpacity(), 150);
    EXPECT_EQ(spa->nextPageArrow->getOpacity(), 255);
    EXPECT_EQ(spa->panelSprite->getPosition(), engine::Vec2(384, 90));
    EXPECT_EQ(spa->nextPageArrow->getPosition(), engine::Vec2(718, 200));
    EXPECT_EQ(spa->previousPageArrow->getPosition(), engine::Vec2(50, 200));
    // The two waits bracket the start of the growth: at 0.98 s nothing may show, and at 1.23 s the
    // icons of page 1 are out, with icon 2 at full size.
    advance(0.98);
    EXPECT_TRUE(iconsShown().empty());
    advance(0.25);
    EXPECT_EQ(iconsShown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(spa->toolIcon[2]->getScaleX(), 1.0f);
}

// Page 3 holds icons 9 to 12. Going forward the step after page 2 is page 4, and going back the
// step after page 4 is page 2, so panelPage is never expected to be 3.
TEST_F(SpaPanel, TheArrowsPassOverPageThreeBothWays) {
    openReadySpa();
    struct Turn {
        bool next;
        int to;
        std::vector<int> icons;
    };
    // The rows are one continuous walk, not separate cases: each starts on the page the row before
    // it reached. Adding, removing or reordering a row changes what the following ones should
    // expect.
    const Turn turns[] = {
        {true, 2, {5, 6, 7, 8}},      {true, 4, {13, 14, 15, 16}},  {true, 5, {17, 18, 19}},
        {true, 6, {20, 21, 22, 23}},  {true, 7, {24, 25}},          {true, 8, {26, 27, 28, 29}},
        {false, 7, {24, 25}},         {false, 6, {20, 21, 22, 23}}, {false, 5, {17, 18, 19}},
        {false, 4, {13, 14, 15, 16}}, {false, 2, {5, 6, 7, 8}},     {false, 1, {1, 2, 3, 4}},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.to);
        // The play count grows over the whole test, so it is read before each tap and must be
        // exactly one higher after it.
        const int clicks = timesPlayed("Other button.mp3");
        tapNode(turn.next ? spa->nextPageArrow : spa->previousPageArrow);
        EXPECT_EQ(spa->panelPage, turn.to);
        EXPECT_EQ(timesPlayed("Other button.mp3"), clicks + 1);
        // Lets the arrow's pulse end, since a tap during it is ignored, and gives the old icons
        // time to collapse and the new ones time to grow.
        advance(0.45);
        EXPECT_EQ(iconsShown(), turn.icons);
        for (int k = 9; k <= 12; ++k) EXPECT_EQ(spa->toolIcon[k]->getScaleX(), 0);
    }
}

TEST_F(SpaPanel, TheArrowAtAnEndIsDimmedAndIgnoresTapsUntilThePageMovesAway) {
    openReadySpa();
    tapNode(spa->previousPageArrow);
    EXPECT_EQ(spa->panelPage, 1) << "dimmed on page 1";
    tapNode(spa->nextPageArrow);
    EXPECT_EQ(spa->previousPageArrow->getOpacity(), 255) << "lit on page 2";
    // The next arrow is still pulsing from the tap just above, so showPage's first tap has no
    // effect. Its loop waits 0.45 s and taps again until panelPage reads 8.
    showPage(8);
    EXPECT_EQ(spa->nextPageArrow->getOpacity(), 150);
    // showPage ended with a wait, so the pulse is over and only the dimming can explain why this
    // tap does nothing.
    tapNode(spa->nextPageArrow);
    EXPECT_EQ(spa->panelPage, 8);
    tapNode(spa->previousPageArrow);
    EXPECT_EQ(spa->panelPage, 7);
    EXPECT_EQ(spa->nextPageArrow->getOpacity(), 255);
}

TEST_F(SpaPanel, ASecondArrowTapDuringItsPulseIsIgnored) {
    openReadySpa();
    tapNode(spa->nextPageArrow);
    advance(0.2);
    tapNode(spa->nextPageArrow);
    EXPECT_EQ(spa->panelPage, 2);
    // 0.2 s and 0.25 s make 0.45 s since the first tap, enough for its pulse to end. The ignored
    // tap must not have prolonged the lock. The page then goes from 2 to 4, because 3 is passed
    // over.
    advance(0.25);
    tapNode(spa->nextPageArrow);
    EXPECT_EQ(spa->panelPage, 4);
}

// The state is written straight into the scene instead of being played out with tools. Each value
// differs from the one expected after the tap, so a reset that is skipped shows up.
TEST_F(SpaPanel, APageChangeThrowsAwayUnfinishedWorkButKeepsFinishedSteps) {
    openReadySpa();
    // Work lying on the face, as the tools leave it.
    spa->toolDone[kYellowBrush] = 1;
    spa->maskReadyToWash = 1;
    spa->coveredCount = 20;
    spa->maskSprite[1]->setVisible(true);
    spa->maskSprite[1]->setOpacity(255);
    spa->maskSprite[1]->setTag(10);
    spa->waterDrop[3]->setVisible(true);
    spa->waterDrop[3]->setOpacity(255);
    spa->waterDrop[3]->setTag(20);
    spa->toolIcon[kYellowTowel]->setOpacity(255);
    spa->toolIcon[kDotRemover]->setOpacity(255);
    // A checkpoint's reset value is 10, not 0 as for the masks and drops, so the reset can't treat
    // their tags alike.
    spa->coverageCheckpoint[5]->setTag(20);
    spa->sprayOverlay->setOpacity(120);
    spa->leftEyeCucumber = spa->rightEyeCucumber = 2;
    spa->glowRubCount = 12;
    spa->shineRubCount = 7;
    spa->toolInHand[kCucumber1]->setPosition(309, 545);
    spa->toolInHand[kCucumber1]->setTag(20);
    spa->toolInHand[kCucumber1]->setLocalZOrder(27);
    spa->toolInHand[kLeftEyePatch]->setPosition(309, 521);
    spa->toolInHand[kLeftEyePatch]->setTag(30);
    spa->toolInHand[kSteamer]->setPosition(300, 300);
    spa->paintTexture->setTag(2);

    // No time is advanced between this tap and the checks, so the clearing may not be left to a
    // later timer or animation.
    tapNode(spa->nextPageArrow);

    EXPECT_EQ(spa->maskReadyToWash, 0);
    EXPECT_EQ(spa->coveredCount, 0);
    EXPECT_FALSE(spa->maskSprite[1]->isVisible());
    EXPECT_EQ(spa->maskSprite[1]->getOpacity(), 0);
    EXPECT_EQ(spa->maskSprite[1]->getTag(), 0);
    EXPECT_FALSE(spa->waterDrop[3]->isVisible());
    EXPECT_EQ(spa->waterDrop[3]->getTag(), 0);
    // Only some icons go back to their dimmed state. The towel drops from 255 to 150 while the dot
    // remover, also set to 255, must keep its value.
    EXPECT_EQ(spa->toolIcon[kYellowTowel]->getOpacity(), 150);
    EXPECT_EQ(spa->toolIcon[kDotRemover]->getOpacity(), 255) << "other icons keep theirs";
    EXPECT_EQ(spa->coverageCheckpoint[5]->getTag(), 10);
    EXPECT_EQ(spa->sprayOverlay->getOpacity(), 0);
    EXPECT_EQ(spa->leftEyeCucumber + spa->rightEyeCucumber, 0);
    EXPECT_EQ(spa->glowRubCount + spa->shineRubCount, 0);
    EXPECT_EQ(spa->toolInHand[kCucumber1]->getPosition(), parkedPoint());
    EXPECT_EQ(spa->toolInHand[kCucumber1]->getTag(), 0);
    // The slice was put at depth 27 while lying on the eye. Parking it must also restore 30, or it
    // would be drawn at the wrong depth when next picked up.
    EXPECT_EQ(spa->toolInHand[kCucumber1]->getLocalZOrder(), 30);
    EXPECT_EQ(spa->toolInHand[kLeftEyePatch]->getPosition(), parkedPoint());
    EXPECT_EQ(spa->toolInHand[kLeftEyePatch]->getTag(), 0);
    EXPECT_EQ(spa->toolInHand[kSteamer]->getPosition(), parkedPoint());
    EXPECT_EQ(spa->paintTexture->getTag(), 1) << "a new snapshot is due";
    EXPECT_EQ(spa->toolDone[kYellowBrush], 1) << "finished steps stay finished";
}

TEST_F(SpaPanel, APageChangeOpensTheEyesAndRestartsTheBlink) {
    openReadySpa();
    spa->EyeClose();
    tapNode(spa->nextPageArrow);
    EXPECT_TRUE(spa->openEyes->isVisible());
    EXPECT_FALSE(spa->closedEyes->isVisible());
    // Visible eyes alone would also pass with the blink stopped, so a running action is required
    // as well.
    EXPECT_GT(spa->openEyes->getNumberOfRunningActions(), 0u);
}

}  // namespace

namespace {

TEST(SpaToolTable, NumbersOutsideTheTableGiveNoPageAndNoPictures) {
    // One number below zero, the unused slot 0 and the first number past the end. The check after
    // the loop shows that kSpaToolCount itself is still a real entry.
    for (int tool : {-1, 0, kSpaToolCount + 1}) {
        const SpaToolInfo& info = spaToolInfo(tool);
        EXPECT_EQ(info.page, 0) << tool;
        EXPECT_EQ(info.inHand, nullptr) << tool;
    }
    EXPECT_EQ(spaToolInfo(kSpaToolCount).page, 8);
}

}  // namespace
