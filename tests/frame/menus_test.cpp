// The title scene, its gear menu and share, the language overlay, the level
// scene's doors and the activities' entry.
#include <filesystem>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/java/java_bridge.h"
#include "engine/scene/menu.h"
#include "frame/GameGlobals.h"
#include "frame/LanguageSelection.h"
#include "frame/LevelScreen.h"
#include "frame/MainScreen.h"
#include "frame/MultiLanguageText.h"
#include "frame/ParticleSetup.h"
#include "frame/SettingPanel.h"
#include "jni/native_callbacks.h"
#include "salon/HairSalon.h"
#include "spa/Spa_View.h"
#include "styling/DressupView.h"
#include "styling/MakeupView.h"
#include "support/frame_fixture.h"

namespace {
// Counts from the start of the session, so a title that was reached once and then rebuilt gives 2.
// The whole line must match; transition lines are not counted.
int sceneStarts(GameSession& session, const std::string& name) {
    int count = 0;
    for (const std::string& line : session.logLinesWithoutTime()) count += line == "scene " + name;
    return count;
}
}  // namespace

// --- title scene -------------------------------------------------------------------

TEST_F(FrameTest, TheTitleIgnoresPlayUntilTheSpokenTitleHasEnded) {
    bootToTitle();
    EXPECT_TRUE(isMainScreen);
    // The spoken title ends between 3.6 and 4 s. The first tap comes before that, and the 1.2 s
    // after it are long enough for a change of scene to show if the tap had been taken.
    advance(3.6);
    tap(kTitlePlayX, kTitlePlayY);
    advance(1.2);
    EXPECT_EQ(sceneStarts(*this, "LevelScreen"), 0);
    advance(0.3);
    tap(kTitlePlayX, kTitlePlayY);
    // The accepted tap takes effect at once: the title flag is dropped and input goes off, so
    // nothing else can be pressed during the wait and the fade.
    EXPECT_FALSE(isMainScreen);
    EXPECT_FALSE(inputOn());
    advance(0.9);
    // Still the title's own report: the level scene is not made until the wait of about a second
    // is over.
    EXPECT_EQ(countJavaCalls("AnalyticsTracker.sendScreen"), 1);
    advance(0.2);
    EXPECT_TRUE(logged("transition TransitionRoundFade 1.0"));
    advance(1.0);
    EXPECT_NE(layerAs<LevelScreen>(), nullptr);
    EXPECT_TRUE(inputOn());
}

TEST_F(FrameTest, TheTitleStartsItsMusicAndPromotionOneSecondIn) {
    bootToTitle();
    // Marks the calls made so far, so that only those of the one-second step are compared.
    const size_t since = javaCalls().size();
    advance(0.95);
    EXPECT_EQ(audio().currentMusic(), "");
    advance(0.1);
    EXPECT_EQ(audio().currentMusic(), "main screen.mp3");
    EXPECT_EQ(timesPlayed("VARENTHI.mp3"), 1);
    std::vector<std::string> expected = {"AppActivity.showMore", "AppActivity.mainScreenTrue"};
    EXPECT_EQ(javaCallsSince(since), expected);
}

TEST_F(FrameTest, TheTitleClearsTheChosenLook) {
    // Set before launch, as leftovers of an earlier visit would be. All three are positive, so the
    // sum is above 0 if the title misses one of them.
    SetHair = 3;
    setDress = 11;
    setShoes = 2;
    bootToTitle();
    EXPECT_EQ(SetHair + setDress + setShoes, 0);
}

TEST_F(FrameTest, ATitleTapSpeaksAgainAndIsBusyFor279Seconds) {
    bootToTitle();
    // Lets the opening voice end first, since the title does not answer a tap while it is being
    // spoken.
    advance(4.0);
    MainScreen* title = layerAs<MainScreen>();
    const engine::Vec2 at = title->titleSprite->getPosition();
    tap(at.x, at.y);
    EXPECT_TRUE(title->isTitleBusy);
    EXPECT_EQ(timesPlayed("VARENTHI.mp3"), 2);
    // The busy time is 2.79 s: at 2.7 s the title still ignores taps, at 2.85 s it is free again.
    advance(2.7);
    EXPECT_TRUE(title->isTitleBusy);
    advance(0.15);
    EXPECT_FALSE(title->isTitleBusy);
    advance(2.0);
    // The tap's animation has to bring the title back to its resting scale of 0.8, or repeated
    // taps would change its size little by little.
    EXPECT_NEAR(title->titleSprite->getScaleX(), 0.8f, 1e-4);
    EXPECT_NEAR(title->titleSprite->getScaleY(), 0.8f, 1e-4);
}

TEST_F(FrameTest, WhileSharingTheTitleHoldsItsButtonsAndKeysButTheTitleAnswers) {
    bootToTitle();
    advance(4.0);
    // Set by hand to stand for a share in progress, so the test needs neither the panel nor a
    // screenshot.
    isShare = true;
    MainScreen* title = layerAs<MainScreen>();
    tap(kTitleLanguageX, kTitleLanguageY);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    tap(kTitlePlayX, kTitlePlayY);
    // The flag is dropped as soon as play is accepted, so finding it still set shows that the tap
    // was ignored.
    EXPECT_TRUE(isMainScreen);
    keyBack();
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance"), 0);
    const engine::Vec2 at = title->titleSprite->getPosition();
    tap(at.x, at.y);
    EXPECT_TRUE(title->isTitleBusy);
}

