// Putting items on and taking them off, the voices, the completion pulse,
// the finish and the home button.

#include <set>

#include "engine/particles/particle_system.h"
#include "frame/LevelScreen.h"
#include "support/dressup_scene_fixture.h"

namespace {

// Drives the dress-up scene by taps and checks what a choice leaves behind: the global look slots,
// the view's own record, the outfit picture, the thumbnail's wobble, the sparkle and the sounds.
// Most steps go through choose(), which brings up the category and page, taps and waits. One scene
// serves all the steps of a test, so sounds and sparkles are measured against a count taken just
// before the step. A look to be restored has to be in the slots before openDressup(). The later
// tests cover the done button's pulse, the finish and the home button.
const std::set<std::string> kChoiceVoices = {
    "AMAZING .mp3",          "COOL .mp3",
    "NICE CHOICE .mp3",      "SUITABLE .mp3",
    "SUPERB .mp3",           "WONDERFUL .mp3",
    "LOOKING GOOD .mp3",     "GOOD HAIR STYLE .mp3",
    "I LOVE THIS DRESS.mp3", "WONDERFUL NECKLESS .mp3",
    "NICE FOOT WEAR .mp3",
};

// Searching from position 0 only makes this a prefix test, so any numbered or named variant after
// the space counts.
bool isSparkleSound(const std::string& file) {
    return file.rfind("Sparkle ", 0) == 0;
}

class DressupItemsTest : public DressupSceneTest {
protected:
    // A tap on item `item` of a category, from its first page on, and the
    // wait until the panel pause is over and every voice slot is free.
    void choose(int category, int item) {
        // Without a tool tap the panel stays on the page it was left on, which is why the loops
        // below page in both directions.
        if (view->currentTool != category) {
            tapTool(category);
            advance(0.1);
        }
        const DressupCategoryInfo& info = *dressupCategory(category);
        // Items count from 1, so the division works on item - 1: with 4 per page, item 4 gives 3 /
        // 4 + 1 = 1 and item 9 gives 8 / 4 + 1 = 3.
        const int page = (item - 1) / info.perPage + 1;
        // The item must exist in the category, as the last page's arrow no longer advances
        // thumbPage and the loop would not end. The wait outlasts the arrow's 0.4 s pulse, during
        // which another tap is ignored.
        while (view->thumbPage < page) {
            tapNextArrow();
            advance(0.45);
        }
        while (view->thumbPage > page) {
            tapPreviousArrow();
            advance(0.45);
        }
        tapThumb(category, item);
        // The thumbnail's own tap pulse is over by now too, so callers can read its action count
        // as wobble (1) or no wobble (0).
        advance(1.8);
    }

