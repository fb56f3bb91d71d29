// The dress-up scene as built, its timers, its character wearing the chosen
// look, and the ways out of it.

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "frame/LevelScreen.h"
#include "frame/ParticleSetup.h"
#include "support/dressup_scene_fixture.h"

namespace {

using engine::Vec2;

class DressupBuildTest : public DressupSceneTest {};

TEST_F(DressupBuildTest, StartsOnTheFirstHairPageWithToolOneWobbling) {
    openDressupAtOnce();
    EXPECT_EQ(view->currentCategory, 1);
    EXPECT_EQ(view->thumbPage, 1);
    EXPECT_EQ(view->arrowPage, 1);
    EXPECT_EQ(view->currentTool, 1);
    EXPECT_EQ(shownThumbs(kDressupHair), (std::vector<int>{1, 2, 3, 4}));
    // Categories and items both count from 1, so the thumbs are indexed by the item number itself,
    // which is also their tag.
    for (int category = 1; category <= kDressupCategoryCount; ++category) {
        SCOPED_TRACE(category);
        const DressupCategoryInfo& info = *dressupCategory(category);
        for (int item = 1; item <= info.items; ++item) {
            engine::Sprite* thumb = view->thumbsOf(category)[item];
            ASSERT_NE(thumb, nullptr);
            EXPECT_EQ(thumb->getTag(), item);
            EXPECT_EQ(thumb->getPosition(), dressupSlotOfItem(info, item));
            EXPECT_EQ(pictureOf(thumb), lookPicture(info.thumbPicture, item));
            // Every thumb is built at the start, but only hair items 1 to 4, the first page, are
            // open; the rest wait collapsed.
            if (category != kDressupHair || item > 4) {
                EXPECT_TRUE(collapsed(thumb));
            }
        }
    }
    // On page 1 there is a page to go on to but none to go back to, so the previous arrow alone is
    // dimmed to 150.
    EXPECT_EQ(view->sideNextArrow->getOpacity(), 255);
    EXPECT_EQ(view->sidePreviousArrow->getOpacity(), 150);
    // The single running action is the wobble that marks the current tool; the other five icons
    // must be at rest.
    EXPECT_EQ(view->toolIcon[1]->getNumberOfRunningActions(), 1u);
    for (int tool = 2; tool <= 6; ++tool)
        EXPECT_EQ(view->toolIcon[tool]->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(collapsed(view->homeButton));
    EXPECT_FLOAT_EQ(view->doneButton->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(view->doneButton->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(view->menuButton->getScaleY(), 0.8f);
    EXPECT_EQ(view->menuButton->getLocalZOrder(), 20);
    EXPECT_EQ(view->characterLayer->getLocalZOrder(), 3);
    // par_dressup is a global and not a member of the view, so its parent is checked to show that
    // it belongs to this scene.
    ASSERT_NE(par_dressup, nullptr);
    EXPECT_EQ(par_dressup->getParent(), view);
    EXPECT_EQ(par_dressup->getLocalZOrder(), 100);
}

TEST_F(DressupBuildTest, OpeningTimeline) {
    openDressupAtOnce();
    // The steps add up to narrow windows: the voice starts between 0.45 and 0.55 s, and input
    // comes on between 0.45 + 0.1 + 1.4 = 1.95 s and 2.05 s. Before that the scene ignores touches
    // and keys.
    EXPECT_FALSE(inputOn());
    advance(0.45);
    EXPECT_EQ(timesPlayed("IT'S TIME FOR DRESS UP.mp3"), 0);
    advance(0.1);
    EXPECT_EQ(timesPlayed("IT'S TIME FOR DRESS UP.mp3"), 1);
    // The opening voice plays without its id being kept here.
    EXPECT_EQ(view->voiceSoundId, 0u);
    advance(1.4);
    EXPECT_FALSE(inputOn());
    advance(0.1);
    EXPECT_TRUE(inputOn());
}

TEST_F(DressupBuildTest, SendsItsScreenNameAndHidesThePromotion) {
    openDressupAtOnce();
    std::vector<std::string> calls;
    // Collecting the names into one list lets a single comparison check the calls, their number
    // and their order.
    for (const auto& call : javaCalls()) calls.push_back(call.name);
    const std::vector<std::string> expected = {"sendScreen", "mainScreenFalse", "hideMore"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(javaCalls().front().argument, "ZOLT_DressupView");
}

TEST_F(DressupBuildTest, TouchesAndKeysInTheFirstSecondAreDropped) {
    openDressupAtOnce();
    advance(0.5);
    // Both come 0.5 s after opening, well before input is switched on at about 2 s, and they must
    // be dropped, not kept for later: neither the tool nor the scene has changed afterwards.
    tapTool(2);
    keyBack();
    advance(0.1);
    EXPECT_EQ(view->currentTool, 1);
    EXPECT_EQ(transition(), nullptr);
}

// --- the character --------------------------------------------------------

TEST_F(DressupBuildTest, AnEmptyLookShowsOnlyTheDefaultPictures) {
    openDressupAtOnce();
    struct Part {
        engine::Sprite* sprite;
        const char* picture;
        Vec2 position;
        bool shown;
    };
    // Listed from back to front, the order in which the layer draws its children, so a new sprite
    // needs its row at the matching place. Hidden parts already hold the picture of item 1; it is
    // their visibility, not their picture, that says nothing is worn.
    const Part parts[] = {
        {view->shadowSprite, "dressup_Shadow.png", {398, 172}, true},
        {view->eyeBackSprite, "dressup_Eye-back.png", {395, 875}, true},
        {view->eyeBallSprite, "dressup_eyecolordefult.png", {395, 874}, true},
        {view->bodySprite, "dressup_Body.png", {346, 547}, true},
        {view->blushSprite, "dressup_blush1.png", {395, 857}, false},
        {view->shoesSprite, "dressup_useShoes1.png", {390, 190}, false},
        {view->dressSprite, "dressup_useDress1.png", {397, 487}, false},
        {view->necklaceSprite, "dressup_useNeckless1.png", {399, 781}, false},
        {view->eyeShadowSprite, "dressup_eyeshadow1.png", {394, 880}, false},
        {view->eyeLashSprite, "dressup_eyelashdefualt.png", {395, 877}, true},
        {view->lipsSprite, "dressup_lipsdefualt.png", {394, 842}, true},
        {view->hairSprite, "dressup_defaultHair.png", {369, 825}, true},
        {view->bagSprite, "dressup_useBag1.png", {223, 603}, false},
        {view->earringsSprite, "dressup_earings1.png", {395, 843}, false},
    };
    const auto& drawn = view->characterLayer->getChildren();
    // Must stop the test on a mismatch, because the loop below indexes drawn by the positions of
    // parts.
    ASSERT_EQ(drawn.size(), std::size(parts));
    for (size_t k = 0; k < std::size(parts); ++k) {
        SCOPED_TRACE(parts[k].picture);
        EXPECT_EQ(drawn[k], parts[k].sprite) << "drawing order";
        EXPECT_EQ(pictureOf(parts[k].sprite), parts[k].picture);
        EXPECT_EQ(parts[k].sprite->getPosition(), parts[k].position);
        EXPECT_EQ(parts[k].sprite->isVisible(), parts[k].shown);
    }
    for (int category = 1; category <= kDressupCategoryCount; ++category) {
        EXPECT_EQ(view->appliedItem[category], 0);
    }
    EXPECT_EQ(view->eyeBallHome, Vec2(395, 874));
}

TEST_F(DressupBuildTest, TheCharacterLayerIsSqueezedAndLowered) {
    openDressupAtOnce();
    EXPECT_FLOAT_EQ(view->characterLayer->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(view->characterLayer->getScaleY(), 0.8f);
    // The 58.4 below comes from squeezing about y = 512 and then lowering: 512 x 0.2 = 102.4, less
    // 44. The shadow at y 172, for example, is seen at 0.8 x 172 + 58.4 = 196.
    EXPECT_EQ(view->characterLayer->getPosition(), Vec2(0, -44));
    // Layer point (x, y) is seen at (x, 0.8 y + 58.4).
    const engine::Rect box = view->hairSprite->getBoundingBox();
    const Vec2 seen = view->characterLayer->convertToWorldSpace(box.origin);
    EXPECT_NEAR(seen.y, 0.8f * box.origin.y + 58.4f, 0.01f);
}

TEST_F(DressupBuildTest, TheChosenLookIsRestoredSlotBySlot) {
    struct Case {
        int* slot;
        int value;
        // A pointer to member, since the view does not exist yet when the table is written; it is
        // applied to the new view of each case.
        engine::Sprite* DressupView::*sprite;
        const char* picture;
        int category;  // 0: shown only, not worn here
    };
    const Case cases[] = {
        {&SetHair, 3, &DressupView::hairSprite, "dressup_useHair3.png", kDressupHair},
        {&setDress, 11, &DressupView::dressSprite, "dressup_useDress11.png", kDressupDress},
        {&setpurse, 2, &DressupView::bagSprite, "dressup_useBag2.png", kDressupBag},
        {&SetNecless, 10, &DressupView::necklaceSprite, "dressup_useNeckless10.png",
         kDressupNecless},
        {&setShoes, 7, &DressupView::shoesSprite, "dressup_useShoes7.png", kDressupShoes},
        {&SetEyering, 5, &DressupView::earringsSprite, "dressup_earings5.png", kDressupEyering},
        {&SetEyeBall, 4, &DressupView::eyeBallSprite, "dressup_eyecolor4.png", 0},
        {&SetBlush, 6, &DressupView::blushSprite, "dressup_blush6.png", 0},
        {&SetEyeShadow, 3, &DressupView::eyeShadowSprite, "dressup_eyeshadow3.png", 0},
        {&SetEyeLash, 9, &DressupView::eyeLashSprite, "dressup_eyelash9.png", 0},
        {&SetLips, 1, &DressupView::lipsSprite, "dressup_lips1.png", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Empties the other slots, so one slot alone is set per case. The value has to be in place
        // before createScene, which dresses the character from the globals, hence a whole new
        // session for each case.
        resetGameGlobals();
        *c.slot = c.value;
        GameSession session;
        session.startEngine();
        session.runScene(DressupView::createScene());
        auto* dressup = session.layerAs<DressupView>();
        ASSERT_NE(dressup, nullptr);
        engine::Sprite* sprite = dressup->*c.sprite;
        EXPECT_EQ(pictureOf(sprite), c.picture);
        EXPECT_TRUE(sprite->isVisible());
        for (int category = 1; category <= kDressupCategoryCount; ++category) {
            // A category of 0 matches none of the loop's numbers, so for eyes, blush, lashes and
            // lips every applied item must stay 0 although the picture has changed.
            EXPECT_EQ(dressup->appliedItem[category], category == c.category ? c.value : 0);
        }
        session.shutdown();
    }
}

TEST_F(DressupBuildTest, AMakeupOnlyLookWearsHairEarringsAndNecklace) {
    // Eight different numbers, so a value landing in the wrong slot shows up: hair reads 2, lips
    // 4, earrings 8 and necklace 9.
    setChosenLook({2, 3, 4, 5, 6, 7, 8, 9});  // the makeup scene's eight slots
    openDressupAtOnce();
    EXPECT_EQ(view->appliedItem[kDressupHair], 2);
    EXPECT_EQ(view->appliedItem[kDressupEyering], 8);
    EXPECT_EQ(view->appliedItem[kDressupNecless], 9);
    for (int category : {kDressupDress, kDressupBag, kDressupShoes}) {
        EXPECT_EQ(view->appliedItem[category], 0);
    }
    EXPECT_FALSE(view->dressSprite->isVisible());
    EXPECT_FALSE(view->bagSprite->isVisible());
    EXPECT_FALSE(view->shoesSprite->isVisible());
    EXPECT_TRUE(view->blushSprite->isVisible());
    EXPECT_TRUE(view->eyeShadowSprite->isVisible());
    EXPECT_EQ(pictureOf(view->lipsSprite), "dressup_lips4.png");
}

TEST_F(DressupBuildTest, LookValuesOutsideTheirRangeLeaveTheDefault) {
    // Hair, dress and shoes are tried one past their last item (11, 12 and 11), the others far
    // outside or below zero. Such a value has to count as nothing chosen, not be cut down to the
    // nearest item.
    const struct {
        int* slot;
        int value;
    } cases[] = {{&SetHair, -1},  {&SetHair, 11},    {&setDress, 12},
                 {&setShoes, 11}, {&SetEyeBall, 99}, {&setpurse, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        resetGameGlobals();
        *c.slot = c.value;
        GameSession session;
        session.startEngine();
        session.runScene(DressupView::createScene());
        auto* dressup = session.layerAs<DressupView>();
        ASSERT_NE(dressup, nullptr);
        for (int category = 1; category <= kDressupCategoryCount; ++category) {
            EXPECT_EQ(dressup->appliedItem[category], 0);
        }
        EXPECT_EQ(pictureOf(dressup->hairSprite), "dressup_defaultHair.png");
        EXPECT_EQ(pictureOf(dressup->eyeBallSprite), "dressup_eyecolordefult.png");
        EXPECT_FALSE(dressup->dressSprite->isVisible());
        EXPECT_FALSE(dressup->shoesSprite->isVisible());
        EXPECT_FALSE(dressup->bagSprite->isVisible());
        session.shutdown();
    }
}

// --- leaving ---------------------------------------------------------------

TEST_F(DressupBuildTest, TheBackKeyReturnsToTheLevelScreenAndOnlyThatKey) {
    openDressup();
    const size_t since = mark();
    key(7);
    advance(0.1);
    EXPECT_EQ(transition(), nullptr);
    keyBack();
    // Checked before any time passes: the key itself must cancel the vocal timer, not the end of
    // the scene later on.
    EXPECT_FALSE(view->isScheduled(DressupView::kStartVocalKey));
    advance(0.1);
    EXPECT_TRUE(logged("effects stop-all", since));
    EXPECT_EQ(sceneChangesLogged(since), 1);
    advance(1.1);
    EXPECT_NE(layerAs<LevelScreen>(), nullptr);
    advance(0.1);
    EXPECT_EQ(par_dressup, nullptr) << "no pointer outlives the scene's celebration layer";
}

TEST_F(DressupBuildTest, TheBackKeyDropsAPendingMenuChange) {
    openDressup();
    const size_t since = mark();
    tapMenu();
    // The menu's change is still waiting at this point. If the back key left it scheduled, it
    // would fire within the 1.5 s below and two scene changes would be logged instead of one.
    advance(0.2);
    keyBack();
    EXPECT_FALSE(view->isScheduled(DressupView::kNavigateKey));
    advance(1.5);
    EXPECT_EQ(sceneChangesLogged(since), 1);
}

// The finish's phase burst comes 0.5 s after it: leaving before then takes
// it along instead of sounding it over the level screen's fade.
TEST_F(DressupBuildTest, LeavingRightAfterTheFinishDropsItsBurstStillToCome) {
    struct Case {
        const char* way;
        bool backKey;
    };
    // In the first case the back key comes 0.2 s after the finish, before the burst due at 0.5 s.
    // In the second the finish comes 0.3 s after the menu tap, and the menu's change then
    // overtakes the burst.
    const Case cases[] = {{"back key after the finish", true},
                          {"finish while the menu's change is pending", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        openDressup();
        // Counts the effects played so far, so that only those after this point are searched for
        // the burst.
        const size_t effects = playedEffects().size();
        if (c.backKey) {
            tapDone();
            advance(0.2);
            keyBack();
        } else {
            tapMenu();
            advance(0.3);
            tapDone();
        }
        advance(1.5);
        EXPECT_EQ(timesPlayed("particle.mp3", effects), 0);
        EXPECT_NE(layerAs<LevelScreen>(), nullptr);
        // Runs the fixture's own steps by hand to give the next case a fresh game. SetUp comes
        // last, so the TearDown that the test framework calls after the loop again finds a fixture
        // that is set up.
        TearDown();
        SetUp();
    }
}

TEST_F(DressupBuildTest, TheBackKeyDropsTheBuildsInputTimer) {
    openDressupAtOnce();
    advance(1.05);
    // At 1.05 s input is still off and the back key would be dropped, so input is switched on by
    // hand while the build's timer is still waiting.
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    EXPECT_TRUE(view->isScheduled(DressupView::kTouchEnableKey));
    keyBack();
    // Left scheduled, the timer could still switch input on while the scene is being changed.
    EXPECT_FALSE(view->isScheduled(DressupView::kTouchEnableKey));
}

}  // namespace