TEST_F(FrameTest, TheTitleBackKeyLocksInputForASecondAndCallsJava) {
    bootToTitle();
    keyBack();
    // In its first second the title does not answer the back key; 1.1 s in, the same key reaches
    // Java.
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance"), 0);
    advance(1.1);
    keyBack();
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance"), 1);
    EXPECT_FALSE(inputOn());
    // This key falls into the lock the previous one set and must not call Java a second time. The
    // lock ends by itself after a second.
    keyBack();
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance"), 1);
    advance(1.05);
    EXPECT_TRUE(inputOn());
}

TEST_F(FrameTest, TheLanguageButtonIsUsedFor11Seconds) {
    bootToTitle();
    MainScreen* title = layerAs<MainScreen>();
    tap(kTitleLanguageX, kTitleLanguageY);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    // The used button is marked by an opacity one step below full, and 1.2 s later it is back at
    // 255.
    EXPECT_EQ(title->languageButton->getOpacity(), 254);
    EXPECT_NE(firstOf<LanguageSelection>(), nullptr);
    advance(1.2);
    EXPECT_EQ(title->languageButton->getOpacity(), 255);
}

// --- gear menu ---------------------------------------------------------------------

class GearTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        bootToTitle();
        // Passes the title's one-second start-up step, so its music and promotion do not fall into
        // the middle of a test.
        advance(1.1);
        // The panel belongs to the title scene, so the pointer must not be used after a test has
        // left or rebuilt the title.
        panel = layerAs<MainScreen>()->Main_setting;
    }
    // Taps gear menu item k where it is now.
    void tapItem(int k) {
        // Read at the moment of the tap, because the items slide: a position remembered from
        // before would miss them.
        const engine::Vec2 at = panel->settingItems[k]->getPosition();
        tap(at.x, at.y);
    }
    // Counts from effectsAtStart, which a test sets itself. Left at 0, the count includes the
    // click on the splash's play button.
    int clicks() { return timesPlayed("Other button.mp3", effectsAtStart); }
    void openPanel() {
        tapItem(0);
        // Longer than the whole opening, so the buttons are enabled and the gear answers again.
        advance(2.0);
    }

    SettingPanel* panel = nullptr;
    size_t effectsAtStart = 0;
};

TEST_F(GearTest, OpeningEnablesTheButtonsAfterOneSecondAndTheGearAfterTheLastSlide) {
    effectsAtStart = playedEffects().size();
    tapItem(0);
    EXPECT_EQ(panel->isPanelOpen, 1);
    EXPECT_EQ(clicks(), 1);
    // The steps fall at 0.9, 1.05 and 1.85 s after the tap: buttons still off, buttons on while
    // the slides go on, and everything at rest.
    advance(0.9);
    EXPECT_FALSE(panel->settingItems[1]->isEnabled());
    advance(0.15);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(panel->settingItems[k]->isEnabled()) << k;
    tapItem(0);  // still sliding: ignored
    EXPECT_EQ(panel->isPanelOpen, 1);
    EXPECT_EQ(clicks(), 1);
    advance(0.8);
    // A column below the gear, each 1.1 of its own height lower.
    const float h = panel->settingItems[1]->getBoundingBox().size.height;
    for (int k = 1; k <= 4; ++k) {
        // Item k belongs 1.1 * h * k below the gear, so the fourth lies 4.4 button heights down.
        // Half a point is allowed for rounding in the slide.
        EXPECT_NEAR(panel->settingItems[k]->getPositionY(), kGearY - 1.1f * h * k, 0.5f) << k;
        EXPECT_FLOAT_EQ(panel->settingItems[k]->getPositionX(), kGearX);
    }
    tapItem(0);
    EXPECT_EQ(panel->isPanelOpen, 0);
    // Closing disables the buttons at once, before they slide back, so none can be hit on its way
    // up behind the gear.
    EXPECT_FALSE(panel->settingItems[1]->isEnabled());
    advance(1.05);
    EXPECT_NEAR(panel->settingItems[4]->getPositionY(), kGearY, 0.5f);
}

TEST_F(GearTest, MusicAndSoundSwitchesActThroughTheVolumes) {
    openPanel();
    // Remembers where the list of effects stood, so the clicks of the splash and the gear are left
    // out.
    const size_t effectsBefore = playedEffects().size();
    tapItem(1);
    EXPECT_EQ(music, 0);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    advance(0.3);
    tapItem(2);
    EXPECT_EQ(effects, 0);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.0f);
    EXPECT_EQ(timesPlayed("Other button.mp3", effectsBefore), 1) << "switching sound off is silent";
    advance(0.3);
    tapItem(2);
    EXPECT_EQ(effects, 1);
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);
    advance(0.3);
    tapItem(1);
    EXPECT_EQ(music, 1);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    // Music off, sound on and music on make one click each, which gives 3; turning the sound off
    // adds none.
    EXPECT_EQ(timesPlayed("Other button.mp3", effectsBefore), 3);
}

