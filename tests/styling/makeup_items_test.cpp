// Putting items on and taking them off, the voices and the completion.

#include "engine/particles/particle_system.h"
#include "frame/ParticleSetup.h"
#include "support/makeup_scene_fixture.h"

namespace {

using ItemChoice = MakeupSceneTest;
using Voices = MakeupSceneTest;
using Completion = MakeupSceneTest;

// The slot is filled before the scene opens, so lips 4 arrives as a restored item that counts as
// already worn. The first tap on its thumbnail is therefore a removal, which plays the tap sound
// but adds nothing to the done count.
TEST_F(ItemChoice, ARestoredItemComesOffAtItsFirstTapAndGoesOnAtTheNext) {
    SetLips = 4;
    openMakeup();
    openCategory(kMakeupLips);
    EXPECT_EQ(pictureOf(makeup->lipsSprite), "Makeup_Lips4.png");
    const int taps = timesPlayed("Tap Button.mp3");
    chooseItem(kMakeupLips, 4);
    EXPECT_EQ(pictureOf(makeup->lipsSprite), "Makeup_defaultLips.png");
    EXPECT_EQ(SetLips, 0);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), taps + 1);
    EXPECT_FALSE(makeup->categoryDone[kMakeupLips]);
    EXPECT_EQ(makeup->doneCount, 0);
    chooseItem(kMakeupLips, 4);
    EXPECT_EQ(pictureOf(makeup->lipsSprite), "Makeup_Lips4.png");
    EXPECT_EQ(SetLips, 4);
    EXPECT_TRUE(makeup->categoryDone[kMakeupLips]);
    EXPECT_EQ(makeup->doneCount, 1);
}

// One apply and remove cycle per category, all in a single scene. Picture names are compared
// letter for letter, so the table has to repeat the spelling of the asset files.
TEST_F(ItemChoice, EveryCategoryWritesItsSlotAndShowsItsPicture) {
    struct Case {
        int category;
        int item;
        int* slot;
        engine::Sprite* MakeupView::*sprite;
        const char* picture;
        const char* removed;  // "" = hidden once taken off
    };
    const Case cases[] = {
        {1, 3, &SetHair, &MakeupView::hairSprite, "Makeup_Hair3.png", "Makeup_defulthair.png"},
        {2, 2, &SetEyeBall, &MakeupView::eyeBallSprite, "Makeup_EyeBall2.png",
         "Makeup_def_EyeBall.png"},
        {3, 4, &SetBlush, &MakeupView::blushSprite, "Makeup_Blush4.png", ""},
        {4, 5, &SetEyeLash, &MakeupView::eyeLashSprite, "Makeup_EyeLash5.png",
         "Makeup_def_Eyelesh.png"},
        {5, 1, &SetEyeShadow, &MakeupView::eyeShadowSprite, "Makeup_EyeShadow1.png", ""},
        {6, 3, &SetLips, &MakeupView::lipsSprite, "Makeup_Lips3.png", "Makeup_defaultLips.png"},
        {7, 2, &SetEyering, &MakeupView::earringsSprite, "Makeup_Earing2.png", ""},
        {8, 5, &SetNecless, &MakeupView::necklaceSprite, "Makeup_Necless5.png", ""},
    };
    openMakeup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        openCategory(c.category);
        tapThumb(c.category, c.item);
        EXPECT_EQ(*c.slot, c.item);
        EXPECT_EQ(pictureOf(makeup->*c.sprite), c.picture);
        EXPECT_TRUE((makeup->*c.sprite)->isVisible());
        // Passes the half-second input pause and the 0.7 s arrow lock set by a thumbnail tap;
        // inside the pause the second tap would be lost and the item would stay on.
        advance(0.8);
        chooseItem(c.category, c.item);
        EXPECT_EQ(*c.slot, 0);
        if (*c.removed) {
            EXPECT_EQ(pictureOf(makeup->*c.sprite), c.removed);
            EXPECT_TRUE((makeup->*c.sprite)->isVisible());
        } else {
            EXPECT_FALSE((makeup->*c.sprite)->isVisible());
        }
    }
}