    int sparklesOnScene() {
        int sparkles = 0;
        for (engine::Node* child : view->getChildren()) {
            // Both conditions count: a particle system at another depth is not a choice's sparkle.
            // The bool adds 0 or 1.
            sparkles += dynamic_cast<engine::ParticleSystem*>(child) != nullptr &&
                        child->getLocalZOrder() == 10000000;
        }
        return sparkles;
    }
};

TEST_F(DressupItemsTest, AChoiceWearsTheItemAndWritesTheChosenLook) {
    struct Case {
        int category, item;
        int* slot;
        // A pointer to member lets the table be built before the scene is opened; it is bound to
        // the view inside the loop.
        engine::Sprite* DressupView::*outfit;
        const char* picture;
    };
    const Case cases[] = {
        {kDressupHair, 9, &SetHair, &DressupView::hairSprite, "dressup_useHair9.png"},
        {kDressupDress, 11, &setDress, &DressupView::dressSprite, "dressup_useDress11.png"},
        {kDressupBag, 6, &setpurse, &DressupView::bagSprite, "dressup_useBag6.png"},
        {kDressupNecless, 10, &SetNecless, &DressupView::necklaceSprite,
         "dressup_useNeckless10.png"},
        {kDressupShoes, 1, &setShoes, &DressupView::shoesSprite, "dressup_useShoes1.png"},
        {kDressupEyering, 4, &SetEyering, &DressupView::earringsSprite, "dressup_earings4.png"},
    };
    openDressup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const size_t since = mark();
        const size_t played = playedEffects().size();
        // Sparkles of earlier choices are still on the scene after the wait, so the check is for
        // one more than before and not for exactly one.
        const int sparkles = sparklesOnScene();
        choose(c.category, c.item);
        EXPECT_EQ(*c.slot, c.item);
        EXPECT_EQ(view->appliedItem[c.category], c.item);
        // At least 1 and not exactly 1, because the last case completes all six categories, and
        // the count can then stand at 2, as the done pulse test shows for category 1.
        EXPECT_GE(view->categoryUsed[c.category], 1);
        engine::Sprite* outfit = view->*c.outfit;
        EXPECT_TRUE(outfit->isVisible());
        EXPECT_EQ(pictureOf(outfit), c.picture);
        EXPECT_TRUE(logged("log dev: TAG=" + std::to_string(c.item), since));
        EXPECT_EQ(view->thumbsOf(c.category)[c.item]->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(sparklesOnScene(), sparkles + 1);
        // The tool tap and a voice may be in the list as well, so only the sparkle sounds are
        // counted.
        int sparkleSounds = 0;
        for (const std::string& file : effectsSince(played)) sparkleSounds += isSparkleSound(file);
        EXPECT_EQ(sparkleSounds, 1);
    }
}

// The outfit pictures sit on the squeezed, lowered character layer; the
// sparkle must come where the chosen item is drawn on the screen.
TEST_F(DressupItemsTest, TheSparkleSitsOnTheOutfitPictureAsDrawn) {
    struct Case {
        int category;
        engine::Sprite* DressupView::*outfit;
    };
    const Case cases[] = {{kDressupHair, &DressupView::hairSprite},
                          {kDressupNecless, &DressupView::necklaceSprite},
                          {kDressupEyering, &DressupView::earringsSprite}};
    openDressup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        choose(c.category, 1);
        engine::Node* sparkle = nullptr;
        // There is no break: a sparkle from an earlier case may still be there, and the last match
        // is taken as the newest.
        for (engine::Node* child : view->getChildren()) {
            if (child->getLocalZOrder() == 10000000) sparkle = child;
        }
        ASSERT_NE(sparkle, nullptr);
        const engine::Sprite* outfit = view->*c.outfit;
        // The sparkle is a child of the view and the outfit of another layer, so their positions
        // compare only in world space.
        const engine::Vec2 drawnAt = view->convertToWorldSpace(sparkle->getPosition());
        const engine::Vec2 itemAt = outfit->getParent()->convertToWorldSpace(outfit->getPosition());
        EXPECT_LT(drawnAt.distance(itemAt), 0.5f);
    }
}

TEST_F(DressupItemsTest, TappingTheWornItemTakesItOff) {
    struct Case {
        int category, item;
        int* slot;
        engine::Sprite* DressupView::*outfit;
    };
    // Hair is left out because taking it off changes the picture instead of hiding the sprite; the
    // next test covers it.
    const Case cases[] = {
        {kDressupDress, 3, &setDress, &DressupView::dressSprite},
        {kDressupBag, 1, &setpurse, &DressupView::bagSprite},
        {kDressupNecless, 7, &SetNecless, &DressupView::necklaceSprite},
        {kDressupShoes, 2, &setShoes, &DressupView::shoesSprite},
        {kDressupEyering, 10, &SetEyering, &DressupView::earringsSprite},
    };
    openDressup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        choose(c.category, c.item);
        // Counted after the item is worn, so the sounds of putting it on stay out of the
        // comparison below.
        const size_t played = playedEffects().size();
        const int sparkles = sparklesOnScene();
        // Category and page are already right, so this call is a single thumbnail tap, and the one
        // sound expected below belongs to the taking off.
        choose(c.category, c.item);
        EXPECT_EQ(*c.slot, 0);
        EXPECT_EQ(view->appliedItem[c.category], 0);
        // Taking an item off does not undo the category's use. Hair is never chosen here, so the
        // six are never complete and the count stays at 1.
        EXPECT_EQ(view->categoryUsed[c.category], 1);
        EXPECT_FALSE((view->*c.outfit)->isVisible());
        EXPECT_EQ(view->thumbsOf(c.category)[c.item]->getNumberOfRunningActions(), 0u);
        // Stopping a rotation halfway would leave the thumbnail tilted, so the angle is checked
        // besides the action.
        EXPECT_EQ(view->thumbsOf(c.category)[c.item]->getRotation(), 0);
        EXPECT_EQ(effectsSince(played), (std::vector<std::string>{"Tap Button.mp3"}));
        EXPECT_EQ(sparklesOnScene(), sparkles);
    }
}