TEST_F(GearTest, AShareSavesTheScreenshotAndHoldsFurtherSharesForFourSeconds) {
    openPanel();
    tapItem(3);
    EXPECT_TRUE(isShare);
    EXPECT_EQ(countJavaCalls("AndroidJNI.SaveImageAndroidJNI"), 1);
    // The last call made is the share itself, with the plain file name as its argument and no
    // folder.
    EXPECT_EQ(javaCallsSince(javaCalls().size() - 1)[0],
              "AndroidJNI.SaveImageAndroidJNI Image_Save.png");
    EXPECT_TRUE(std::filesystem::exists(dataDir() + "/Image_Save.png"));
    EXPECT_TRUE(panel->isVisible());
    // 3.0 s into the share a second one is refused; at 4.1 s the hold is over and the next tap
    // saves again.
    advance(3.0);
    tapItem(3);
    EXPECT_EQ(countJavaCalls("AndroidJNI.SaveImageAndroidJNI"), 1);
    keyBack();
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance"), 0) << "keys wait while sharing";
    advance(1.1);
    EXPECT_FALSE(isShare);
    tapItem(3);
    EXPECT_EQ(countJavaCalls("AndroidJNI.SaveImageAndroidJNI"), 2);
}

TEST_F(GearTest, AScreenshotThatCannotBeSavedIsNotShared) {
    // A folder takes the place of the picture file, so the file cannot be written. The folder
    // inside keeps it from being empty, so it cannot simply be removed either.
    std::filesystem::create_directories(dataDir() + "/Image_Save.png/blocked");
    openPanel();
    tapItem(3);
    EXPECT_EQ(countJavaCalls("AndroidJNI.SaveImageAndroidJNI"), 0);
    EXPECT_TRUE(logged("log engine: screenshot \"Image_Save.png\" could not be saved; not shared"));
    EXPECT_TRUE(panel->isVisible());
    // The hold stays on after a failed save too: isShare is set before the outcome is known and is
    // not taken back.
    EXPECT_TRUE(isShare);
}

