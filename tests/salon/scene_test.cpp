// The salon as it stands right after it is built, and the timers that start
// the visit.

#include <cmath>

#include "engine/particles/particle_system.h"
#include "frame/GameGlobals.h"
#include "support/salon_scene_fixture.h"

namespace {

using engine::Vec2;

class SalonBuildTest : public SalonSceneTest {};

// The limits are tested one after another on the y already moved. Above 660 a root drops by 105,
// and if it is still above 790 it drops by 55 more: 900 becomes 795 and then 740, while 895 stops
// at 790. An x above 580 moves left by 27, so 581 becomes 554.
TEST_F(SalonBuildTest, FrontRootsMoveDownTheHeadAtTheirLimits) {
    struct Case {
        Vec2 layout, root;
    };
    const Case cases[] = {
        {{300, 660}, {300, 660}},                            // not above 660
        {{300, 661}, {300, 556}}, {{300, 700}, {300, 595}},  // only the first test
        {{300, 895}, {300, 790}},                            // 790 is not above 790
        {{300, 900}, {300, 740}},                            // the first two tests
        {{580, 500}, {580, 500}}, {{581, 500}, {554, 500}},
    };
    SalonLayout layout;
    for (const Case& c : cases) layout.front.push_back(c.layout);
    openSalon(layout);
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(salon->FrontHair[k]->getPosition(), cases[k].root);
    }
}

// Here a single band applies, chosen by the layout's y: below 450 adds 35, 450 to 660 stays, up to
// 720 takes off 50, and above that 67. The moves do not add up, so 721 becomes 654, lower than the
// 670 that 720 gives.
TEST_F(SalonBuildTest, BackRootsMoveByTheFirstMatchingBand) {
    struct Case {
        Vec2 layout, root;
    };
    const Case cases[] = {
        {{300, 400}, {300, 435}}, {{300, 449}, {300, 484}}, {{300, 450}, {300, 450}},
        {{300, 660}, {300, 660}}, {{300, 661}, {300, 611}}, {{300, 700}, {300, 650}},
        {{300, 720}, {300, 670}}, {{300, 721}, {300, 654}},
    };
    SalonLayout layout;
    for (const Case& c : cases) layout.back.push_back(c.layout);
    openSalon(layout);
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(salon->BackHair[k]->getPosition(), cases[k].root);
    }
}

// Both counts are cut to 300, one layout being far over the limit and the other over it by a
// single strand. Slot 300 can still be read and must stay null, which shows that nothing was
// written past the last strand used.
TEST_F(SalonBuildTest, LayoutsBeyondTheLimitsAreCutToWhatTheRecordsHold) {
    openSalon(SalonLayout::standard(320, 301));
    EXPECT_EQ(salon->frontCount, 300);
    EXPECT_EQ(salon->backCount, 300);
    EXPECT_NE(salon->FrontHair[299], nullptr);
    EXPECT_EQ(salon->FrontHair[300], nullptr);
    EXPECT_EQ(salon->BackHair[300], nullptr);
    EXPECT_TRUE(logged("log dev: HairSalon: layout lists 320 front strands, only 300 are used"));
    EXPECT_TRUE(logged("log dev: HairSalon: layout lists 301 back strands, only 300 are used"));
    // Every stroke walks all 300 + 300 strands without leaving the records.
    down(300, 700);
    move(300, 600);
    move(300, 500);
    up(300, 500);
    step();
}

// Too few strands for the default hairstyle is logged and does not stop the build, so later code
// must not count on 130 front or 81 back strands being there.
TEST_F(SalonBuildTest, ShortLayoutsAreLoggedAndStillPlayable) {
    openSalon(SalonLayout::standard(1, 3));
    EXPECT_EQ(salon->frontCount, 1);
    EXPECT_EQ(salon->backCount, 3);
    EXPECT_TRUE(logged(
        "log dev: HairSalon: layout lists 1 front strands, the default hairstyle needs 130"));
    EXPECT_TRUE(
        logged("log dev: HairSalon: layout lists 3 back strands, the default hairstyle needs 81"));
    // The dryer's air follows strand 1, which this layout does not have.
    salon->ResetAllFlag();
    // Selects the dryer through its flag instead of the panel, after the reset has cleared the
    // shampoo that page 1 selects.
    salon->toolSelected[kDryer] = true;
    drag(300, 700, 300, 500, 0.3);
    step();
    EXPECT_EQ(salon->FrontHair[1], nullptr);
}

// With no strands at all, the test passes if the build, a stroke and a second of timers run
// through without touching a missing one.
TEST_F(SalonBuildTest, AnEmptyLayoutBuildsASalonWithoutHair) {
    openSalon(SalonLayout{});
    EXPECT_EQ(salon->frontCount, 0);
    EXPECT_EQ(salon->backCount, 0);
    drag(300, 700, 300, 500, 0.3);
    advance(1);
}

