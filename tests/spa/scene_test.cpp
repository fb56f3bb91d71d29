// The spa scene's build, opening timers, buttons, back key and the look it
// clears.

#include <filesystem>

#include "engine/particles/particle_system.h"
#include "frame/HintAnimation.h"
#include "frame/LevelScreen.h"
#include "frame/ParticleSetup.h"
#include "styling/MakeupView.h"
#include "support/spa_scene_fixture.h"
#include "support/temporary_folder.h"

namespace {

class SpaScene : public SpaSceneTest {};

// The order of the Java calls is checked as well as their content. Each entry is the name, a space
// and the argument, so calls without an argument end in a space.
TEST_F(SpaScene, BuildingReportsTheScreenHidesThePromotionAndSwitchesInputOff) {
    openSpa();
    std::vector<std::string> calls;
    for (const auto& call : javaCalls()) calls.push_back(call.name + " " + call.argument);
    const std::vector<std::string> expected = {"sendScreen ZOLT_Spa_View", "mainScreenFalse ",
                                               "hideMore "};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(I5_Height, 44);
}

TEST_F(SpaScene, WhateverLookWasChosenItIsClearedOnceTheSpaIsBuilt) {
    // None of the eleven values is 0, so a single part left uncleared would show. They must be set
    // before openSpa, because building the scene is what clears them.
    setChosenLook({3, 2, 4, 5, 6, 7, 8, 9, 11, 10, 1});
    openSpa();
    EXPECT_EQ(chosenLook(), std::vector<int>(11, 0));
}

// openSpa sets btn_scaleY to 0.8 before the scene is built, and the buttons and the character are
// expected squeezed by that amount in height only. The background keeps its full height.
TEST_F(SpaScene, ButtonsBackgroundAndCelebrationLayersSitWhereTheSceneNeedsThem) {
    openSpa();
    struct Placed {
        const char* what;
        engine::Node* node;
        engine::Vec2 at;
        int z;
        float scaleY;
    };
    const Placed placed[] = {
        {"background", spa->background, {384, 512}, 0, 1.0f},
        {"next", spa->nextButton, {704, 975}, 50, 0.8f},
        {"menu", spa->menuButton, {68, 975}, 50, 0.8f},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.node->getPosition(), p.at);
        EXPECT_EQ(p.node->getLocalZOrder(), p.z);
        EXPECT_FLOAT_EQ(p.node->getScaleY(), p.scaleY);
        EXPECT_TRUE(p.node->isVisible());
        EXPECT_EQ(p.node->getOpacity(), 255);
    }
    EXPECT_EQ(pictureOf(spa->background), "SV_Ipad.png");
    EXPECT_EQ(spa->particleSetup->getLocalZOrder(), 100);
    EXPECT_EQ(spa->handHint->getLocalZOrder(), 27);
    EXPECT_EQ(pictureOf(spa->handHint->ringSprite), "Common_Indication_Hand.png");
    EXPECT_FLOAT_EQ(spa->characterLayer->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(spa->characterLayer->getScaleX(), 1.0f);
}

TEST_F(SpaScene, ToolEffectsAndCollidersWaitAtTheParkedPoint) {
    openSpa();
    struct Parked {
        const char* what;
        engine::Node* node;
        int z;
    };
    const Parked parked[] = {
        {"shower", spa->showerParticle, 30},   {"shower box", spa->showerCollider, 100},
        {"steam", spa->steamParticle, 30},     {"glow", spa->glowParticle, 29},
        {"shine", spa->shineParticle, 29},     {"brush box", spa->brushCollider, -100},
        {"pick box", spa->pickCollider, -100},
    };
    for (const Parked& p : parked) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.node->getPosition(), parkedPoint());
        EXPECT_EQ(p.node->getLocalZOrder(), p.z);
        EXPECT_EQ(p.node->getParent(), spa);
    }
    EXPECT_FLOAT_EQ(spa->showerCollider->getRotation(), -50);
    EXPECT_FLOAT_EQ(spa->brushCollider->getScaleX(), 2);
    EXPECT_FLOAT_EQ(spa->pickCollider->getScaleX(), 10);
    // The mist rides with the spray bottle, at its nozzle.
    EXPECT_EQ(spa->sprayParticle->getParent(), spa->toolInHand[kSpray]);
    // The mist is a child of the bottle, so this position is relative to the bottle and not to the
    // screen, unlike the parked points above.
    EXPECT_EQ(spa->sprayParticle->getPosition(), engine::Vec2(90, 170.5f));
    EXPECT_EQ(spa->sprayParticle->getLocalZOrder(), -1);
}

