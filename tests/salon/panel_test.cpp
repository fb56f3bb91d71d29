// The tool panel: pages, default selections, taps on icons and bottles, and
// how a drag reaches the selected tool with its voice and work sound.

#include "engine/events/event_dispatcher.h"
#include "engine/particles/particle_system.h"
#include "support/salon_scene_fixture.h"

namespace {

using engine::Vec2;

// Both points are also tapped while their arrow may be hidden, so they must stay inside the
// arrow's own area.
constexpr Vec2 kNextArrow{718, 80};
constexpr Vec2 kPreviousArrow{50, 80};

class PanelTest : public SalonSceneTest {
protected:
    // The wait runs the salon's clock too: four page turns to page 5 cost 1.6 s, which counts
    // towards the 3.5 s after which voices and work sounds start.
    void tapAt(Vec2 p) {
        tap(p.x, p.y);
        advance(0.4);  // the arrow's pulse and the icon's lift are over
    }
    // Reads panelPage afresh after each tap, and each turn also selects the new page's default
    // tool and removes bubbles. The page must lie in 1 to 6: past the last page the arrow no
    // longer answers and the loop would not end.
    void toPage(int page) {
        while (salon->panelPage < page) tapAt(kNextArrow);
        while (salon->panelPage > page) tapAt(kPreviousArrow);
    }
    bool shown(int tool) const { return salon->toolIcon[tool]->isVisible(); }
    // A stroke drag across the hair, left of the shampoo's x limit.
    void strokeHair() { drag(260, 760, 480, 420, 0.6); }
};

// Walks the pages up from 1 to 6 and back down to 1, holding the salon against the same table row
// each time. A page must therefore come up with the same default tool whichever arrow led to it.
TEST_F(PanelTest, ArrowsPageThroughTheToolsAndSelectEachPagesDefault) {
    openSalon();
    struct Page {
        int page;
        // A 0 fills the places of a page without tool icons, since tools are numbered from 1; in
        // the same way a firstBottle of 0 marks a page without bottles.
        int shownTools[3];
        int firstBottle;
        int selected;
        engine::Color3B dye;
    };
    const Page pages[] = {
        {1, {kShampoo, kTowel, kShower}, 0, kShampoo, {}},
        {2, {kHairOil, kComb, kDryer}, 0, kDryer, {}},
        {3, {kScissor, kTrimmer, kRazor}, 0, kScissor, {}},
        {4, {kStraightener, kCurler, kSoftCurler}, 0, kCurler, {}},
        {5, {0, 0, 0}, 1, kColourTool, {135, 206, 250}},
        {6, {0, 0, 0}, 7, kColourTool, {255, 0, 0}},
    };
    auto check = [&](const Page& p) {
        SCOPED_TRACE(p.page);
        EXPECT_EQ(salon->panelPage, p.page);
        EXPECT_EQ(selectedTool(), p.selected);
        int shownIcons = 0;
        for (int i = 1; i <= kToolCount; ++i) shownIcons += shown(i) ? 1 : 0;
        // The count catches icons left over from another page, which the loop over p.shownTools
        // below would not notice.
        EXPECT_EQ(shownIcons, p.firstBottle ? 0 : 3);
        for (int tool : p.shownTools) {
            if (tool) {
                EXPECT_TRUE(shown(tool)) << tool;
            }
        }
        for (int j = 1; j <= kBottleCount; ++j) {
            // With firstBottle 7 this is true for bottles 7 to 12; with 0 it is false for every
            // bottle, so a tool page must show none.
            const bool onPage = p.firstBottle && j >= p.firstBottle && j < p.firstBottle + 6;
            EXPECT_EQ(salon->bottlePart2[j]->isVisible(), onPage);
            EXPECT_EQ(salon->bottlePart1[j]->isVisible(), onPage);
        }
        if (p.firstBottle) {
            // The dye is compared on the bottle pages alone, because the rows of the tool pages
            // carry just an empty placeholder for it.
            EXPECT_EQ(salon->selectedColor, (std::array<int, 3>{p.dye.r, p.dye.g, p.dye.b}));
        }
        EXPECT_EQ(salon->previousPageArrow->isVisible(), p.page > 1);
        EXPECT_EQ(salon->nextPageArrow->isVisible(), p.page < 6);
    };
    check(pages[0]);
    for (int page = 2; page <= 6; ++page) {
        tapAt(kNextArrow);
        check(pages[page - 1]);
    }
    tapAt(kNextArrow);  // hidden on the last page
    check(pages[5]);
    for (int page = 5; page >= 1; --page) {
        tapAt(kPreviousArrow);
        check(pages[page - 1]);
    }
    // Paging back to page 1 gives the shampoo the (0.5, 0.3) anchor that a selected icon wobbles
    // on, the same one the towel gets when it is tapped.
    EXPECT_EQ(salon->toolIcon[kShampoo]->getAnchorPoint(), Vec2(0.5f, 0.3f));
}

// The second tap lands 0.1 s into the pulse and leaves the page at 2. After a further 0.4 s the
// arrow answers again and the third tap leads to page 3.
TEST_F(PanelTest, AnArrowTappedAgainDuringItsPulseIsIgnored) {
    openSalon();
    tap(kNextArrow.x, kNextArrow.y);
    advance(0.1);
    tap(kNextArrow.x, kNextArrow.y);
    EXPECT_EQ(salon->panelPage, 2);
    advance(0.4);
    tap(kNextArrow.x, kNextArrow.y);
    EXPECT_EQ(salon->panelPage, 3);
}

// Selection passes from the shampoo, page 1's default, to the towel. The towel loses its shadow
// and is lifted one unit, from y 100 to 101, while the shampoo gets its shadow back and stands at
// (123, 150) again.
TEST_F(PanelTest, ATappedToolIsSelectedAndLosesItsShadow) {
    openSalon();
    EXPECT_FALSE(salon->toolShadow[kShampoo]->isVisible());
    EXPECT_TRUE(salon->toolShadow[kTowel]->isVisible());
    tapAt({380, 100});
    EXPECT_EQ(selectedTool(), kTowel);
    EXPECT_FALSE(salon->toolShadow[kTowel]->isVisible());
    EXPECT_TRUE(salon->toolShadow[kShampoo]->isVisible());
    EXPECT_EQ(salon->toolIcon[kShampoo]->getPosition(), Vec2(123, 150));
    EXPECT_EQ(salon->toolIcon[kTowel]->getPosition(), Vec2(380, 101));
    EXPECT_EQ(salon->toolIcon[kTowel]->getAnchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_EQ(salon->toolShadow[kShower]->getPosition(), Vec2(590, 50));
    EXPECT_EQ(timesPlayed("HV_tap button.mp3"), 1);
    EXPECT_TRUE(salon->loopSoundArmed);

    // The wobbling icon takes no second tap.
    tapAt({380, 100});
    EXPECT_EQ(timesPlayed("HV_tap button.mp3"), 1);
}

// The shower does not share the (0.5, 0.3) anchor of the other selected icons. Code that treats
// all icons alike when lifting them would break its position and its anchor here.
TEST_F(PanelTest, TheShowerIconRisesHigherAndKeepsItsHandleAnchor) {
    openSalon();
    tapAt({600, 200});
    EXPECT_EQ(selectedTool(), kShower);
    EXPECT_EQ(salon->toolIcon[kShower]->getPosition(), Vec2(600, 278));
    EXPECT_EQ(salon->toolIcon[kShower]->getAnchorPoint(), Vec2(0.7f, 0.85f));
}

// A tapped bottle stays at y 150, unlike one selected by an arrow, which is lifted to 151. Both of
// its parts must keep the same position, or the bottle would come apart as it wobbles.
TEST_F(PanelTest, ATappedBottleWobblesInPlaceAndGivesItsDye) {
    openSalon();
    toPage(5);
    tapAt({340, 150});
    EXPECT_EQ(selectedTool(), kColourTool);
    EXPECT_EQ(salon->selectedColor, (std::array<int, 3>{138, 243, 26}));
    EXPECT_EQ(salon->bottlePart2[3]->getPosition(), Vec2(340, 150));
    EXPECT_EQ(salon->bottlePart1[3]->getPosition(), Vec2(340, 150));
    EXPECT_EQ(salon->bottlePart1[3]->getAnchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_FALSE(salon->bottleShadow[3]->isVisible());
    EXPECT_TRUE(salon->bottleShadow[1]->isVisible());
    // Bottle 1 was the page's default, so it had the wobble anchor until this tap; losing the
    // selection puts it back on its centre.
    EXPECT_EQ(salon->bottlePart2[1]->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(PanelTest, APageChangeRemovesBubblesAndDropsAToolChangeKeepsThem) {
    openSalon();
    strokeHair();
    advance(0.1);
    const size_t bubbles = salon->bubbleBatch->getChildrenCount();
    // Without at least one bubble here, the zero expected after the page change would prove
    // nothing.
    ASSERT_GT(bubbles, 0u);
    tapAt({380, 100});
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), bubbles);
    tapAt(kNextArrow);
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);
    // Tags count up from 5000, one for each bubble, and removal does not rewind them: after 8
    // bubbles the next tag is 5008 though the batch is empty. A bubble made or removed unnoticed
    // before the count would break this sum.
    EXPECT_EQ(salon->nextBubbleTag, 5000 + static_cast<int>(bubbles));
}

// The point (305, 655) is about 7.1 units from where the finger landed and starts nothing; (300,
// 660) is exactly 10 away and starts the stroke.
TEST_F(PanelTest, ATapAppliesNoStrokeAndTenUnitsOfTravelMakeOne) {
    openSalon();
    const Vec2 parked = salon->shampooHand->getPosition();
    down(300, 650);
    move(305, 655);
    EXPECT_FALSE(salon->toolInUse);
    EXPECT_EQ(salon->shampooHand->getPosition(), parked);
    move(300, 660);
    EXPECT_TRUE(salon->toolInUse);
    // The hand is placed 50 units above the finger: 660 + 50 = 710.
    EXPECT_EQ(salon->shampooHand->getPosition(), Vec2(300, 710));
    EXPECT_FALSE(salon->menuButton->isVisible());
    EXPECT_FALSE(salon->hintAllowed);
    up(300, 660);
    EXPECT_FALSE(salon->toolInUse);
    EXPECT_TRUE(salon->menuButton->isVisible());
    // Lifting the finger takes the hand back to the very point it had before the stroke.
    EXPECT_EQ(salon->shampooHand->getPosition(), parked);
}

// The finger lifts on the towel icon, where a tap would select the towel. Since the touch had
// become a stroke, the shampoo stays selected and no tap sound is heard.
TEST_F(PanelTest, AStrokeNeverEndsAsATapOnThePanel) {
    openSalon();
    drag(300, 700, 380, 100, 0.5);
    advance(0.4);
    EXPECT_EQ(selectedTool(), kShampoo);
    EXPECT_EQ(timesPlayed("HV_tap button.mp3"), 0);
}

// The icon gives way to the shower head while the stroke lasts. The head sits right on the finger,
// without the 50 units by which the shampoo hand is raised.
TEST_F(PanelTest, TheShowerIconHidesWhileTheShowerIsDragged) {
    openSalon();
    tapAt({600, 200});
    down(300, 700);
    move(300, 650);
    EXPECT_FALSE(salon->toolIcon[kShower]->isVisible());
    EXPECT_EQ(salon->showerHead->getPosition(), Vec2(300, 650));
    EXPECT_TRUE(logged("log dev: aaaaaaaaaaaa 1"));
    up(300, 650);
    EXPECT_TRUE(salon->toolIcon[kShower]->isVisible());
}

// A tool's voice needs two things: the voices must be on, and that voice must not have been heard
// in this visit. The first stroke comes too early, the second speaks and the third stays silent.
TEST_F(PanelTest, VoicesWaitThreeAndAHalfSecondsThenSpeakOncePerVisit) {
    openSalon();
    strokeHair();
    EXPECT_EQ(timesPlayed("NICE SHAMPOO.mp3"), 0);
    advance(3.5);
    strokeHair();
    strokeHair();
    EXPECT_EQ(timesPlayed("NICE SHAMPOO.mp3"), 1);

    // The hair oil and the scissor share one voice.
    toPage(2);
    // Page 2 opens on the dryer, so the hair oil has to be tapped before it can use up the shared
    // voice.
    tapAt({370, 155});
    ASSERT_EQ(selectedTool(), kHairOil);
    strokeHair();
    EXPECT_EQ(timesPlayed("this will grow my hair.mp3"), 1);
    toPage(3);
    ASSERT_EQ(selectedTool(), kScissor);
    strokeHair();
    EXPECT_EQ(timesPlayed("THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3"), 0);
    // The work sound shows that the scissor did cut, so its missing voice is not just a stroke
    // that had no effect.
    EXPECT_EQ(timesPlayed("HV_scissor cut.mp3"), 1);

    // The soft curler never speaks.
    toPage(4);
    tapAt({590, 135});
    ASSERT_EQ(selectedTool(), kSoftCurler);
    // Counted after the tap on the curler, so the tap's own sound stays out of the list.
    const size_t before = playedEffects().size();
    strokeHair();
    std::vector<std::string> played;
    for (size_t i = before; i < playedEffects().size(); ++i) {
        // The girl's giggle comes from her moods, not from the tool.
        if (playedEffects()[i].file != "GIRL EXPRESSION.mp3") {
            played.push_back(playedEffects()[i].file);
        }
    }
    // Comparing the whole list rules out a voice of any name, and also a second start of the work
    // sound within one stroke.
    EXPECT_EQ(played, std::vector<std::string>{"HV_hair design machine sound.mp3"});
}

// The band's lower edge lies between y 360 and 370 and its upper edge between 900 and 950. The
// first move is already 20 units long, so the silence up to 360 comes from the band and not from a
// touch that is still a tap.
TEST_F(PanelTest, TheRubSoundPlaysOnlyInsideItsBand) {
    openSalon();
    advance(3.5);
    const std::string rub = "HV_shampoo rub.mp3";
    down(300, 300);
    move(300, 320);
    move(300, 360);
    EXPECT_EQ(timesPlayed(rub), 0);
    move(300, 370);
    EXPECT_TRUE(isPlaying(rub));
    move(300, 900);
    EXPECT_TRUE(isPlaying(rub));
    move(300, 950);
    EXPECT_FALSE(isPlaying(rub));
    move(300, 800);
    EXPECT_TRUE(isPlaying(rub));
    // Leaving the band stops the loop and coming back starts a new one within the same touch,
    // which makes two plays.
    EXPECT_EQ(timesPlayed(rub), 2);
    up(300, 800);
    EXPECT_FALSE(isPlaying(rub));
}

// The cancel goes straight to the dispatcher, with no touch end after it. It alone must stop the
// loop, open the eyes, show the buttons, park the hand and arm the work sound for the next stroke.
TEST_F(PanelTest, ACancelledTouchEndsLikeATouchEnd) {
    openSalon();
    advance(3.5);
    down(300, 700);
    move(300, 650);
    move(300, 600);
    ASSERT_TRUE(isPlaying("HV_shampoo rub.mp3"));
    ASSERT_EQ(pictureOf(salon->eyelidSprite), "HV_Character_EyeAnimation1.png");
    engine::Director::getInstance()->getEventDispatcher()->touchCancelled(0, {300, 600});
    step(3);
    EXPECT_FALSE(isPlaying("HV_shampoo rub.mp3"));
    EXPECT_EQ(pictureOf(salon->eyelidSprite), "HV_Character_EyeAnimation2.png");
    EXPECT_TRUE(salon->eyelashSprite->isVisible());
    EXPECT_TRUE(salon->menuButton->isVisible());
    EXPECT_FALSE(salon->toolInUse);
    EXPECT_TRUE(salon->loopSoundArmed);
    EXPECT_EQ(salon->shampooHand->getPosition(), Vec2(645564, 564564));
}

// The finger rests on the towel icon and has not moved, so lifting it would select the towel. A
// cancel must not count as that lift.
TEST_F(PanelTest, ACancelledTapSelectsNothing) {
    openSalon();
    down(380, 100);
    engine::Director::getInstance()->getEventDispatcher()->touchCancelled(0, {380, 100});
    advance(0.4);
    EXPECT_EQ(selectedTool(), kShampoo);
}

// The dryer needs no ten units of travel: a finger that rests on the hair is enough to start the
// air, the flutter and the moving lips. The touch end must undo all of it, down to the normal
// pictures of the face.
TEST_F(PanelTest, HoldingTheDryerBlowsUntilTheTouchEnds) {
    openSalon();
    toPage(2);
    ASSERT_EQ(selectedTool(), kDryer);
    down(400, 600);
    step(4);
    EXPECT_TRUE(isPlaying("HV_blower.mp3"));
    EXPECT_GT(salon->FrontHair[0]->getNumberOfRunningActions(), 0u);
    EXPECT_GT(salon->lipsSprite->getNumberOfRunningActions(), 0u);
    up(400, 600);
    EXPECT_FALSE(isPlaying("HV_blower.mp3"));
    EXPECT_EQ(salon->FrontHair[0]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pictureOf(salon->lipsSprite), "HV_Lips_Normal.png");
    EXPECT_EQ(pictureOf(salon->eyebrowSprite), "HV_Eyebrow_Normal.png");
    EXPECT_EQ(pictureOf(salon->eyelashSprite), "salon_eyeani_1.png");
    EXPECT_TRUE(salon->loopSoundArmed);
}

// A second finger on the hair takes the stroke over: the first one's moves
// no longer turn the air towards it, and its lift or cancel neither stops the
// blowing nor brings back the buttons. The stroke ends with the second
// finger, and the first, if still down, strokes nothing after that.
TEST_F(PanelTest, TheLastFingerDownDrivesTheStrokeUntilItEnds) {
    const Vec2 parkedAir{4545, 564564};
    auto air = [&] { return salon->dryerParticle->getPosition(); };
    auto blowing = [&] {
        // Asks for the sound and the flutter together. EXPECT_FALSE(blowing()) is therefore met as
        // soon as one of them has stopped.
        return isPlaying("HV_blower.mp3") && salon->FrontHair[0]->getNumberOfRunningActions() > 0;
    };
    // Each round lets the first finger do something different while the second one strokes; play
    // is a member function that takes a position and a finger number.
    for (const FingerEvent& first : kFingerMovesOrEnds) {
        SCOPED_TRACE(first.name);
        openSalon();
        toPage(2);
        // Together with the 0.4 s of the page turn this is past the 3.5 s mark, so the blower can
        // be heard from the first move.
        advance(3.6);  // the work sound is armed
        ASSERT_EQ(selectedTool(), kDryer);
        down(300, 700);
        move(300, 680);
        step();
        down(450, 650, 1);
        move(450, 630, 1);
        step(4);
        ASSERT_EQ(air(), Vec2(450, 630));
        ASSERT_TRUE(blowing());
        // A takeover that started a second flutter without ending the first finger's would count 2
        // here.
        EXPECT_EQ(salon->FrontHair[0]->getNumberOfRunningActions(), 1u) << "one flutter a strand";

        (this->*first.play)(300, 600, 0);
        // The first finger acted at (300, 600), so air that still followed it would have left
        // (450, 630) by now.
        step();
        EXPECT_EQ(air(), Vec2(450, 630));
        EXPECT_TRUE(blowing());
        EXPECT_TRUE(salon->toolInUse);
        EXPECT_FALSE(salon->menuButton->isVisible());
        EXPECT_FALSE(salon->nextButton->isVisible());

        move(450, 600, 1);
        EXPECT_EQ(air(), Vec2(450, 600));
        up(450, 600, 1);
        EXPECT_FALSE(blowing());
        EXPECT_FALSE(salon->toolInUse);
        EXPECT_TRUE(salon->menuButton->isVisible());
        EXPECT_EQ(air(), parkedAir);

        // Sent in every round, even when the first finger has already gone. It must not start a
        // new stroke, although it has moved far more than ten units since it landed.
        move(300, 560);  // the first finger, if still down
        step();
        EXPECT_FALSE(salon->toolInUse);
        EXPECT_TRUE(salon->menuButton->isVisible());
        EXPECT_EQ(air(), parkedAir);
        up(300, 560);
        EXPECT_EQ(air(), parkedAir);
        // Each round needs a fresh salon, so this one is taken down before openSalon runs again.
        shutdown();
    }
}

// A stroke still held when the salon leaves (the back key, or the half
// second after a menu or next tap, in which another finger can start one)
// is finished as the salon goes: the shower head and its water, the dryer's
// air and the strands' flutter would otherwise go on over the round fade
// with no finger left to lift them. No touch has ended, so none is logged.
TEST_F(PanelTest, AStrokeHeldWhenTheSalonLeavesIsFinishedAsItGoes) {
    // With the back key the stroke is held as the salon is told to leave; in the menu case it
    // begins after the tap, while the scene change is already waiting.
    struct Case {
        const char* what;
        int page;
        Vec2 toolTap;  // {0, 0}: the page's own tool
        bool backKey;
    };
    const Case cases[] = {
        {"shower, back key", 1, {600, 200}, true},
        {"dryer, back key", 2, {0, 0}, true},
        {"dryer, after a menu tap", 2, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openSalon();
        toPage(c.page);
        if (c.toolTap != Vec2(0, 0)) tapAt(c.toolTap);
        advance(3.6);
        // The menu must be tapped before the stroke, because a stroke hides the button. tapAt uses
        // 0.4 s of the half second before the change, which leaves about 0.1 s for the finger to
        // land and start stroking.
        if (!c.backKey) tapAt({70, 950});
        down(300, 700);
        move(300, 680);
        move(320, 660);
        step();
        ASSERT_TRUE(salon->toolInUse);
        const size_t since = mark();
        if (c.backKey) {
            keyBack();
        } else {
            advance(0.5);
        }
        step();
        ASSERT_NE(transition(), nullptr);
        EXPECT_FALSE(salon->toolInUse);
        EXPECT_EQ(salon->showerParticle->getPosition(), Vec2(545, 5645464));
        EXPECT_EQ(salon->dryerParticle->getPosition(), Vec2(4545, 564564));
        EXPECT_EQ(salon->FrontHair[0]->getNumberOfRunningActions(), 0u);
        // The icon has to come back just in the shower case; on page 2 it is not on show anyway,
        // so that case passes whatever its state.
        EXPECT_TRUE(salon->toolIcon[kShower]->isVisible() || c.page != 1);
        EXPECT_FALSE(logged("touch ended", since));
        shutdown();
    }
}

// The work sound is armed again 3.5 s after the salon opens, whatever is
// playing then: a stroke that spans that moment must not start a second loop
// beside the first and lose the first one's id.
TEST_F(PanelTest, AStrokeSpanningTheSoundsArmingLeavesNoWorkSoundPlaying) {
    struct Case {
        int page;
        const char* workSound;
    };
    const Case cases[] = {{1, "HV_shampoo rub.mp3"}, {2, "HV_blower.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workSound);
        openSalon();
        toPage(c.page);
        advance(2.0);
        drag(300, 700, 420, 600, 2.0);  // from about 2 s to 4 s after the opening
        // Goes through every loop that was started, by its own id. Looking at the last one alone
        // would miss an earlier loop whose id had been lost and which plays on.
        for (const engine::RecordingAudio::Played& effect : playedEffects()) {
            if (effect.loop) {
                EXPECT_FALSE(audio().isEffectPlaying(effect.id)) << effect.file;
            }
        }
        // Makes sure a loop was started at all; otherwise the check above would pass on silence.
        EXPECT_GE(timesPlayed(c.workSound), 1);
        shutdown();
    }
}

// Front strand 0 goes from 180 to 181 and back strand 0 from 180 to 179, so the two layers swing
// in opposite directions. A strand at 180.5 is left alone: the swing applies to 180 itself, not to
// angles near it.
TEST_F(PanelTest, APanelTapSwingsShoweredStrandsByOneDegree) {
    openSalon();
    salon->FrontHair[0]->setRotation(180);
    salon->FrontHair[1]->setRotation(180.5f);
    salon->BackHair[0]->setRotation(180);
    tapAt({380, 100});
    advance(5);
    EXPECT_FLOAT_EQ(salon->FrontHair[0]->getRotation(), 181);
    EXPECT_FLOAT_EQ(salon->FrontHair[1]->getRotation(), 180.5f);
    EXPECT_FLOAT_EQ(salon->BackHair[0]->getRotation(), 179);
}

TEST_F(PanelTest, WhileTheLanguageOverlayIsOpenNoStrokeOrTapTakesEffect) {
    openSalon();
    advance(3.5);
    // The flag is global and outlives the salon, so the destructor clears it however the test
    // ends. Left set, it would block the panel in the tests that run afterwards.
    struct OverlayOpen {
        OverlayOpen() { isMultiLanguagePopupOpen = true; }
        ~OverlayOpen() { isMultiLanguagePopupOpen = false; }
    } overlay;
    strokeHair();
    EXPECT_FALSE(salon->toolInUse);
    // The tag still stands at its first value, so no bubble was made, not even one that has since
    // gone.
    EXPECT_EQ(salon->nextBubbleTag, 5000);
    EXPECT_FALSE(salon->loopSoundArmed);  // the touch end stopped after the sound
    tapAt({380, 100});
    EXPECT_EQ(selectedTool(), kShampoo);
    EXPECT_TRUE(salon->menuButton->isVisible());
}

// One touch does two things here: it blows while it is held, and since it did not travel it still
// counts as a tap when it lifts, turning page 2 back to page 1.
TEST_F(PanelTest, TheDryerBlowsFromATouchAnywhereEvenOnAnArrow) {
    openSalon();
    toPage(2);
    down(kPreviousArrow.x, kPreviousArrow.y);
    step(2);
    EXPECT_TRUE(isPlaying("HV_blower.mp3"));
    up(kPreviousArrow.x, kPreviousArrow.y);
    EXPECT_FALSE(isPlaying("HV_blower.mp3"));
    EXPECT_EQ(salon->panelPage, 1);  // the touch still ends as a tap on the arrow
}

// Idle overlays stand far outside the screen, so their position tells whether a tool is at work. A
// stroke must bring each one back to its exact parking point when it ends.
TEST_F(PanelTest, OverlaysWaitAtTheirParkingPointsUntilAToolWorks) {
    openSalon();
    struct Parked {
        const char* name;
        engine::Node* node;
        Vec2 at;
    };
    const Parked parked[] = {
        {"shampoo hand", salon->shampooHand, {645564, 564564}},
        {"towel", salon->towelSprite, {64445564, 5645464}},
        {"shower head", salon->showerHead, {4545, 564564}},
        {"shower water", salon->showerParticle, {545, 5645464}},
        {"dryer air", salon->dryerParticle, {4545, 564564}},
        {"hair oil sparkle", salon->magicParticle, {4545, 564564}},
    };
    auto checkParked = [&] {
        for (const Parked& p : parked) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(p.node->getPosition(), p.at);
        }
    };
    checkParked();
    // The collider waits at its first place until a stroke touch ends.
    EXPECT_EQ(salon->toolCollider->getPosition(), Vec2(650, 100));

    toPage(2);
    ASSERT_EQ(selectedTool(), kDryer);
    // Has to be read before the touch, because the stroke turns strand 1 as well.
    const float strandOneBefore = salon->FrontHair[1]->getRotation();
    down(300, 700);
    move(300, 650);
    // The air blows along strand 1 as it stood before this stroke turned it.
    EXPECT_EQ(salon->dryerParticle->getPosition(), Vec2(300, 650));
    EXPECT_FLOAT_EQ(salon->dryerParticle->getRotation(), strandOneBefore);
    // The stroke also sends the hint hand off the screen, at full opacity.
    EXPECT_EQ(salon->hintHand->getPosition(), Vec2(4545654, 564654));
    EXPECT_EQ(salon->hintHand->getOpacity(), 255);
    up(300, 650);
    checkParked();
    // This differs from the (650, 100) the collider is built at, which is why it is missing from
    // the table above.
    EXPECT_EQ(salon->toolCollider->getPosition(), Vec2(454564, 5454));
    EXPECT_FLOAT_EQ(salon->toolCollider->getScaleX(), 1);
}

// Bottle 1 is the default of page 5 and is lifted from 150 to 151. Bottle 2 is not selected and
// keeps its shadow, placed below its centre by the bottle's height over 3.08: a height of 154
// would put it at 150 - 50 = 100.
TEST_F(PanelTest, ABottleReachedByAnArrowIsLiftedAndWobbles) {
    openSalon();
    toPage(5);
    EXPECT_EQ(salon->bottlePart2[1]->getPosition(), Vec2(140, 151));
    EXPECT_EQ(salon->bottlePart1[1]->getPosition(), Vec2(140, 151));
    EXPECT_EQ(salon->bottlePart1[1]->getAnchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_FALSE(salon->bottleShadow[1]->isVisible());
    EXPECT_TRUE(salon->bottleShadow[2]->isVisible());
    EXPECT_FLOAT_EQ(salon->bottleShadow[2]->getScaleX(), 0.9f);
    const float height = salon->bottlePart2[2]->getContentSize().height;
    EXPECT_FLOAT_EQ(salon->bottleShadow[2]->getPositionY(), 150 - height / 3.08f);
}

// About 2.5 s after the towel tap the strand is still between 180 and 181. The tap at (10, 10)
// ends there, and three more seconds must not carry the strand any further.
TEST_F(PanelTest, ATouchEndStopsTheOneDegreeSwingWhereItIs) {
    openSalon();
    salon->FrontHair[0]->setRotation(180);
    tapAt({380, 100});
    advance(2.1);
    tap(10, 10);
    const float midway = salon->FrontHair[0]->getRotation();
    EXPECT_GT(midway, 180.2f);
    EXPECT_LT(midway, 180.8f);
    advance(3);
    EXPECT_FLOAT_EQ(salon->FrontHair[0]->getRotation(), midway);
}

// The second tap comes 0.2 s after the first, during the pulse, and the count of one button sound
// shows that it was not taken.
TEST_F(PanelTest, TheNextButtonTakesNoSecondTapWhileItPulses) {
    openSalon();
    tap(700.45f, 950);
    advance(0.2);
    tap(700.45f, 950);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
}

// The anchor at the top edge keeps y 1024 fixed while everything below moves up. The towel's
// centre is then drawn at 1024 - 924 * 0.9 = 192.4, and a tap there must be turned back into the
// unsquashed 100. The x stays 380, as only the height is scaled.
TEST_F(PanelTest, UnderTheBannerSquashTapsFindTheIconsWhereTheyAreDrawn) {
    openSalon();
    engine::Scene* scene = runningScene();
    scene->setAnchorPoint({0.5f, 1});
    scene->setScaleY(0.9f);
    // The towel's home (380, 100) is drawn 0.9 of the way down from the top.
    tapAt({380, 1024 - (1024 - 100) * 0.9f});
    EXPECT_EQ(selectedTool(), kTowel);
}

}  // namespace