// Removal stops the wobble where it stands instead of finishing it or turning the thumbnail
// upright.
TEST_F(ItemChoice, ASecondTapOnTheWobblingThumbnailRemovesItAndLeavesItTilted) {
    openMakeup();
    tapThumb(1, 2);
    engine::Sprite* thumb = makeup->thumbnail(1, 2);
    EXPECT_GT(thumb->getNumberOfRunningActions(), 0u);
    advance(0.7);
    const float tilt = thumb->getRotation();
    // Guards the comparisons below: with a tilt of zero they could not tell a stopped wobble from
    // a thumbnail put back upright.
    EXPECT_NE(tilt, 0.0f);
    tapThumb(1, 2);
    EXPECT_EQ(thumb->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(thumb->getRotation(), tilt);
    EXPECT_EQ(SetHair, 0);
    advance(2.0);
    EXPECT_FLOAT_EQ(thumb->getRotation(), tilt);
    EXPECT_EQ(pictureOf(makeup->hairSprite), "Makeup_defulthair.png");
}

// Going from item 1 to item 3 is an application, so a voice is heard, but hair is already done and
// the count stays at 1. Hair's own clip was spent on item 1, which leaves a cheering clip.
TEST_F(ItemChoice, AnotherThumbnailOfTheCategoryReplacesTheItemWithoutCountingAgain) {
    openMakeupAfterTheOpeningVoice();
    chooseItem(1, 1);
    advance(3.0);  // voice slot free again
    engine::Sprite* first = makeup->thumbnail(1, 1);
    const size_t before = playedEffectFiles().size();
    tapThumb(1, 3);
    step();
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_NE(first->getRotation(), 0.0f);
    EXPECT_GT(makeup->thumbnail(1, 3)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pictureOf(makeup->hairSprite), "Makeup_Hair3.png");
    EXPECT_EQ(SetHair, 3);
    EXPECT_EQ(makeup->doneCount, 1);
    const std::vector<std::string> voices = voicesOf(effectsSince(before));
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(isCheeringClip(voices[0])) << voices[0];
}

// Calls the action directly, without a touch. HairAction stores 6 in SetHair before it returns,
// while the sprite keeps the default picture until a frame has run, so code reading the sprite
// right after an action sees the old look.
TEST_F(ItemChoice, TheSlotIsWrittenAtOnceAndThePictureChangesOnTheNextFrame) {
    openMakeup();
    makeup->selectedItem[kLookHair] = 6;
    makeup->HairAction();
    EXPECT_EQ(SetHair, 6);
    EXPECT_EQ(pictureOf(makeup->hairSprite), "Makeup_defulthair.png");
    step();
    EXPECT_EQ(pictureOf(makeup->hairSprite), "Makeup_Hair6.png");
}

// The pictures sit on the squeezed character layer; the sparkle must come
// where the chosen item is drawn on the screen.
TEST_F(ItemChoice, TheSparkleComesOnTheNextFrameOnThePictureAsDrawn) {
    struct Case {
        int category;
        engine::Sprite* MakeupView::*picture;
    };
    const Case cases[] = {{kMakeupBlush, &MakeupView::blushSprite},
                          {kMakeupEyering, &MakeupView::earringsSprite},
                          {kMakeupNecless, &MakeupView::necklaceSprite}};
    openMakeup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        openCategory(c.category);
        const size_t systems = Particlemakeup->getChildrenCount();
        const int sparkles = timesPlayed("particle 1.mp3");
        tapThumb(c.category, 2);
        step();
        step();
        EXPECT_EQ(timesPlayed("particle 1.mp3"), sparkles + 1);
        // An assertion, since back() below would otherwise read an older sparkle or an empty list.
        ASSERT_EQ(Particlemakeup->getChildrenCount(), systems + 1);
        const engine::Node* sparkle = Particlemakeup->getChildren().back();
        // The sparkle lives on the celebration layer and the picture on the character layer, which
        // is scaled to 0.75 in height, so their own coordinates cannot be compared. Both are taken
        // to screen coordinates first.
        const engine::Vec2 drawnAt = Particlemakeup->convertToWorldSpace(sparkle->getPosition());
        EXPECT_LT(drawnAt.distance(onScreen(makeup->*c.picture)), 0.5f);
        advance(0.8);
    }
}

TEST_F(ItemChoice, ATapPausesTouchesAndKeysForHalfASecond) {
    openMakeup();
    advance(1.1);  // the back key is installed
    tapThumb(1, 1);
    EXPECT_FALSE(inputOn());
    keyBack();
    advance(0.45);
    EXPECT_EQ(transition(), nullptr);
    EXPECT_FALSE(inputOn());
    advance(0.1);
    EXPECT_TRUE(inputOn());
}

// The arrow lock outlasts the input pause. At 0.6 s touches work again, yet the tap on the arrow
// leaves the page at 0; at 0.75 s the lock is off and the same tap turns to page 1.
TEST_F(ItemChoice, ATapLocksTheSideArrowsForSevenTenths) {
    openMakeup();
    tapThumb(1, 1);
    EXPECT_TRUE(makeup->isSidePagingLocked);
    advance(0.6);
    tapNode(makeup->sideNextArrow);
    EXPECT_EQ(makeup->sidePage, 0);
    advance(0.15);
    EXPECT_FALSE(makeup->isSidePagingLocked);
    tapNode(makeup->sideNextArrow);
    EXPECT_EQ(makeup->sidePage, 1);
}

