// Leaving the salon: the menu and next buttons, and the back key.

#include "engine/scene/transition.h"
#include "frame/LevelScreen.h"
#include "spa/Spa_View.h"
#include "support/salon_scene_fixture.h"

namespace {

constexpr float kMenuX = 70, kNextX = 700.45f, kButtonY = 950;

class NavigationTest : public SalonSceneTest {};

TEST_F(NavigationTest, TheMenuButtonReturnsToTheLevelScreenThroughALongFade) {
    openSalon();
    tap(kMenuX, kButtonY);
    EXPECT_EQ(salon->menuButton->getOpacity(), 254);
    EXPECT_EQ(salon->nextButton->getOpacity(), 254);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    advance(0.4);
    EXPECT_EQ(transition(), nullptr);
    const size_t since = mark();
    advance(0.2);
    EXPECT_TRUE(logged("effects stop-all", since));
    EXPECT_TRUE(transitionBrings<LevelScreen>(1.5f));
}

// The mood, hint and eye timers go with the salon whichever button leaves
// it: a giggle or a new hint over the fade would play into the next scene.
class LeavingButtonTest : public SalonSceneTest, public testing::WithParamInterface<float> {};

TEST_P(LeavingButtonTest, DropsTheSalonsTimers) {
    openSalon();
    advance(1.1);
    tap(GetParam(), kButtonY);
    ASSERT_TRUE(salon->isScheduled(HairSalon::kRandomAnimationKey));
    advance(0.6);
    ASSERT_NE(transition(), nullptr);
    EXPECT_FALSE(salon->isScheduled(HairSalon::kShowHintKey));
    EXPECT_FALSE(salon->isScheduled(HairSalon::kRandomAnimationKey));
}

// A stroke hides the menu and next buttons until its touch ends; a second
// finger landing where they were hidden must not take the player out of the
// salon through a button that is not on the screen.
TEST_P(LeavingButtonTest, AHiddenButtonAnswersNoSecondFinger) {
    openSalon();
    advance(4.0);
    down(300, 700);
    for (int k = 1; k <= 6; ++k) {
        move(300, 700 - 12.0f * static_cast<float>(k));
        step();
    }
    ASSERT_FALSE(salon->menuButton->isVisible());
    const size_t sounds = playedEffects().size();
    down(GetParam(), kButtonY, 1);
    step();
    up(GetParam(), kButtonY, 1);
    EXPECT_EQ(timesPlayed("Other button.mp3", sounds), 0);
    EXPECT_FALSE(salon->isScheduled(HairSalon::kReplaceSceneKey));
    EXPECT_EQ(salon->menuButton->getOpacity(), 255);
    up(300, 620);
    tap(GetParam(), kButtonY);  // shown again: the button answers
    EXPECT_TRUE(salon->isScheduled(HairSalon::kReplaceSceneKey));
}

INSTANTIATE_TEST_SUITE_P(Salon, LeavingButtonTest, testing::Values(kMenuX, kNextX),
                         [](const testing::TestParamInfo<float>& button) {
                             return button.param == kMenuX ? "menu" : "next";
                         });

TEST_F(NavigationTest, TheNextButtonLeadsToTheSpa) {
    openSalon();
    tap(kNextX, kButtonY);
    EXPECT_EQ(salon->nextButton->getOpacity(), 255);
    advance(0.6);
    EXPECT_EQ(salon->nextButton->getOpacity(), 253);
    EXPECT_TRUE(transitionBrings<Spa_View>(1.0f));
}

TEST_F(NavigationTest, AMenuTapSoonAfterANextTapTurnsBackToTheLevelScreen) {
    openSalon();
    tap(kNextX, kButtonY);
    advance(0.2);
    tap(kMenuX, kButtonY);
    advance(0.2);
    EXPECT_EQ(transition(), nullptr);  // the pending change keeps its first time
    advance(0.2);
    EXPECT_TRUE(transitionBrings<LevelScreen>(1.5f));
}

TEST_F(NavigationTest, TheBackKeyWorksFromOneSecondOnAndOnlyThatKey) {
    openSalon();
    advance(0.5);
    keyBack();
    advance(0.1);
    EXPECT_EQ(transition(), nullptr);
    advance(0.5);
    key(7);
    advance(0.1);
    EXPECT_EQ(transition(), nullptr);
    keyBack();
    EXPECT_FALSE(salon->isScheduled(HairSalon::kShowHintKey));
    EXPECT_FALSE(salon->isScheduled(HairSalon::kRandomAnimationKey));
    advance(0.1);
    EXPECT_TRUE(transitionBrings<LevelScreen>(1.0f));
}

// The level screen switches input on 1.0 s after it is made: while the 1.5 s
// fade of the menu button still shows the salon, and for the last frame of
// the back key's 1.0 s fade. A finger held since before the salon started to
// leave must then work no tool: no voice, no rub loop, no end of a touch.
struct HeldFinger {
    const char* name;
    float downX, downY;
    bool backKey;
};

void PrintTo(const HeldFinger& finger, std::ostream* out) {
    *out << finger.name;
}

class HeldOverTheFadeTest : public SalonSceneTest,
                            public testing::WithParamInterface<HeldFinger> {};

TEST_P(HeldOverTheFadeTest, TheFingerWorksNoToolOnTheLeavingSalon) {
    const HeldFinger& finger = GetParam();
    openSalon();
    advance(4.0);  // voices and the work sound are on
    down(finger.downX, finger.downY);
    if (finger.backKey) keyBack();
    EXPECT_EQ(answersToAFingerHeldIntoTheLevelScreen(320, 680), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Salon, HeldOverTheFadeTest,
                         testing::Values(HeldFinger{"menu", kMenuX, kButtonY, false},
                                         HeldFinger{"backKey", 300, 700, true}),
                         [](const testing::TestParamInfo<HeldFinger>& held) {
                             return held.param.name;
                         });

TEST_F(NavigationTest, TheBackKeyCancelsAPendingNextTap) {
    openSalon();
    advance(1.1);
    tap(kNextX, kButtonY);
    advance(0.1);
    keyBack();
    advance(0.1);
    EXPECT_TRUE(transitionBrings<LevelScreen>(1.0f));
    advance(0.5);
    EXPECT_EQ(salon->nextButton->getOpacity(), 255);  // replaceScene never ran
}

}  // namespace