// The back key switches input off for a second under a finger on the gear;
// the finger lifted then must not leave the gear pressed for good.
TEST_F(GearTest, TheGearHeldThroughTheBackKeysLockAnswersAfterIt) {
    effectsAtStart = playedEffects().size();
    // The finger is down from 0 s, the lock starts at 0.2 s and the finger is lifted at 0.4 s,
    // well inside the one-second lock. The lift must release the gear without counting as a tap.
    down(kGearX, kGearY);
    advance(0.2);
    keyBack();
    ASSERT_FALSE(inputOn());
    advance(0.2);
    up(kGearX, kGearY);
    EXPECT_FALSE(panel->settingItems[0]->isSelected());
    EXPECT_EQ(panel->isPanelOpen, 0) << "a lifted finger while input is off is no tap";
    advance(2.1);
    ASSERT_TRUE(inputOn());
    tapItem(0);
    EXPECT_EQ(panel->isPanelOpen, 1);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(GearTest, NoItemAnswersWhileTheLanguageOverlayIsOpen) {
    isMultiLanguagePopupOpen = true;
    // The handler is called directly and the flag set by hand, as a real overlay would keep the
    // touch from ever arriving here.
    panel->ActionOnSettingPanel(panel->settingItems[0]);
    EXPECT_EQ(panel->isPanelOpen, 0);
    EXPECT_EQ(panel->tappedTag, SettingPanel::kGearTag);
}

// --- language overlay --------------------------------------------------------------

namespace {
// Where language button `tag` lies on the screen (the overlay adds 44 points).
engine::Vec2 languageButtonAt(int tag) {
    // The tag is the index into the button table and is not checked here, so it must belong to an
    // existing button. Index and language id differ: button 2 is German, whose id is 10.
    const auto& b = LanguageSelection::languageForButton[tag];
    return {b.x, b.y + 44};
}
}  // namespace

TEST_F(FrameTest, ClosingTheOverlayOverTheTitleBringsBackButtonAndPopup) {
    bootToTitle();
    advance(1.1);
    tap(kTitleLanguageX, kTitleLanguageY);
    EXPECT_EQ(I5_Height, 44);
    const size_t since = javaCalls().size();
    // The overlay's close button: its own height of 850 plus the 44 points of shift.
    tap(675, 850 + 44);
    std::vector<std::string> expected = {"AppActivity.showMore", "AppActivity.mainScreenTrue"};
    EXPECT_EQ(javaCallsSince(since), expected);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    // The flag drops within the tap, but the overlay may stay in the tree until the frame ends, so
    // it is looked for after a step.
    step();
    EXPECT_EQ(firstOf<LanguageSelection>(), nullptr);
}

TEST_F(FrameTest, AnOverlayOpenedInTheTitlesFirstSecondOutlastsItsStartUpStep) {
    bootToTitle();
    // 0.3 s plus the 1.0 s below carry the title past its one-second step while the overlay lies
    // over it.
    advance(0.3);
    tap(kTitleLanguageX, kTitleLanguageY);
    ASSERT_NE(firstOf<LanguageSelection>(), nullptr);
    const size_t since = javaCalls().size();
    advance(1.0);
    // The title's one-second step neither forgets the overlay nor brings the
    // promotion back over it.
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    EXPECT_EQ(countJavaCalls("AppActivity.showMore", since), 0);
    keyBack();
    // The key is used up by the overlay: it closes, and the title's own answer to the back key,
    // the call to Java, does not happen.
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance", since), 0);
    std::vector<std::string> expected = {"AppActivity.showMore", "AppActivity.mainScreenTrue"};
    EXPECT_EQ(javaCallsSince(since), expected);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    step();
    EXPECT_EQ(firstOf<LanguageSelection>(), nullptr);
}

TEST_F(FrameTest, ChoosingALanguageStoresItAndRebuildsTheTitleInIt) {
    bootToTitle();
    advance(1.1);
    tap(kTitleLanguageX, kTitleLanguageY);
    const engine::Vec2 german = languageButtonAt(2);
    tap(german.x, german.y);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(LanguageID, 10);
    EXPECT_TRUE(defaults().getBoolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(defaults().getIntegerForKey("MyMultiLanguageID"), 10);
    EXPECT_EQ(javaCallsSince(javaCalls().size() - 1)[0], "AppActivity.call_multilang 10");
    // The choice is stored at once, but the title is rebuilt a tenth of a second later: still one
    // title here, two after 0.15 s. The new picture carries the language id in its name.
    EXPECT_EQ(sceneStarts(*this, "MainScreen"), 1);
    advance(0.15);
    EXPECT_EQ(sceneStarts(*this, "MainScreen"), 2);
    EXPECT_NE(spriteShowing("MS_Title10.png"), nullptr);

    // A new launch has to find the id in the stored defaults, which shows that it was written to
    // the file and not merely kept in a global.
    ASSERT_TRUE(relaunch());
    EXPECT_EQ(LanguageID, 10);
}

TEST_F(FrameTest, ASecondLanguageTapWithinATenthCountsButTheTitleIsRebuiltOnce) {
    bootToTitle();
    advance(1.1);
    tap(kTitleLanguageX, kTitleLanguageY);
    const engine::Vec2 chinese = languageButtonAt(0);
    const engine::Vec2 french = languageButtonAt(1);
    tap(chinese.x, chinese.y);
    tap(french.x, french.y);
    EXPECT_EQ(LanguageID, 19);
    EXPECT_EQ(defaults().getIntegerForKey("MyMultiLanguageID"), 19);
    // One call at launch and one for each of the two taps. Both choices are passed on, although
    // only the later one is seen in the rebuilt title.
    EXPECT_EQ(countJavaCalls("AppActivity.call_multilang"), 3);
    advance(0.2);
    EXPECT_EQ(sceneStarts(*this, "MainScreen"), 2);
    EXPECT_NE(spriteShowing("MS_Title19.png"), nullptr);
    // A rebuild left over from the first tap would show up within this second as a third title.
    advance(1.0);
    EXPECT_EQ(sceneStarts(*this, "MainScreen"), 2);
}

TEST_F(FrameTest, ClosingRightAfterALanguageTapCancelsTheRebuildButKeepsTheChoice) {
    bootToTitle();
    advance(1.1);
    tap(kTitleLanguageX, kTitleLanguageY);
    const engine::Vec2 chinese = languageButtonAt(0);
    tap(chinese.x, chinese.y);
    tap(675, 850 + 44);
    // Five times the delay of the rebuild, so a rebuild that was still pending would have happened
    // by now.
    advance(0.5);
    EXPECT_EQ(sceneStarts(*this, "MainScreen"), 1);
    EXPECT_EQ(firstOf<LanguageSelection>(), nullptr);
    EXPECT_EQ(LanguageID, 54);
    EXPECT_EQ(defaults().getIntegerForKey("MyMultiLanguageID"), 54);
}

TEST_F(FrameTest, ALanguageChosenOverTheLevelSceneRebuildsTheTitleDirectly) {
    bootToLevel();
    tap(168, 961);
    ASSERT_TRUE(isMultiLanguagePopupOpen);
    const engine::Vec2 english = languageButtonAt(10);
    tap(english.x, english.y);
    advance(0.15);
    EXPECT_EQ(sceneStarts(*this, "MainScreen"), 2);
    // The change is made without a fade: after 0.15 s the running scene is already the title
    // itself and not a transition to it.
    EXPECT_FALSE(runningScene()->isTransition());
}

// One finger rests on the overlay's backdrop while a second taps what lies
// under the overlay: the backdrop takes that touch too, and the scene below
// hears nothing. Over the title the overlay is opened at once after a direct
// entry, so it is still open when the title's start-up step clears the flag.
TEST_F(FrameTest, NoFingerReachesTheSceneUnderTheLanguageOverlay) {
    // Each point would start something in the scene below if the touch got through, and each is
    // clear of the overlay's own buttons, which would otherwise answer it.
    const struct {
        const char* name;
        bool overLevel;
        float x, y;
    } cases[] = {
        // Points between the overlay's language buttons.
        {"level door 1", true, 280, 700},           {"level door 4", true, 480, 530},
        {"level home button", true, 54, 962},       {"level language button", true, 168, 961},
        {"title play button", false, 600, 345},     {"title gear", false, kGearX, kGearY},
        {"title language button", false, 702, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetGameGlobals();
        GameSession session;
        if (c.overLevel) {
            bootToLevel(session);
            ASSERT_NE(session.layerAs<LevelScreen>(), nullptr);
            session.tap(168, 961);
        } else {
            bootToTitle(session);
            session.tap(kTitleLanguageX, kTitleLanguageY);
            session.advance(4.0);  // the title answers everything by now
        }
        ASSERT_EQ(session.nodesOf<LanguageSelection>().size(), 1u);
        // Taken after the overlay has opened, so the checks below see nothing but the effect of
        // the second finger.
        const int level = whichLevel;
        const size_t since = session.mark();
        session.down(100, 100, 0);  // on the backdrop, clear of its buttons
        session.step();
        session.down(c.x, c.y, 1);
        session.step();
        session.up(c.x, c.y, 1);
        // Long enough for a pulse, a wait and a one-second fade, so a change set off under the
        // overlay would show in the log.
        session.advance(2.0);
        session.up(100, 100, 0);
        session.step();
        // Only the overlay's own touch log: no click, no input switch, no
        // change of scene, no Java call.
        for (const std::string& line : session.linesSince(since)) {
            EXPECT_EQ(line.rfind("log dev: POSX*", 0), 0u) << line;
        }
        EXPECT_EQ(whichLevel, level);
        EXPECT_EQ(session.nodesOf<LanguageSelection>().size(), 1u);
        if (c.overLevel) {
            EXPECT_TRUE(isMultiLanguagePopupOpen);
            EXPECT_NE(session.layerAs<LevelScreen>(), nullptr);
        } else {
            MainScreen* title = session.layerAs<MainScreen>();
            EXPECT_NE(title, nullptr);
            // The expectation above does not end the test when it fails, so the pointer is checked
            // again before it is used.
            if (title != nullptr) {
                EXPECT_EQ(title->Main_setting->isPanelOpen, 0);
            }
        }
        session.shutdown();
    }
}

// The flag belongs to the overlay on screen: should the scene under an open
// overlay ever be left, the next scene does not inherit it (the salon would
// ignore every stroke).
TEST_F(FrameTest, LeavingTheLevelUnderAnOpenOverlayLeavesTheFlagBehind) {
    bootToLevel();
    tap(168, 961);
    ASSERT_TRUE(isMultiLanguagePopupOpen);
    whichLevel = 1;
    // Called directly, since no finger reaches a door through the overlay. whichLevel picks the
    // activity, and 1 is the salon.
    layerAs<LevelScreen>()->Redirect();
    advance(1.1);
    ASSERT_NE(layerAs<HairSalon>(), nullptr);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
}

TEST_F(FrameTest, AnyKeyClosesTheOverlayOverTheTitleWithoutAClickOrJavaExit) {
    // The three codes show that the overlay closes for keys other than back as well.
    for (int code : {6, 4, 82}) {
        SCOPED_TRACE(code);
        resetGameGlobals();
        GameSession session;
        ASSERT_TRUE(session.boot());
        session.step();
        session.tap(kSplashPlayX, kSplashPlayY);
        session.advance(1.2);
        session.tap(kTitleLanguageX, kTitleLanguageY);
        ASSERT_TRUE(isMultiLanguagePopupOpen);
        const size_t calls = session.javaCalls().size();
        const size_t effectsBefore = session.playedEffects().size();
        session.key(code);
        std::vector<std::string> made;
        // Collects what the key alone set off. Only class and method names are joined, without
        // arguments, to match the expected list.
        for (size_t i = calls; i < session.javaCalls().size(); ++i)
            made.push_back(engine::simpleClassName(session.javaCalls()[i].classPath) + "." +
                           session.javaCalls()[i].name);
        std::vector<std::string> expected = {"AppActivity.showMore", "AppActivity.mainScreenTrue"};
        EXPECT_EQ(made, expected);
        // No new effect was played: closing with a key is silent.
        EXPECT_EQ(session.playedEffects().size(), effectsBefore);
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        session.step();
        EXPECT_EQ(session.firstOf<LanguageSelection>(), nullptr);
        EXPECT_NE(session.layerAs<MainScreen>(), nullptr);
        session.shutdown();
    }
}

TEST_F(FrameTest, AKeyClosesTheOverlayOverTheLevelScene) {
    bootToLevel();
    ASSERT_NE(layerAs<LevelScreen>(), nullptr);
    tap(168, 961);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    const size_t since = javaCalls().size();
    key(4);
    // Over the level scene only the promotion comes back; mainScreenTrue belongs to closing the
    // overlay over the title.
    std::vector<std::string> expected = {"AppActivity.showMore"};
    EXPECT_EQ(javaCallsSince(since), expected);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    step();
    EXPECT_EQ(firstOf<LanguageSelection>(), nullptr);
    // With the overlay gone the back key belongs to the level scene again and leads to the title.
    keyBack();
    advance(1.1);
    EXPECT_NE(layerAs<MainScreen>(), nullptr);
}

TEST_F(FrameTest, TextLookupAnswersInTheCurrentLanguageAndNeverFails) {
    bootToSplash();
    engine::ValueVector texts;
    // One text for each id from 0 to 54, with the id in it, so the answer itself tells which
    // language was looked up.
    for (int id = 0; id < 55; ++id) texts.emplace_back("text " + std::to_string(id));
    towerPositions["Hello"] = engine::Value(texts);
    // A list with a single entry: under id 41 the index lies beyond its end, and the lookup must
    // answer with an empty text instead of reading past it.
    towerPositions["Short"] = engine::Value(engine::ValueVector{engine::Value("only")});
    EXPECT_STREQ(QelMultiLanguageString("Hello"), "text 13");
    defaults().setBoolForKey("IsLocalAppLanguage", true);
    defaults().setIntegerForKey("MyMultiLanguageID", 41);
    const char* russian = QelMultiLanguageString("Hello");
    EXPECT_STREQ(russian, "text 41");
    // The lookup reads the stored choice anew and updates the global too, so a change takes effect
    // without a relaunch.
    EXPECT_EQ(LanguageID, 41);
    EXPECT_STREQ(QelMultiLanguageString("Short"), "");
    EXPECT_STREQ(QelMultiLanguageString("Missing"), "");
    // 99 is no language, so the stored choice is set aside and the device's English, 13, is used.
    defaults().setIntegerForKey("MyMultiLanguageID", 99);
    EXPECT_STREQ(QelMultiLanguageString("Hello"), "text 13");
    EXPECT_STREQ(russian, "text 41") << "handed-out texts stay valid";
}

// --- level scene -------------------------------------------------------------------

TEST_F(FrameTest, TheLevelSceneStopsEffectsClearsShareAndAsksForTheAdAfterASecond) {
    bootToTitle();
    advance(4.0);
    tap(kTitlePlayX, kTitlePlayY);
    // Set after play was accepted, because a share in progress would have made the title ignore
    // that tap.
    isShare = true;
    advance(1.0);
    const size_t since = javaCalls().size();
    advance(0.1);
    EXPECT_FALSE(isShare);
    EXPECT_EQ(audio().currentMusic(), "level  screen.mp3");
    advance(1.0);
    std::vector<std::string> calls = javaCallsSince(since);
    ASSERT_GE(calls.size(), 2u);
    // Compared from the end, as the level scene makes other calls first; what matters is that the
    // ad request comes last, right after the promotion.
    EXPECT_EQ(calls[calls.size() - 2], "AppActivity.showMore");
    EXPECT_EQ(calls.back(), "EngineActivity.showInterstitialAd");
}

TEST_F(FrameTest, EachDoorOpensItsActivityAndTheBackKeyReturns) {
    const struct {
        int door;
        float x, y;
        const char* scene;
    } cases[] = {{1, 302, 732, "HairSalon"},
                 {2, 486, 739, "Spa_View"},
                 {3, 302, 510, "MakeupView"},
                 {4, 490, 510, "DressupView"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        resetGameGlobals();
        GameSession session;
        bootToLevel(session);
        ASSERT_NE(session.layerAs<LevelScreen>(), nullptr);
        const size_t effectsBefore = session.playedEffects().size();
        session.tap(c.x, c.y);
        EXPECT_EQ(whichLevel, c.door);
        EXPECT_FALSE(inputOn());
        // Only the sparkle is heard within 0.12 s, so one effect is added: a door has no button
        // click of its own.
        session.advance(0.12);
        EXPECT_EQ(session.playedEffects().size(), effectsBefore + 1);
        EXPECT_EQ(session.playedEffects().back().file, "particle 1.mp3");
        // About half a second after the tap the fade is under way; 1.1 s later it is over, the
        // activity runs and input is on again.
        session.advance(0.4);
        EXPECT_TRUE(session.logged("transition TransitionRoundFade 1.0"));
        session.advance(1.1);
        EXPECT_EQ(sceneStarts(session, c.scene), 1);
        EXPECT_TRUE(inputOn());
        session.advance(1.0);
        session.keyBack();
        session.advance(2.2);
        EXPECT_EQ(sceneStarts(session, "LevelScreen"), 2);
        session.shutdown();
    }
}

TEST_F(FrameTest, TheHomeButtonReturnsToTheTitleAfterItsPulse) {
    bootToLevel();
    tap(54, 962);
    EXPECT_FALSE(inputOn());
    advance(0.35);
    EXPECT_FALSE(logged("scene MainScreen", mark() - 1) && sceneStarts(*this, "MainScreen") > 1);
    advance(0.1);
    // One report each from the first title, the level scene and the new title, which is made
    // before the fade starts.
    EXPECT_EQ(countJavaCalls("AnalyticsTracker.sendScreen"), 3);
    advance(1.05);
    EXPECT_EQ(sceneStarts(*this, "MainScreen"), 2);
}

// The level scene's back key leaves through one round fade to the title scene.
// Nothing may start a second change on top of it: not what arrives before the
// fade starts on the next frame, nor the rebuild of the title that a language
// chosen over the level scene has pending for a tenth of a second.
struct AroundLevelBackKey {
    // What happens before the back key and right after it. Both are plain function pointers, so
    // the lambdas in the list must not capture anything.
    const char* what;
    void (*before)(GameFixture&);
    void (*after)(GameFixture&);
};

// GoogleTest finds this overload by the type of its argument and prints the name instead of the
// bytes of the struct.
void PrintTo(const AroundLevelBackKey& around, std::ostream* out) {
    *out << around.what;
}

void nothing(GameFixture&) {}

class LevelBackKeyTest : public FrameTest,
                         public testing::WithParamInterface<AroundLevelBackKey> {};

TEST_P(LevelBackKeyTest, LeavesThroughOneFadeToTheTitle) {
    bootToLevel();
    GetParam().before(*this);
    // Counted after the first hook, so only the screens reported because of the back key are
    // compared.
    const int screensBefore = countJavaCalls("AnalyticsTracker.sendScreen");
    keyBack();
    GetParam().after(*this);
    // 0.6 s after the key the single fade must still be running, and 1.2 s after it the title must
    // be there alone. A second change would move these times or make another title.
    advance(0.6);
    ASSERT_NE(runningScene(), nullptr);
    EXPECT_TRUE(runningScene()->isTransition());
    advance(0.6);
    EXPECT_EQ(countJavaCalls("AnalyticsTracker.sendScreen") - screensBefore, 1);
    EXPECT_EQ(sceneStarts(*this, "MainScreen"), 2);
    EXPECT_NE(layerAs<MainScreen>(), nullptr);
    EXPECT_TRUE(inputOn());
}

// The last argument names each case by its label. GoogleTest wants such names unique and made of
// letters and digits, so a label may hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Frame, LevelBackKeyTest,
    testing::Values(AroundLevelBackKey{"door", nothing, [](GameFixture& f) { f.tap(486, 739); }},
                    AroundLevelBackKey{"backKey", nothing, [](GameFixture& f) { f.keyBack(); }},
                    AroundLevelBackKey{"backKeyAfterBackground", nothing,
                                       [](GameFixture& f) {
                                           // Pausing and resuming must not make the level scene
                                           // forget that it is already leaving, or the second key
                                           // would start another fade.
                                           f.background();
                                           f.foreground();
                                           f.keyBack();
                                       }},
                    AroundLevelBackKey{"languageChosen",
                                       [](GameFixture& f) {
                                           // Opens the overlay and picks German, which closes it
                                           // and leaves the title's rebuild pending when the back
                                           // key arrives.
                                           f.tap(168, 961);
                                           const engine::Vec2 german = languageButtonAt(2);
                                           f.tap(german.x, german.y);
                                       },
                                       nothing}),
    [](const testing::TestParamInfo<AroundLevelBackKey>& param) { return param.param.what; });

// The next scene switches input on 1.0 s after it is made, as the 1.0 s
// fade ends: for that last frame a finger held since before the title or the
// level scene started to leave must not be answered there (the next scene's
// own voice and lines come as usual).
TEST_F(FrameTest, AFingerHeldWhileAFrameSceneLeavesIsAnsweredNoMore) {
    const struct {
        const char* way;
        bool fromLevel;
        engine::Vec2 finger;
        bool backKey;
        const char* next;
    } cases[] = {
        {"title's play button", false, {kTitlePlayX, kTitlePlayY}, false, "scene LevelScreen"},
        {"level's home button", true, {54, 962}, false, "scene MainScreen"},
        {"level's back key", true, {384, 300}, true, "scene MainScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        resetGameGlobals();
        if (c.fromLevel) {
            bootToLevel();
        } else {
            bootToTitle();
            advance(4.0);
        }
        // In the first two rows this touch itself makes the scene leave; in the third the finger
        // just rests on the screen and the back key does it.
        down(c.finger.x, c.finger.y);
        if (c.backKey) keyBack();
        // Taken once the scene is leaving, so a touch logged before that does not count as an
        // answer.
        const size_t since = mark();
        liftHeldFingerOverTheFade(600, 300);
        EXPECT_FALSE(logged("log dev: touch 600 300", since)) << "the leaving scene's touch end";
        EXPECT_TRUE(logged(c.next, since));
        shutdown();
    }
}

// The overlay opens and closes at once, so the language button can be tapped
// again while its 0.4 s pulse still runs; each pulse still returns it to its
// resting size.
TEST_F(FrameTest, TheLevelLanguageButtonTappedDuringItsPulseKeepsItsSize) {
    bootToLevel();
    auto* button = layerAs<LevelScreen>()->languageButton;
    // The resting size is read before the first tap, while no pulse is running.
    const float restX = button->getScaleX();
    const float restY = button->getScaleY();
    // No time is left for a pulse to end between the rounds. If each one took the size it found as
    // its resting size, the error would grow from round to round.
    for (int round = 0; round < 10; ++round) {
        tap(168, 961);
        ASSERT_NE(firstOf<LanguageSelection>(), nullptr);
        tap(675, 850 + 44);
    }
    advance(1.0);
    EXPECT_FLOAT_EQ(button->getScaleX(), restX);
    EXPECT_FLOAT_EQ(button->getScaleY(), restY);
}

// --- activities' entry -------------------------------------------------------------

TEST_F(FrameTest, TheSpaSetsTheTallScreenShiftAndTheMakeupItsLevel) {
    bootToSplash();
    // The shift has to start at 0, or the 44 after the spa is made would prove nothing.
    EXPECT_EQ(I5_Height, 0);
    SetLips = 4;
    engine::Director::getInstance()->replaceScene(Spa_View::createScene());
    EXPECT_EQ(I5_Height, 44);
    EXPECT_EQ(SetLips, 0);
    // Deliberately not the makeup's own number: the scene has to set 3 itself, even when it is not
    // entered through its door.
    whichLevel = 2;
    engine::Director::getInstance()->replaceScene(MakeupView::createScene());
    EXPECT_EQ(whichLevel, 3);
    engine::Director::getInstance()->replaceScene(DressupView::createScene());
    std::vector<std::string> screens;
    for (const auto& call : javaCalls()) {
        if (call.name == "sendScreen") screens.push_back(call.argument);
    }
    std::vector<std::string> expected = {"ZOLT_Spa_View", "ZOLT_MakeupView", "ZOLT_DressupView"};
    EXPECT_EQ(screens, expected);
}

TEST_F(FrameTest, ATouchOnTwoDoorsOpensTheLaterDoorOnceWithOneSparkle) {
    bootToLevel();
    LevelScreen* level = layerAs<LevelScreen>();
    ASSERT_NE(level, nullptr);
    // Door 2 laid over door 1: one touch hits both.
    level->levelDoors[2]->setPosition(level->levelDoors[1]->getPosition());
    tap(302, 732);
    // Both doors hear the touch, and the later one decides: whichLevel ends at 2.
    EXPECT_EQ(whichLevel, 2);
    advance(0.2);
    int sparkles = 0;
    // Sparkles have z order 10000. Two requests in the same touch fall into one pending burst, so
    // a single child is expected.
    for (engine::Node* child : level->ParticleObj1->getChildren())
        sparkles += child->getLocalZOrder() == 10000;
    EXPECT_EQ(sparkles, 1);
    advance(1.5);
    int fades = 0;
    for (const std::string& line : logLinesWithoutTime())
        fades += line == "transition TransitionRoundFade 1.0";
    EXPECT_EQ(fades, 2) << "the fade into the level scene and one into the spa";
    EXPECT_EQ(sceneStarts(*this, "Spa_View"), 1);
}

TEST_F(FrameTest, AMissingAnalyticsMethodIsLoggedAndTheScenesGoOn) {
    options().missingJava = {"AnalyticsTracker.sendScreen",
                             "AnalyticsTracker.setTrackerWithTrackingId", "AppActivity.hideMore",
                             "AppActivity.showMore"};
    bootToTitle();
    EXPECT_TRUE(
        logged("log GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId"));
    const std::vector<std::string> lines = logLinesWithoutTime();
    bool calledThenFailed = false;
    // Written as i + 1 < size so that an empty log does not wrap the unsigned size around. The two
    // lines must be neighbours: the call is announced first and the failed lookup follows.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        calledThenFailed |= lines[i] == "log GoogleAnalyticsJni: called" &&
                            lines[i + 1] == "java-missing AnalyticsTracker.sendScreen";
    }
    EXPECT_TRUE(calledThenFailed);
    EXPECT_TRUE(logged("log GoogleAnalyticsJni: Failed to find static method of sendScreen"));
    advance(4.0);
    tap(kTitlePlayX, kTitlePlayY);
    advance(2.1);
    EXPECT_NE(layerAs<LevelScreen>(), nullptr);
    // A class reference is taken before its method is looked up, so it has to be given back on the
    // failing path as well.
    EXPECT_EQ(java().openClassReferences(), 0);
}

TEST_F(FrameTest, DoorsAnswerWhereTheyAreSeenUnderTheBannerSquash) {
    bootToLevel();
    nativeScaleMyView("79");
    advance(0.6);
    ASSERT_NEAR(runningScene()->getScaleY(), 0.8f, 1e-5);
    // Door 3 is drawn at y 509.6 of the full-height scene; squashed by 0.8
    // towards the top edge it is seen higher up, and its old place is empty.
    tap(302, 509.6f);
    // No door was hit at the old place, so the level is still 0.
    EXPECT_EQ(whichLevel, 0);
    // The distance to the top edge shrinks by the scale: 1024 - 509.6 = 514.4, times 0.8 is
    // 411.52, so door 3 is seen at y 612.48.
    const float seenY = 1024 - (1024 - 509.6f) * 0.8f;
    tap(302, seenY);
    EXPECT_EQ(whichLevel, 3);
}