// The waits bracket both moments: no voice at 0.95 s and one at 1.05 s, then input still off at
// 2.60 s and on at 2.70 s.
TEST_F(SpaScene, TheOpeningVoiceStartsAtOneSecondAndInputReturnsAtTwoPointSixSeven) {
    openSpa();
    advance(0.95);
    EXPECT_EQ(timesPlayed("IT'S TIME FOR THE SPA .mp3"), 0);
    advance(0.1);
    EXPECT_EQ(timesPlayed("IT'S TIME FOR THE SPA .mp3"), 1);
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("IT'S TIME FOR THE SPA .mp3"));
    advance(1.55);
    EXPECT_FALSE(inputOn());
    advance(0.1);
    EXPECT_TRUE(inputOn());
}

// Input is switched on at 1.2 s and off again at 1.7 s from outside. The scene's own timer must
// still switch it on by 2.7 s, so it may not be dropped because input was found on earlier.
TEST_F(SpaScene, InputReturnsAtTwoPointSixSevenEvenWhenTheFadeSwitchedItOnBefore) {
    openSpa();
    advance(1.2);
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    advance(0.5);
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
    advance(1.0);
    EXPECT_TRUE(inputOn());
}

TEST_F(SpaScene, TheBackKeyWorksOnlyFromOneSecondOnAndLeadsToTheLevelScreen) {
    openSpa();
    // Input is still off this early, and a key would be lost for that reason alone. Switching it
    // on by hand leaves the missing listener as the only explanation.
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    advance(0.5);
    keyBack();
    step();
    EXPECT_EQ(transition(), nullptr) << "no keyboard listener yet";
    advance(0.6);
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Taken before the key so that logged only looks at lines written afterwards; an earlier
    // stop-all can't satisfy the check.
    const size_t since = mark();
    keyBack();
    step();
    EXPECT_TRUE(logged("effects stop-all", since));
    EXPECT_TRUE(transitionBrings<LevelScreen>());
    EXPECT_FLOAT_EQ(transition()->getDuration(), 1.0f);
}

TEST_F(SpaScene, KeysOtherThanBackAreIgnored) {
    // Waiting for the ready scene matters: with input on and the listener in place, only the key
    // itself can be the reason that nothing happens.
    openReadySpa();
    key(4);
    step();
    EXPECT_EQ(transition(), nullptr);
}

// The next tap leaves a scene change waiting for half a second. The back key starts its own change
// at once, so the waiting one must be removed or a second change would follow.
TEST_F(SpaScene, TheBackKeyCancelsThePendingChangeAndTheFinishCheck) {
    openReadySpa();
    tap(704, 975);
    ASSERT_EQ(spa->navigateTarget, 2);
    keyBack();
    step();
    EXPECT_FALSE(spa->isScheduled(Spa_View::kNavigateKey));
    EXPECT_FALSE(spa->isScheduled(Spa_View::kViewDoneKey));
    EXPECT_TRUE(transitionBrings<LevelScreen>());
    // 0.6 s is past the half second of the cancelled change but within the one-second fade to the
    // level screen, so the running transition can still be asked what it brings in.
    advance(0.6);
    EXPECT_FALSE(transitionBrings<MakeupView>()) << "the cancelled change never ran";
}

TEST_F(SpaScene, TheMenuButtonLeadsToTheLevelScreenHalfASecondLater) {
    openReadySpa();
    tap(68, 975);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1);
    EXPECT_EQ(spa->navigateTarget, 1);
    EXPECT_EQ(spa->menuButton->getOpacity(), 255) << "the menu button is not marked";
    // 0.4 s is before the change and the later 0.15 s makes 0.55 s, just after it. The click must
    // survive the first wait, because sounds are stopped at the change and not at the tap.
    advance(0.4);
    EXPECT_EQ(transition(), nullptr);
    EXPECT_TRUE(isPlaying("Other button.mp3")) << "sounds stop when the scene changes";
    const size_t since = mark();
    advance(0.15);
    EXPECT_TRUE(logged("effects stop-all", since));
    EXPECT_TRUE(transitionBrings<LevelScreen>());
}

TEST_F(SpaScene, TheNextButtonLeadsToTheMakeupSceneOnce) {
    openReadySpa();
    tap(704, 975);
    // Opacity 254 marks the button as used while looking the same to the eye. The menu button has
    // no such mark and stays at 255.
    EXPECT_EQ(spa->nextButton->getOpacity(), 254);
    EXPECT_EQ(spa->navigateTarget, 2);
    advance(0.55);
    EXPECT_TRUE(transitionBrings<MakeupView>());
}

// The second tap replaces the target but not the timer. Menu at 0 s and next at 0.2 s give no
// change at 0.45 s and one at 0.55 s; a restarted timer would wait until 0.7 s.
TEST_F(SpaScene, AMenuTapThenANextTapNavigatesOnceAtTheFirstTimeToTheLastChoice) {
    openReadySpa();
    tap(68, 975);
    advance(0.2);
    tap(704, 975);
    EXPECT_EQ(spa->navigateTarget, 2);
    advance(0.25);
    EXPECT_EQ(transition(), nullptr);
    advance(0.1);
    EXPECT_TRUE(transitionBrings<MakeupView>()) << "0.5 s after the menu tap";
    // Counts log lines that begin with the transition's name, since rfind with position 0 only
    // matches at the start. Two pending changes would give 2.
    int fades = 0;
    for (const std::string& line : logLinesWithoutTime())
        fades += line.rfind("transition TransitionRoundFade", 0) == 0;
    EXPECT_EQ(fades, 1);
}