struct FirstVoiceCase {
    int category;
    const char* ownClip;  // null: only a cheering clip
};

// An own clip is spoken at a category's first application. Which cheering clip comes in the other
// cases is left open, so isCheeringClip is asked instead of comparing a name.
TEST_F(Voices, EachCategorySpeaksItsOwnClipFirstOrCheers) {
    const FirstVoiceCase cases[] = {
        {1, "GOOD HAIR STYLE .mp3"},     {2, nullptr},
        {3, "WOW BLUSHER .mp3"},         {4, nullptr},
        {5, "GOOD EYE SHADOW .mp3"},     {6, "GOOD LIP COLOR .mp3"},
        {7, "BEAUTIFUL EAR RINGS .mp3"}, {8, nullptr},
    };
    openMakeupAfterTheOpeningVoice();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        openCategory(c.category);
        // Three seconds outlast the hold that follows a first application: LevelDone comes at 1.0
        // s and can keep the voice for 1.65 s, which ends at 2.65 s.
        advance(3.0);  // whatever spoke before has freed the slot
        ASSERT_FALSE(makeup->isVoiceBusy);
        const size_t before = playedEffectFiles().size();
        tapThumb(c.category, 1);
        step();
        std::vector<std::string> voices = voicesOf(effectsSince(before));
        ASSERT_EQ(voices.size(), 1u);
        if (c.ownClip) {
            EXPECT_EQ(voices[0], c.ownClip);
        } else {
            EXPECT_TRUE(isCheeringClip(voices[0])) << voices[0];
        }
        // The second application cheers.
        advance(3.0);
        const size_t again = playedEffectFiles().size();
        tapThumb(c.category, 2);
        step();
        voices = voicesOf(effectsSince(again));
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_TRUE(isCheeringClip(voices[0])) << voices[0];
        advance(0.8);
    }
}

// A busy slot silences the own clip without using it up. Blush 1 is applied in silence; blush 2,
// applied once the slot is free, still speaks the blush clip instead of cheering.
TEST_F(Voices, AnOwnClipThatFoundTheSlotBusyIsSpokenAtTheNextFreeApplication) {
    openMakeupAfterTheOpeningVoice();
    openCategory(kMakeupBlush);
    makeup->isVoiceBusy = true;
    const size_t before = playedEffectFiles().size();
    chooseItem(kMakeupBlush, 1);
    EXPECT_TRUE(voicesOf(effectsSince(before)).empty());
    advance(3.0);
    ASSERT_FALSE(makeup->isVoiceBusy);
    chooseItem(kMakeupBlush, 2);
    EXPECT_EQ(timesPlayed("WOW BLUSHER .mp3"), 1);
}

// The opening voice starts at 1.0 s and holds the slot until 4.35 s, and both applications fall
// inside that time. The sparkle sound does not depend on the slot and plays once for each.
TEST_F(Voices, ApplicationsDuringTheOpeningVoiceAreSilent) {
    openMakeup();
    advance(1.1);  // the opening voice has started
    const size_t before = playedEffectFiles().size();
    chooseItem(1, 1);
    tapNode(makeup->toolIcon[2]);
    advance(1.0);
    chooseItem(2, 3);
    EXPECT_TRUE(voicesOf(effectsSince(before)).empty());
    EXPECT_EQ(timesPlayed("particle 1.mp3"), 2);
}

// LevelDone runs while the cheering clip still has the slot and must not extend the hold. Were it
// to take the slot at 1.0 s for 1.65 s, the flag would fall at 2.65 s; the checks at 1.9 s and
// 2.05 s pin it to 2.0 s.
TEST_F(Voices, ACheeringClipBeforeLevelDoneFreesTheSlotAfterTwoSeconds) {
    openMakeupAfterTheOpeningVoice();
    chooseItem(1, 1);  // hair's own clip
    advance(3.0);
    openCategory(kMakeupEyeBall);
    advance(3.0);
    ASSERT_FALSE(makeup->isVoiceBusy);
    tapThumb(kMakeupEyeBall, 1);  // cheering clip, then LevelDone at 1.0 s
    advance(1.9);
    EXPECT_TRUE(makeup->isVoiceBusy);
    advance(0.15);
    EXPECT_FALSE(makeup->isVoiceBusy);  // 2.0 s, not 2.65 s
}