TEST_F(SalonBuildTest, StrandsStartStraightYellowAndInTheirLayers) {
    openSalon();
    for (int k = 0; k < salon->frontCount; ++k) {
        engine::Sprite* s = salon->FrontHair[k];
        EXPECT_EQ(s->getParent(), salon);
        EXPECT_EQ(s->getAnchorPoint(), kFrontStrandAnchor);
        EXPECT_EQ(s->getScaleX(), 1);
    }
    for (int k = 0; k < salon->backCount; ++k) {
        engine::Sprite* s = salon->BackHair[k];
        EXPECT_EQ(s->getParent(), salon);
        EXPECT_EQ(s->getAnchorPoint(), kBackStrandAnchor);
        // The back strands' order 0 lies below the character layer's 1, so this hair is drawn
        // behind the head.
        EXPECT_EQ(s->getLocalZOrder(), 0);
    }
    EXPECT_EQ(salon->characterLayer->getLocalZOrder(), 1);
}

// The closer a root is to the dryer point, the higher its strand lies. A root 400 units away gets
// 1400; one 500.5 away gets 1299, because the cast drops the fraction. The distance is taken from
// the final root, not from the layout's point.
TEST_F(SalonBuildTest, TheInitialDryerStrokeOrdersTheFrontStrandsByDistance) {
    openSalon();
    const Vec2 dryer{283, 1003};
    for (int k = 0; k < salon->frontCount; ++k) {
        SCOPED_TRACE(k);
        const float d = salon->FrontHair[k]->getPosition().distance(dryer);
        EXPECT_EQ(salon->FrontHair[k]->getLocalZOrder(), static_cast<int>(1800 - d));
    }
}

// Runs the starting steps itself and lets no time pass, so it sees the salon while the dispatcher
// is still disabled.
TEST_F(SalonBuildTest, FaceButtonsAndPanelStandWhereTheSceneSaysAndInputIsOff) {
    startEngine();
    launchSettings();
    HairSalonViewConfig::InitializeWith(SalonLayout::standard().dictionary());
    runScene(HairSalon::createScene());
    salon = layerAs<HairSalon>();
    ASSERT_NE(salon, nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());

    EXPECT_EQ(salon->lipsSprite->getParent(), salon->characterLayer);
    EXPECT_EQ(salon->lipsSprite->getPosition(), Vec2(384, 657));
    EXPECT_EQ(pictureOf(salon->eyelidSprite), "HV_Character_EyeAnimation2.png");
    EXPECT_FLOAT_EQ(salon->characterLayer->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(salon->characterLayer->getPositionY(), -44);

    EXPECT_EQ(salon->menuButton->getPosition(), Vec2(70, 956.24f));
    EXPECT_EQ(salon->nextButton->getPosition(), Vec2(700.45f, 956.24f));
    EXPECT_FLOAT_EQ(salon->menuButton->getScaleY(), 0.8f);
    EXPECT_EQ(salon->menuButton->getLocalZOrder(), 1000);
    EXPECT_EQ(salon->menuButton->getOpacity(), 255);

    EXPECT_EQ(salon->toolCollider->getLocalZOrder(), -1000);
    for (int j = 1; j <= kBottleCount; ++j) {
        EXPECT_EQ(salon->bottlePart2[j]->getColor(), bottleDye(j));
        EXPECT_FALSE(salon->bottlePart2[j]->isVisible());
    }
    // The loop above compares with the bottleDye helper; this one dye in plain numbers also checks
    // the helper.
    EXPECT_EQ(salon->bottlePart2[4]->getColor(), engine::Color3B(218, 112, 214));
    EXPECT_EQ(salon->panelPage, 1);
    EXPECT_EQ(salon->nextBubbleTag, 5000);
    EXPECT_EQ(salon->nextDropTag, 2000);
}

// Three of the globals are given a value first, so the eleven zeros show that entering the salon
// cleared them and not that they were zero all along.
TEST_F(SalonBuildTest, EntryClearsTheChosenLookAndTellsAnalytics) {
    SetHair = 3;
    SetNecless = 7;
    setShoes = 10;
    openSalon();
    EXPECT_EQ(chosenLook(), std::vector<int>(11, 0));
    bool sent = false;
    for (const auto& call : javaCalls()) {
        // Collects over all calls, because other calls may come before or after the one looked
        // for.
        sent |= call.name == "sendScreen" && call.argument == "ZOLT_HairSalon";
    }
    EXPECT_TRUE(sent);
}

TEST_F(SalonBuildTest, OpeningVoiceAtOneSecondAndToolSoundsFromThreeAndAHalf) {
    openSalon();
    EXPECT_FALSE(salon->voicesOn);
    advance(0.9);
    EXPECT_EQ(timesPlayed("IT'S TIME FOR THE HAIR TREATMENT.mp3"), 0);
    advance(0.2);
    EXPECT_EQ(timesPlayed("IT'S TIME FOR THE HAIR TREATMENT.mp3"), 1);
    EXPECT_FALSE(salon->voicesOn);
    advance(2.3);
    EXPECT_FALSE(salon->voicesOn);
    advance(0.2);
    EXPECT_TRUE(salon->voicesOn);
    EXPECT_TRUE(salon->loopSoundArmed);
    advance(5);
    EXPECT_EQ(timesPlayed("IT'S TIME FOR THE HAIR TREATMENT.mp3"), 1);
}

}  // namespace