TEST_F(SpaScene, ButtonPulsesLockTheirButtons) {
    openReadySpa();
    tap(68, 975);
    // The tap has scheduled a change half a second later. Without removing it the scene would
    // leave before the pulse could be followed to its end.
    spa->unschedule(Spa_View::kNavigateKey);  // stay in the scene
    advance(0.5);
    EXPECT_NEAR(spa->menuButton->getScaleY(), 0.9f, 0.01) << "pulse at its largest";
    // Cleared so that the next check can tell an ignored tap, which leaves 0, from an accepted
    // one, which sets 1.
    spa->navigateTarget = 0;
    // Brings the time since the tap to 3.9 s, just inside the pulse. The further 0.15 s makes 4.05
    // s, and the button answers again.
    advance(3.4);
    tap(68, 975);
    EXPECT_EQ(spa->navigateTarget, 0) << "still pulsing";
    advance(0.15);
    tap(68, 975);
    EXPECT_EQ(spa->navigateTarget, 1) << "idle again after 4 s";
    spa->unschedule(Spa_View::kNavigateKey);

    tap(704, 975);
    spa->unschedule(Spa_View::kNavigateKey);
    spa->navigateTarget = 0;
    // As long a wait as freed the menu button, so the pulse can't be the reason that the next
    // button stays silent.
    advance(4.1);
    tap(704, 975);
    EXPECT_EQ(spa->navigateTarget, 0) << "the next button answers once per visit";
}

TEST_F(SpaScene, HiddenButtonsDoNotAnswer) {
    openReadySpa();
    // Taps end with a put-down, which shows the buttons again; a tap is
    // needed that finds them hidden at its beginning.
    for (const engine::Vec2 button : {engine::Vec2{704, 975}, engine::Vec2{68, 975}}) {
        // Hidden anew for each button, because the lift that ends the first round brings both
        // back.
        spa->HideOnShare();
        down(button.x, button.y);
        // Checked before the lift, as the buttons act on the press. A target of 0 means nothing
        // was chosen.
        EXPECT_EQ(spa->navigateTarget, 0);
        up(button.x, button.y);
    }
}

TEST_F(SpaScene, NavigateWithoutAChoiceOnlyStopsTheSounds) {
    openReadySpa();
    const size_t since = mark();
    // Any value other than 1 for the menu and 2 for next will do. The sounds stop in either case,
    // but no scene change may start.
    spa->navigateTarget = 7;
    spa->navigate();
    EXPECT_TRUE(logged("effects stop-all", since));
    step();
    EXPECT_EQ(transition(), nullptr);
}

}  // namespace

namespace {

// A menu or next tap soon after the fade has ended starts the change while
// the opening's input switch is still pending; it must not switch input on
// in the middle of the round fade that takes the spa away.
TEST_F(SpaScene, LeavingEarlyKeepsInputOffThroughTheOutgoingFade) {
    // The press comes at 1.5 s and the fade starts at 2.0 s, so 2.67 s, when the opening would
    // switch input on, falls inside the one-second fade. The last checks run at 2.75 s.
    for (float buttonX : {68.0f, 704.0f}) {
        SCOPED_TRACE(buttonX);
        openSpa();
        advance(1.05);
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);  // fade over
        advance(0.45);
        tap(buttonX, 975);
        advance(0.55);
        // The input checks prove something only while a fade is running, so the test stops here if
        // none has started.
        ASSERT_NE(transition(), nullptr);
        EXPECT_FALSE(inputOn());
        advance(0.7);  // past 2.67 s after the spa's creation, fade still running
        EXPECT_NE(transition(), nullptr);
        EXPECT_FALSE(inputOn());
        // openSpa starts the engine each time, so the one from the first button is shut down
        // before the second round.
        shutdown();
    }
}

}  // namespace

namespace {

// Pictures, particle descriptions and sounds are loaded by name; with none of
// them found the scene still builds, takes touches and leaves.
TEST_F(SpaScene, WithoutItsAssetsTheSpaStillBuildsAndAnswers) {
    const std::string empty = makeTemporaryFolder("spa_no_assets");
    ASSERT_FALSE(empty.empty());
    // Must be set before openSpa, which starts the engine and builds the scene from its pictures.
    options().assetDir = empty;
    openSpa();
    // Shows that the folder really was used; otherwise the test could pass with the assets in
    // place.
    EXPECT_TRUE(logged("log engine: missing picture SV_Ipad.png"));
    advance(2.7);
    tap(400, 500);
    tap(704, 975);
    advance(0.6);
    EXPECT_TRUE(transitionBrings<MakeupView>());
    std::filesystem::remove_all(empty);
}

}  // namespace