// The counterpart with a free slot: LevelDone takes it at 1.0 s and holds it until 2.65 s. The
// checks fall at 1.05 s, 2.55 s and 2.70 s.
TEST_F(Voices, LevelDoneAfterAFreedSlotHoldsTheVoiceFor165Seconds) {
    openMakeup();
    advance(4.5);
    openCategory(kMakeupEyeBall);
    advance(3.0);
    // Raised just for the tap and lowered straight after, so the hold measured below belongs to
    // LevelDone and not to the application.
    makeup->isVoiceBusy = true;  // the application stays silent
    tapThumb(kMakeupEyeBall, 1);
    makeup->isVoiceBusy = false;
    advance(1.05);  // LevelDone has run
    EXPECT_TRUE(makeup->isVoiceBusy);
    advance(1.5);
    EXPECT_TRUE(makeup->isVoiceBusy);
    advance(0.15);
    EXPECT_FALSE(makeup->isVoiceBusy);
}

TEST_F(Completion, EightCategoriesCompleteTheSceneOnceEvenWhenTakenOffAgain) {
    openMakeup();
    for (int c = 1; c <= 7; ++c) {
        openCategory(c);
        chooseItem(c, 1);
    }
    openCategory(8);
    // LevelDone looks at the count when it runs, not when it was scheduled. One still pending from
    // category 7 would find eight done and speak early, which would spoil the timing measured from
    // the eighth tap.
    advance(1.5);  // every earlier LevelDone has run
    EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 0);
    tapThumb(8, 1);
    advance(0.95);
    EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 0);
    advance(0.1);
    EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);
    EXPECT_TRUE(makeup->nextButton->isVisible());
    EXPECT_EQ(timesPlayed("particle.mp3"), 0);
    advance(0.15);
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
    EXPECT_EQ(makeup->doneCount, 8);

    // Item 1 is what each category wears, so choosing it again takes it off. The slots fall to 0,
    // but doneCount does not go back.
    for (int c = 8; c >= 1; --c) {
        openCategory(c);
        chooseItem(c, 1);
    }
    advance(2.0);
    for (int* slot : {&SetHair, &SetEyeBall, &SetBlush, &SetEyeLash, &SetEyeShadow, &SetLips,
                      &SetEyering, &SetNecless}) {
        EXPECT_EQ(*slot, 0);
    }
    EXPECT_EQ(makeup->doneCount, 8);
    EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
}

// The first six actions get their LevelDone over with while six are done, which completes nothing.
// Then the earrings go on at 0 s and the necklace at 0.6 s. The earrings' LevelDone at 1.0 s
// already finds eight and speaks; at 2.05 s the necklace's own second is over too, with no second
// voice.
TEST_F(Completion, TwoFirstApplicationsWithinASecondShareOneLevelDone) {
    openMakeup();
    for (int c = 1; c <= 6; ++c) {
        makeup->currentCategory = c;
        makeup->selectedItem[makeupCategoryInfo(c).slot] = 1;
    }
    makeup->HairAction();
    makeup->EyeBallAction();
    makeup->BlushAction();
    makeup->EyeLashAction();
    makeup->EyeShadowAction();
    makeup->LipsAction();
    advance(1.5);
    makeup->selectedItem[kLookEyering] = 2;
    makeup->currentCategory = kMakeupEyering;
    makeup->EyeringAction();
    advance(0.6);
    makeup->selectedItem[kLookNecless] = 2;
    makeup->currentCategory = kMakeupNecless;
    makeup->NeclessAction();
    advance(0.45);  // the eyering's LevelDone sees all eight done
    EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);
    advance(1.0);
    EXPECT_EQ(timesPlayed("WOW I AM READY .mp3"), 1);
}

TEST_F(Completion, TheNextButtonPulsesAboveItsScaleUntilTheSceneIsLeft) {
    openMakeup();
    makeup->doneCount = 8;
    makeup->LevelDone();
    float widest = 0, tallest = 0, narrowest = 10;
    for (int frame = 0; frame < 130; ++frame) {
        step();
        widest = std::max(widest, makeup->nextButton->getScaleX());
        tallest = std::max(tallest, makeup->nextButton->getScaleY());
        narrowest = std::min(narrowest, makeup->nextButton->getScaleX());
    }
    // The pulse adds 0.1 to both scales, which rest at 1.0 and 0.8; multiplying by 1.1 would give
    // a height of 0.88 and not 0.9. The minimum of 1.0 shows that the button does not shrink below
    // its rest.
    EXPECT_NEAR(widest, 1.1f, 1e-4);
    EXPECT_NEAR(tallest, 0.9f, 1e-4);
    EXPECT_NEAR(narrowest, 1.0f, 1e-4);
    EXPECT_GT(makeup->nextButton->getNumberOfRunningActions(), 0u);
    // Pulsing, it still leads on once.
    EXPECT_EQ(makeup->nextButton->getOpacity(), 255);
    tapNode(makeup->nextButton);
    EXPECT_EQ(makeup->navigateTarget, 2);
}

}  // namespace