TEST_F(DressupItemsTest, TakingTheHairOffShowsTheBareHairPicture) {
    openDressup();
    choose(kDressupHair, 4);
    choose(kDressupHair, 4);
    EXPECT_EQ(SetHair, 0);
    EXPECT_TRUE(view->hairSprite->isVisible());
    EXPECT_EQ(pictureOf(view->hairSprite), "dressup_useHair.png");
}

TEST_F(DressupItemsTest, ARestoredItemIsTakenOffByItsThumbnail) {
    // Set before the scene opens, since the scene picks up the worn look from the slots when it is
    // built.
    setDress = 2;
    openDressup();
    ASSERT_EQ(view->appliedItem[kDressupDress], 2);
    // A restored item is recorded as worn but does not wobble, so the wobble can't be used to tell
    // whether a tap should take it off.
    EXPECT_EQ(view->dressThumb[2]->getNumberOfRunningActions(), 0u);
    choose(kDressupDress, 2);
    EXPECT_EQ(setDress, 0);
    EXPECT_FALSE(view->dressSprite->isVisible());
}

TEST_F(DressupItemsTest, AnotherItemReplacesTheWornOneAndItsWobble) {
    openDressup();
    choose(kDressupHair, 1);
    choose(kDressupHair, 3);
    EXPECT_EQ(SetHair, 3);
    EXPECT_EQ(view->hairThumb[1]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(view->hairThumb[1]->getRotation(), 0);
    EXPECT_EQ(view->hairThumb[3]->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(pictureOf(view->hairSprite), "dressup_useHair3.png");
}

TEST_F(DressupItemsTest, AChoiceWhileAVoiceIsHeldPlaysOnlyItsSparkle) {
    openDressup();
    tapThumb(kDressupHair, 1);
    // Past the 0.5 s panel pause, so the second tap is heard, yet early enough that the first
    // voice still holds its slot.
    advance(0.55);
    ASSERT_NE(view->voiceSoundId, 0u);
    const size_t played = playedEffects().size();
    tapThumb(kDressupHair, 2);
    const std::vector<std::string> after = effectsSince(played);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(isSparkleSound(after[0])) << after[0];
    // 0.55 + 1.2 = 1.75 s after the first tap: the second choice must not have lengthened the
    // hold.
    advance(1.2);
    EXPECT_EQ(view->voiceSoundId, 0u) << "1.7 s after the first voice";
}

TEST_F(DressupItemsTest, EveryChoiceVoiceIsACheerOrTheCategorysOwnClip) {
    openDressup();
    int voices = 0;
    for (int round = 0; round < 8; ++round) {
        for (int category : {kDressupHair, kDressupDress, kDressupNecless, kDressupShoes}) {
            const size_t played = playedEffects().size();
            // The item alternates 1, 2, 1, 2 over the rounds, so each choice replaces the worn
            // item. Repeating the same item would take it off and bring no voice.
            choose(category, 1 + round % 2);
            for (const std::string& file : effectsSince(played)) {
                if (isSparkleSound(file) || file == "Tap Button.mp3") continue;
                EXPECT_EQ(kChoiceVoices.count(file), 1u) << file;
                ++voices;
            }
        }
    }
    // Keeps the test from passing without having checked a single voice.
    EXPECT_GT(voices, 0);
}

TEST_F(DressupItemsTest, ChoosingInAllSixCategoriesStartsTheDonePulseOnce) {
    openDressup();
    for (int category = 1; category <= 5; ++category) choose(category, 1);
    EXPECT_EQ(view->doneButton->getNumberOfRunningActions(), 0u);
    // The sixth choice is tapped by hand because choose() would wait 1.8 s and run past the start
    // of the pulse.
    tapTool(kDressupEyering);
    advance(0.1);
    tapThumb(kDressupEyering, 1);
    EXPECT_EQ(view->categoryUsed[1], 2);
    EXPECT_EQ(view->doneButton->getNumberOfRunningActions(), 1u);
    // A second of rest, then up to 1.1 times the button's scale.
    advance(1.0);
    EXPECT_NEAR(view->doneButton->getScaleY(), 1.0f, 0.02f);
    advance(0.2);
    EXPECT_NEAR(view->doneButton->getScaleX(), 1.1f, 0.02f);
    EXPECT_NEAR(view->doneButton->getScaleY(), 0.88f, 0.02f);
    // 1.0 + 0.2 + 0.6 makes the same 1.8 s that choose() waits, so the next tap is heard.
    advance(0.6);
    // Taking items off and choosing again neither stops nor restarts it.
    choose(kDressupEyering, 1);
    choose(kDressupEyering, 2);
    EXPECT_EQ(view->doneButton->getNumberOfRunningActions(), 1u);
}

TEST_F(DressupItemsTest, RestoredItemsAloneNeverStartTheDonePulse) {
    // All six slots are filled, yet only choices made during this visit count towards the pulse.
    SetHair = setDress = setpurse = SetNecless = setShoes = SetEyering = 1;
    openDressup();
    EXPECT_EQ(view->doneButton->getNumberOfRunningActions(), 0u);
    choose(kDressupHair, 2);
    EXPECT_EQ(view->doneButton->getNumberOfRunningActions(), 0u);
}

TEST_F(DressupItemsTest, TheDoneButtonFinishesEvenWithNothingChosen) {
    openDressup();
    const size_t played = playedEffects().size();
    tapDone();
    const std::vector<std::string> after = effectsSince(played);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], "Other button.mp3");
    EXPECT_TRUE(after[1] == "I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3" ||
                after[1] ==
                    "I AM LOOKING SO BEAUTIFUL AND GORGEOUS THANK YOU SO MUCH FOR THE HELP .mp3")
        << after[1];
    EXPECT_NE(view->voiceSoundId, 0u);
    EXPECT_TRUE(collapsed(view->doneButton));
    EXPECT_FALSE(view->menuButton->isVisible());
    EXPECT_FLOAT_EQ(view->homeButton->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(view->homeButton->getScaleY(), 0.8f);
    EXPECT_EQ(view->homeButton->getNumberOfRunningActions(), 1u);
    // The particle sound was not among the two effects heard at the tap; it follows within this
    // wait.
    advance(0.55);
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
    // The done button is folded away: a tap where it was does nothing more.
    tapDone();
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
}

TEST_F(DressupItemsTest, TheFinishStopsOnlyAVoiceStillHeld) {
    openDressup();
    tapThumb(kDressupHair, 1);
    advance(0.6);
    // Saved before the finish, which puts its own voice into voiceSoundId.
    const unsigned heldVoice = view->voiceSoundId;
    ASSERT_NE(heldVoice, 0u);
    const size_t since = mark();
    tapDone();
    EXPECT_TRUE(logged("effect " + std::to_string(heldVoice) + " stop", since));
}

TEST_F(DressupItemsTest, TheHomeButtonLeadsToTheLevelScreenOnce) {
    openDressup();
    tapDone();
    advance(0.6);
    const size_t since = mark();
    tapHome();
    EXPECT_EQ(view->homeButton->getOpacity(), 254);
    advance(0.2);
    tapHome();
    advance(0.4);
    EXPECT_EQ(sceneChangesLogged(since), 1);
    // One for the done button and one for the first home tap; the second home tap is silent.
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2);
    // Lets the fade run out, so that the level screen is the running scene.
    advance(1.1);
    EXPECT_NE(layerAs<LevelScreen>(), nullptr);
}

}  // namespace
