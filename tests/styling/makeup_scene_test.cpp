// The makeup scene as it is built, its opening voice and the ways out.

#include <filesystem>
#include <string>

#include "engine/director/director.h"
#include "frame/LevelScreen.h"
#include "frame/ParticleSetup.h"
#include "styling/DressupView.h"
#include "support/makeup_scene_fixture.h"
#include "support/temporary_folder.h"

namespace {

using SceneBuild = MakeupSceneTest;

// Four sprites have a bare picture of their own. The other four are built with item 1's picture
// and hidden, so visibility, not the picture, tells whether such an item is worn.
TEST_F(SceneBuild, WithNothingChosenTheGirlShowsTheBareDefaultLook) {
    openMakeup();
    struct Expect {
        engine::Sprite* MakeupView::*sprite;
        const char* picture;
        bool visible;
    };
    const Expect cases[] = {
        {&MakeupView::hairSprite, "Makeup_defulthair.png", true},
        {&MakeupView::eyeBallSprite, "Makeup_def_EyeBall.png", true},
        {&MakeupView::eyeLashSprite, "Makeup_def_Eyelesh.png", true},
        {&MakeupView::lipsSprite, "Makeup_defaultLips.png", true},
        {&MakeupView::blushSprite, "Makeup_Blush1.png", false},
        {&MakeupView::eyeShadowSprite, "Makeup_EyeShadow1.png", false},
        {&MakeupView::earringsSprite, "Makeup_Earing1.png", false},
        {&MakeupView::necklaceSprite, "Makeup_Necless1.png", false},
    };
    for (const auto& c : cases) {
        engine::Sprite* sprite = makeup->*c.sprite;
        EXPECT_EQ(pictureOf(sprite), c.picture);
        EXPECT_EQ(sprite->isVisible(), c.visible) << c.picture;
        EXPECT_EQ(sprite->getParent(), makeup->characterLayer) << c.picture;
    }
    EXPECT_FLOAT_EQ(makeup->characterLayer->getScaleY(), 0.75f);
    EXPECT_EQ(makeup->eyeBallHome, engine::Vec2(380, 603));
    EXPECT_FLOAT_EQ(makeup->blushSprite->getScaleX(), 0.98f);
}

// The slots are globals and would carry over from case to case, so each round clears them first,
// and it shuts down at its end to let the next openMakeup start afresh.
TEST_F(SceneBuild, AChosenLookIsOnTheGirlFromTheFirstFrame) {
    struct Case {
        int* slot;
        int item;
        engine::Sprite* MakeupView::*sprite;
        int category;
        const char* picture;
    };
    const Case cases[] = {
        {&SetHair, 7, &MakeupView::hairSprite, 1, "Makeup_Hair7.png"},
        {&SetEyeBall, 2, &MakeupView::eyeBallSprite, 2, "Makeup_EyeBall2.png"},
        {&SetBlush, 5, &MakeupView::blushSprite, 3, "Makeup_Blush5.png"},
        {&SetEyeLash, 10, &MakeupView::eyeLashSprite, 4, "Makeup_EyeLash10.png"},
        {&SetEyeShadow, 3, &MakeupView::eyeShadowSprite, 5, "Makeup_EyeShadow3.png"},
        {&SetLips, 4, &MakeupView::lipsSprite, 6, "Makeup_Lips4.png"},
        {&SetEyering, 9, &MakeupView::earringsSprite, 7, "Makeup_Earing9.png"},
        {&SetNecless, 1, &MakeupView::necklaceSprite, 8, "Makeup_Necless1.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        clearChosenLook();
        *c.slot = c.item;
        openMakeup();
        engine::Sprite* sprite = makeup->*c.sprite;
        EXPECT_EQ(pictureOf(sprite), c.picture);
        EXPECT_TRUE(sprite->isVisible());
        // The state a restore leaves behind. With the item recorded as the previous one, the first
        // tap on its thumbnail takes it off.
        EXPECT_EQ(makeup->previousItem[c.category], c.item);
        EXPECT_EQ(makeup->itemToggle[c.category], 0);
        // A restore is not an application: nothing counts, wobbles or speaks.
        EXPECT_FALSE(makeup->categoryDone[c.category]);
        EXPECT_EQ(makeup->doneCount, 0);
        EXPECT_EQ(makeup->thumbnail(c.category, c.item)->getNumberOfRunningActions(), 0u);
        shutdown();
    }
}

// The outfit values are globals beside the makeup slots. The two seconds give delayed steps of the
// scene time to run, so a late reset would be seen as well.
TEST_F(SceneBuild, OutfitSlotsAreLeftAsTheyWere) {
    setDress = 11;
    setpurse = 3;
    setShoes = 2;
    openMakeup();
    advance(2);
    EXPECT_EQ(setDress, 11);
    EXPECT_EQ(setpurse, 3);
    EXPECT_EQ(setShoes, 2);
}

// Each category has ten items, so 12 and -1 name no picture. Lips fall back to the bare picture,
// blush is hidden, and no previous item is recorded for the lips.
TEST_F(SceneBuild, AStoredValueOutsideItsRangeShowsTheDefault) {
    SetLips = 12;
    SetBlush = -1;
    openMakeup();
    EXPECT_EQ(pictureOf(makeup->lipsSprite), "Makeup_defaultLips.png");
    EXPECT_FALSE(makeup->blushSprite->isVisible());
    EXPECT_EQ(makeup->previousItem[kMakeupLips], 0);
}

TEST_F(SceneBuild, OnlyTheFirstTwoToolsShowAndTheHairToolPulses) {
    openMakeup();
    const engine::Vec2 positions[] = {{0, 0},     {233, 124}, {519, 101}, {248, 81}, {529, 121},
                                      {229, 117}, {526, 109}, {252, 141}, {521, 100}};
    for (int i = 1; i <= 8; ++i) {
        engine::Sprite* tool = makeup->toolIcon[i];
        EXPECT_EQ(pictureOf(tool), "Makeup_Tool" + std::to_string(i) + ".png");
        EXPECT_EQ(tool->getPosition(), positions[i]) << i;
        // A tool on another page is squeezed to zero width instead of being made invisible, and
        // keeps its height of 0.8.
        EXPECT_FLOAT_EQ(tool->getScaleX(), i <= 2 ? 1.0f : 0.0f) << i;
        EXPECT_FLOAT_EQ(tool->getScaleY(), 0.8f) << i;
    }
    // Collects the extremes over a pulse, which adds 0.1 to each scale: 1.0 grows to 1.1 and 0.8
    // to 0.9. The lower bound leaves room for float rounding.
    float widest = 0, tallest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        step();
        widest = std::max(widest, makeup->toolIcon[1]->getScaleX());
        tallest = std::max(tallest, makeup->toolIcon[1]->getScaleY());
        EXPECT_GE(makeup->toolIcon[1]->getScaleX(), 1.0f - 1e-5f);
    }
    EXPECT_NEAR(widest, 1.1f, 1e-4);
    EXPECT_NEAR(tallest, 0.9f, 1e-4);
    EXPECT_EQ(makeup->toolIcon[2]->getNumberOfRunningActions(), 0u);
    // Opacity 150 marks an arrow that has no page to turn to, 255 one that works.
    EXPECT_EQ(makeup->toolPreviousArrow->getOpacity(), 150);
    EXPECT_EQ(makeup->toolNextArrow->getOpacity(), 255);
}

TEST_F(SceneBuild, OnlyTheHairPanelIsOnScreenAndEveryPanelShowsItsFirstPage) {
    openMakeup();
    EXPECT_EQ(makeup->sidePanel[1]->getPosition(), engine::Vec2(680, 563));
    for (int c = 2; c <= 8; ++c) {
        // Waiting panels are parked at x = 2000 * 680 = 1360000, far outside the screen, and keep
        // their y, so coming in is a move along x.
        EXPECT_EQ(makeup->sidePanel[c]->getPosition(), engine::Vec2(2000 * 680, 563)) << c;
    }
    for (int c = 1; c <= 8; ++c) {
        const int firstPage = c == 1 ? 4 : 5;
        for (int k = 1; k <= 10; ++k) {
            engine::Sprite* thumb = makeup->thumbnail(c, k);
            EXPECT_EQ(thumb->getParent(), makeup->sidePanel[c]);
            EXPECT_FLOAT_EQ(thumb->getScaleX(), k <= firstPage ? 1.0f : 0.0f) << c << " " << k;
            // Eye colour thumbnails are built at 0.8 of their height.
            EXPECT_FLOAT_EQ(thumb->getScaleY(), c == 2 ? 0.8f : 1.0f) << c << " " << k;
        }
    }
    // Samples from later pages, in panel coordinates since the thumbnails are children of their
    // panel. With four hair items a page, 9 opens the third page and 8 closes the second.
    EXPECT_EQ(makeup->thumbnail(1, 9)->getPosition(), engine::Vec2(111, 649));
    EXPECT_EQ(makeup->thumbnail(1, 8)->getPosition(), engine::Vec2(113, 161));
    EXPECT_EQ(makeup->thumbnail(6, 7)->getPosition(), engine::Vec2(109, 548));
    EXPECT_EQ(makeup->thumbnail(8, 10)->getPosition(), engine::Vec2(109, 174));
    EXPECT_EQ(pictureOf(makeup->thumbnail(7, 3)), "Makeup_ThEyering3.png");
    EXPECT_EQ(makeup->sidePreviousArrow->getOpacity(), 150);
    EXPECT_EQ(makeup->sideNextArrow->getOpacity(), 255);
}

TEST_F(SceneBuild, TheSceneSetsItsLevelAndItsCelebrationLayer) {
    whichLevel = 1;
    openMakeup();
    EXPECT_EQ(whichLevel, 3);
    ASSERT_NE(Particlemakeup, nullptr);
    EXPECT_EQ(Particlemakeup->getParent(), makeup);
    EXPECT_EQ(Particlemakeup->getLocalZOrder(), 10000);
    EXPECT_EQ(makeup->currentCategory, 1);
    EXPECT_EQ(makeup->nextButton->getPosition(), engine::Vec2(600, 965));
    EXPECT_FLOAT_EQ(makeup->nextButton->getScaleY(), 0.8f);
    EXPECT_EQ(makeup->menuButton->getPosition(), engine::Vec2(68, 965));
}

// Particlemakeup is a global that outlives the scene, so it has to be null once the view is gone;
// otherwise it would point at a freed layer. The half second lets the director finish the change
// of scene.
TEST_F(SceneBuild, TheCelebrationPointerIsClearedWhenTheSceneIsGone) {
    openMakeup();
    ASSERT_NE(Particlemakeup, nullptr);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    advance(0.5);
    EXPECT_EQ(layerAs<MakeupView>(), nullptr);
    EXPECT_EQ(Particlemakeup, nullptr);
}

TEST_F(SceneBuild, WithoutItsPicturesTheSceneStillBuildsAndTakesTouches) {
    const std::string empty = makeTemporaryFolder("makeup_no_assets");
    ASSERT_FALSE(empty.empty());
    options().assetDir = empty;
    openMakeup();
    EXPECT_TRUE(logged("log engine: missing picture Makeup_defulthair.png"));
    advance(1.5);
    // A grid of 8 by 10 taps, x from 40 to 740 and y from 50 to 950, covers the screen without
    // having to know where the sprites are.
    for (float y = 50; y < 1024; y += 100) {
        for (float x = 40; x < 768; x += 100) tap(x, y);
    }
    advance(1.0);
    keyBack();
    advance(2.0);
    EXPECT_EQ(whichLevel, 3);
    std::filesystem::remove_all(empty);
}

// Input is switched on first, so finding it off shows that creating the scene did it. The recorded
// Java calls are searched by name, which leaves their order open.
TEST_F(SceneBuild, CreationSwitchesInputOffAndNamesTheScreen) {
    startEngine();
    btn_scaleY = 0.8f;
    setInput(true);
    runScene(MakeupView::createScene());
    EXPECT_FALSE(inputOn());
    bool named = false, popupOff = false;
    for (const auto& call : javaCalls()) {
        if (call.name == "sendScreen" && call.argument == "ZOLT_MakeupView") named = true;
        if (call.name == "mainScreenFalse") popupOff = true;
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(popupOff);
}

// The start is fenced between 0.95 s and 1.05 s. From 1.0 s the slot is held until 4.35 s, so it
// is busy at 4.30 s and free at 4.45 s.
TEST_F(SceneBuild, TheOpeningVoiceStartsAfterOneSecondAndHoldsTheVoiceFor335Seconds) {
    openMakeup();
    const char* opening = "I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3";
    advance(0.95);
    EXPECT_EQ(timesPlayed(opening), 0);
    EXPECT_FALSE(makeup->isVoiceBusy);
    advance(0.1);
    EXPECT_EQ(timesPlayed(opening), 1);
    EXPECT_TRUE(makeup->isVoiceBusy);
    advance(3.25);
    EXPECT_TRUE(makeup->isVoiceBusy);
    advance(0.15);
    EXPECT_FALSE(makeup->isVoiceBusy);
}

struct LeaveCase {
    const char* name;
    bool next;
};

// Adds a test parameter to the scene fixture, so each test below runs once for the menu button and
// once for the next button.
class LeavingButtons : public MakeupSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

// The tap stores the destination, 2 for next and 1 for menu, and the scene acts on it half a
// second later. Sounds are cut at that moment and not at the tap, which leaves the button's own
// click time to be heard.
TEST_P(LeavingButtons, LeadAwayHalfASecondAfterTheTapAndStopTheSoundsThen) {
    openMakeup();
    engine::Sprite* button = GetParam().next ? makeup->nextButton : makeup->menuButton;
    tapNode(button);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    EXPECT_EQ(makeup->navigateTarget, GetParam().next ? 2 : 1);
    const size_t since = mark();
    advance(0.45);
    EXPECT_FALSE(logged("effects stop-all", since));
    EXPECT_EQ(transition(), nullptr);
    advance(0.1);
    EXPECT_TRUE(logged("effects stop-all", since));
    if (GetParam().next) {
        EXPECT_TRUE(transitionBrings<DressupView>(1.0f));
    } else {
        EXPECT_TRUE(transitionBrings<LevelScreen>(1.0f));
    }
}

// The eighth category's first application just after the tap: its completion
// would come 0.6 s into the round fade, over the next scene.
TEST_P(LeavingButtons, DropTheCompletionThatWasStillToCome) {
    openMakeup();
    // Marks seven categories as finished by hand, leaving hair as the missing eighth without any
    // LevelDone pending.
    for (int c = kMakeupEyeBall; c <= kMakeupCategoryCount; ++c) makeup->categoryDone[c] = true;
    makeup->doneCount = kMakeupCategoryCount - 1;
    tapNode(GetParam().next ? makeup->nextButton : makeup->menuButton);
    advance(0.1);
    tapThumb(kMakeupHair, 2);
    // Confirms that the thumbnail tap still counted; without it the silence checked below would
    // prove nothing.
    ASSERT_EQ(makeup->doneCount, kMakeupCategoryCount);
    const size_t effects = playedEffects().size();
    // Counted from the leaving tap, the completion would be due at 1.1 s and this wait runs to 2.1
    // s.
    advance(2.0);
    EXPECT_EQ(timesPlayed("WOW I AM READY .mp3", effects), 0);
    EXPECT_EQ(timesPlayed("particle.mp3", effects), 0);
}

INSTANTIATE_TEST_SUITE_P(Makeup, LeavingButtons,
                         ::testing::Values(LeaveCase{"menu", false}, LeaveCase{"next", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// With no destination stored, navigate still stops the effects, but no transition starts and the
// same view remains.
TEST_F(SceneBuild, NavigateWithNoTargetOnlyStopsTheSounds) {
    openMakeup();
    const size_t since = mark();
    makeup->navigate();
    EXPECT_TRUE(logged("effects stop-all", since));
    step();
    EXPECT_EQ(transition(), nullptr);
    EXPECT_EQ(layerAs<MakeupView>(), makeup);
}

// The thumbnail tap at 0.2 s pauses input until 0.7 s, while navigate already runs at 0.5 s. The
// end of the pause must not switch input on, or touches would be taken in the middle of the fade.
// The last check comes at 0.85 s.
TEST_F(SceneBuild, AThumbnailTapJustBeforeLeavingDoesNotSwitchInputOnDuringTheFade) {
    openMakeup();
    tapNode(makeup->menuButton);
    advance(0.2);
    tapThumb(1, 2);
    EXPECT_FALSE(inputOn());
    advance(0.35);  // navigate has run; the round fade is under way
    ASSERT_TRUE(transitionBrings<LevelScreen>(1.0f));
    advance(0.3);  // past the tap's half-second input pause
    EXPECT_FALSE(inputOn());
}

}  // namespace
