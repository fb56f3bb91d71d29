// The launch sequence, the language choice at launch, the housekeeping keys,
// the splash scene and the life cycle.
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/recording/recording_audio.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/gl_view.h"
#include "engine/storage/user_defaults.h"
#include "frame/GameGlobals.h"
#include "frame/LanguageTable.h"
#include "frame/MainScreen.h"
#include "frame/SpineHousekeeping.h"
#include "frame/SplashScreen.h"
#include "support/frame_fixture.h"

using engine::Value;
using engine::ValueMap;

TEST_F(FrameTest, LaunchTellsJavaTheLanguageThenSetsTheTrackerThenShowsTheSplash) {
    bootToSplash();
    std::vector<std::string> calls = javaCallsSince();
    ASSERT_GE(calls.size(), 3u);
    // The calls are compared by position, because their order matters: the language id comes
    // first, the tracker second, and the splash's own call after both.
    EXPECT_EQ(calls[0], "AppActivity.call_multilang 13");
    EXPECT_EQ(calls[1], "AnalyticsTracker.setTrackerWithTrackingId UA-13572468-1");
    EXPECT_EQ(calls[2], "AppActivity.hideMore");
    EXPECT_NE(layerAs<SplashScreen>(), nullptr);
    EXPECT_TRUE(logged("log main: game_app_init"));
}

TEST_F(FrameTest, LaunchSetsTheFrameLoopDesignSizeAndTallScreenValues) {
    bootToSplash();
    auto* director = engine::Director::getInstance();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isDisplayStats());
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize(), engine::Size(768, 1024));
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::ExactFit);
    EXPECT_TRUE(isIphone5);
    EXPECT_FLOAT_EQ(btn_scaleY, 0.8f);
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    // Only the sum of the four channels is checked: 8 bits for each would give 32, but so would
    // other splits.
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

TEST_F(FrameTest, DeviceLanguageCodesGiveTheirLanguageIdOrEnglish) {
    // A code counts only as two lower-case letters, so "EN", "e", "eng" and the empty code all end
    // at 13, as English does. Id 0 is a real language, reached with "ad", so 0 cannot be used to
    // mean that nothing was chosen.
    const struct {
        const char* code;
        int id;
    } cases[] = {{"hr", 22}, {"lv", 31}, {"th", 49}, {"ga", 13}, {"en", 13}, {"ad", 0},
                 {"zh", 54}, {"ar", 2},  {"EN", 13}, {"e", 13},  {"", 13},   {"eng", 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        resetGameGlobals();
        GameSession session;
        session.options().language = c.code;
        ASSERT_TRUE(session.boot());
        EXPECT_EQ(LanguageID, c.id);
        // Guards the next line, which reads the first call made to Java.
        ASSERT_FALSE(session.javaCalls().empty());
        EXPECT_EQ(session.javaCalls()[0].argument, std::to_string(c.id));
        session.shutdown();
    }
}

TEST_F(FrameTest, AStoredChoiceWinsOverTheDeviceLanguage) {
    // The options are read during launch and so have to be set before it. "fr" alone would give
    // 19, which makes 26 proof that the stored choice was taken.
    options().language = "fr";
    options().storedDefaults = {{"IsLocalAppLanguage", Value(true)},
                                {"MyMultiLanguageID", Value(26)}};
    bootToSplash();
    EXPECT_EQ(LanguageID, 26);
    EXPECT_EQ(javaCallsSince()[0], "AppActivity.call_multilang 26");
}

TEST_F(FrameTest, AStoredIdWithoutTheFlagIsIgnored) {
    options().language = "fr";
    // The id is a valid one, but IsLocalAppLanguage is absent, so the device language decides:
    // "fr" is 19.
    options().storedDefaults = {{"MyMultiLanguageID", Value(26)}};
    bootToSplash();
    EXPECT_EQ(LanguageID, 19);
}

TEST_F(FrameTest, AStoredIdThatIsNoLanguageCountsAsNoChoiceAndIsKept) {
    // Outside the table, or not a whole number at all (a hand-edited or
    // corrupt file): the device language, one log line, the file untouched.
    const Value cases[] = {Value(55),      Value(-1),      Value(1000),
                           Value(INT_MAX), Value(INT_MIN), Value("26"),
                           Value(19.7),    Value(true),    Value(ValueMap{{"id", Value(26)}})};
    // The ids run from 0 to 54, so 55 is the first one beyond the table. The type counts as well:
    // the string "26" is refused although it reads as 26.
    for (const Value& stored : cases) {
        SCOPED_TRACE(stored.asString());
        resetGameGlobals();
        GameSession session;
        session.options().language = "fr";
        session.options().storedDefaults = {{"IsLocalAppLanguage", Value(true)},
                                            {"MyMultiLanguageID", stored}};
        ASSERT_TRUE(session.boot());
        session.step(3);
        // For 19.7 this check proves little, since cutting off the fraction also gives 19; the
        // refusal counted below shows that the value was turned down.
        EXPECT_EQ(LanguageID, 19);
        int refusals = 0;
        for (const std::string& line : session.logLinesWithoutTime()) {
            refusals += line.find("MyMultiLanguageID") != std::string::npos ? 1 : 0;
        }
        // Exactly one line: the refusal must be reported, but not again by a later read of the
        // same key during launch or the first frames.
        EXPECT_EQ(refusals, 1);
        const ValueMap file = session.storedDefaultsFile();
        ASSERT_EQ(file.count("MyMultiLanguageID"), 1u);
        // Compares the whole value, type included, so a stored 19.7 rewritten as 19 would fail
        // here.
        EXPECT_EQ(file.at("MyMultiLanguageID"), stored);
        session.shutdown();
    }
}

TEST_F(FrameTest, BannerDefaultsAreRewrittenAtEveryLaunch) {
    // Both stored values differ from what launch writes, so the checks cannot pass on leftovers:
    // 0.5 has to become 1.0, and false has to become true.
    options().storedDefaults = {{"Scale_Ratio", Value(0.5)}, {"Ad_Gravity_Bottom", Value(false)}};
    bootToSplash();
    EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(defaults().getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), 1.0f);
}

TEST_F(FrameTest, TheFirstSceneIsSquashedOnlyWhenAnAdViewIsLoaded) {
    const struct {
        bool adView, adLoaded;
        float scaleY;
    } cases[] = {
        {false, false, 1.0f}, {true, false, 1.0f}, {false, true, 1.0f}, {true, true, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.adView) + " " + std::to_string(c.adLoaded));
        resetGameGlobals();
        GameSession session;
        // The ratio 0.9 is stored in all four rows, so the two flags alone decide whether it is
        // used.
        session.options().storedDefaults = {{"AdView", Value(c.adView)},
                                            {"isAdLoaded", Value(c.adLoaded)},
                                            {"AdScaleRatio", Value(0.9)}};
        ASSERT_TRUE(session.boot());
        session.step();
        EXPECT_FLOAT_EQ(session.runningScene()->getScaleY(), c.scaleY);
        session.shutdown();
    }
}

TEST_F(FrameTest, AStoredBannerRatioOutsideZeroToOneMeansNoBanner) {
    // "AdScaleRatio" as the Java side might have left it; nullopt: absent.
    const struct {
        const char* name;
        std::optional<Value> ratio;
    } cases[] = {
        {"absent", std::nullopt},
        {"zero", Value(0.0)},
        {"negative", Value(-0.5)},
        {"not a number", Value(std::nan(""))},
        {"too large for a float", Value(1e39)},
        {"above one", Value(1.5)},
        {"a string", Value("0.9")},
        {"a dictionary", Value(ValueMap{{"ratio", Value(0.9)}})},
    };
    // Both banner flags are on in every row, so the ratio is the one thing that can keep the scene
    // at full height. 1e39 is a proper double, but it lies beyond the largest float, about 3.4e38,
    // and would turn infinite when narrowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetGameGlobals();
        GameSession session;
        ValueMap stored{{"AdView", Value(true)}, {"isAdLoaded", Value(true)}};
        // For the absent row the key is left out altogether, which is not the same as storing an
        // empty value; the file must not have gained the key afterwards.
        if (c.ratio) stored["AdScaleRatio"] = *c.ratio;
        session.options().storedDefaults = stored;
        ASSERT_TRUE(session.boot());
        session.step();
        EXPECT_FLOAT_EQ(session.runningScene()->getScaleY(), 1.0f);
        int refusals = 0;
        for (const std::string& line : session.logLinesWithoutTime()) {
            refusals += line.find("AdScaleRatio") != std::string::npos ? 1 : 0;
        }
        // A missing ratio is reported too, as both flags claim that there is a banner.
        EXPECT_EQ(refusals, 1);

        // The splash answers its play button.
        session.tap(kSplashPlayX, kSplashPlayY);
        // The tap above only works in a scene that has a usable height: scaled by zero or by
        // something that is not a number, the button would cover no point on the screen.
        session.step(2);
        EXPECT_NE(session.layerAs<MainScreen>(), nullptr);

        // What the Java side stored stays as it was.
        const ValueMap file = session.storedDefaultsFile();
        const auto kept = file.find("AdScaleRatio");
        if (!c.ratio) {
            EXPECT_EQ(kept, file.end());
        } else {
            ASSERT_NE(kept, file.end());
            // NaN is unequal to itself, so comparing the values would fail even for an untouched
            // file. This row is therefore checked by asking whether both sides are NaN.
            const bool bothNaN = c.ratio->type() == Value::Type::Real &&
                                 std::isnan(c.ratio->asDouble()) &&
                                 std::isnan(kept->second.asDouble());
            EXPECT_TRUE(bothNaN || kept->second == *c.ratio);
        }
        EXPECT_EQ(file.at("AdView"), Value(true));
        EXPECT_EQ(file.at("isAdLoaded"), Value(true));
        session.shutdown();
    }
}

// --- housekeeping keys ---------------------------------------------------------

namespace {
// How many writes of each flag the event log shows.
int flagWrites(GameSession& session, const std::string& flag) {
    int count = 0;
    for (const std::string& line : session.logLinesWithoutTime()) {
        // The whole line has to match, so flag "a" does not count a longer name that begins with
        // it. An empty flag matches the bare name SpineDataFlag_.
        count += line == "default SpineDataFlag_" + flag + " = false" ? 1 : 0;
    }
    return count;
}
}  // namespace

// The keys "1000", "1001" and so on hold flag names. With 1002 stored, the flags a, b and c are
// cleared, a twice. With 999 or nothing stored, only the name under "1000" is used, once; if that
// key is missing too, the name is empty and the bare SpineDataFlag_ is written.
TEST_F(FrameTest, HousekeepingClearsTheFlagsNamedUpToTheStoredNumberThenResetsIt) {
    const struct {
        const char* name;
        ValueMap stored;
        std::vector<std::pair<std::string, int>> writes;
    } cases[] = {
        {"first launch", {}, {{"", 1}}},
        {"1002",
         {{"SpineResetData", Value(1002)},
          {"1000", Value("a")},
          {"1001", Value("b")},
          {"1002", Value("c")}},
         {{"a", 2}, {"b", 1}, {"c", 1}, {"", 0}}},
        {"below 1000", {{"SpineResetData", Value(999)}, {"1000", Value("a")}}, {{"a", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetGameGlobals();
        GameSession session;
        session.options().storedDefaults = c.stored;
        ASSERT_TRUE(session.boot());
        for (const auto& [flag, count] : c.writes)
            EXPECT_EQ(flagWrites(session, flag), count) << flag;
        EXPECT_EQ(session.defaults().getIntegerForKey("SpineResetData"), 1000);
        EXPECT_EQ(session.defaults().getIntegerForKey("SpineIndex"), 1);
        EXPECT_TRUE(session.defaults().hasKey("IsAppOpenFirsTime_Spine"));
        // The fallback passed here is true, so false can only come from a stored value.
        EXPECT_FALSE(session.defaults().getBoolForKey("IsAppOpenFirsTime_Spine", true));
        session.shutdown();
    }
}

TEST(SpineHousekeeping, AHugeStoredNumberIsWalkedOnlyToTheLastKey) {
    // All three numbers lie beyond the last key that is walked, the third by just one. Without the
    // limit INT_MAX would mean more than two billion writes during launch.
    for (int stored : {INT_MAX, 2000000000, kLastSpineHousekeepingKey + 1}) {
        SCOPED_TRACE(stored);
        engine::UserDefaults defaults("");
        defaults.setIntegerForKey("SpineResetData", stored);
        defaults.setStringForKey(std::to_string(kLastSpineHousekeepingKey), "last");
        defaults.setStringForKey(std::to_string(kLastSpineHousekeepingKey + 1), "beyond");
        int flagWritesSeen = 0;
        // The observer is set after the test's own writes, so that it sees just those of the
        // housekeeping. It counts by reference into flagWritesSeen and is told of every key
        // written, hence the test for the prefix.
        defaults.setWriteObserver([&](const std::string& key, const std::string&) {
            flagWritesSeen += key.rfind("SpineDataFlag_", 0) == 0 ? 1 : 0;
        });
        rewriteSpineHousekeeping(defaults);
        // Both ends are included, hence the + 1. Keys that hold no name count as well: they write
        // the bare SpineDataFlag_, which has the same prefix.
        EXPECT_EQ(flagWritesSeen, kLastSpineHousekeepingKey - 1000 + 1);
        EXPECT_TRUE(defaults.hasKey("SpineDataFlag_last"));
        EXPECT_FALSE(defaults.hasKey("SpineDataFlag_beyond"));
        EXPECT_EQ(defaults.getIntegerForKey("SpineResetData"), 1000);
    }
}

TEST(SpineHousekeeping, ANumberOfAFewThousandIsWalkedAsStored) {
    engine::UserDefaults defaults("");
    // 3500 lies below the limit, so the walk must reach the very last key, where the name "end"
    // waits.
    defaults.setIntegerForKey("SpineResetData", 3500);
    defaults.setStringForKey("3500", "end");
    rewriteSpineHousekeeping(defaults);
    EXPECT_TRUE(defaults.hasKey("SpineDataFlag_end"));
}

// --- splash ----------------------------------------------------------------------

TEST_F(FrameTest, SplashBackKeyReachesJavaOnlyFromItsFirstFrame) {
    ASSERT_TRUE(boot());
    // The splash is made but has not had a frame yet, so the key goes unheard; the same key two
    // frames later reaches Java.
    key(6);
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance"), 0);
    step();
    step();
    key(6);
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance"), 1);
    // Another key code changes nothing: the count stays at 1.
    key(5);
    EXPECT_EQ(countJavaCalls("AppActivity.getInstance"), 1);
}

TEST_F(FrameTest, SplashChangesSceneWhereTheTouchEndsOnThePlayButton) {
    // Where the finger goes down does not matter; the point where it is lifted decides. That is
    // why a touch begun at (50, 50) still changes the scene, while one begun on the button and
    // lifted elsewhere does not.
    const struct {
        const char* name;
        float downX, downY, upX, upY;
        bool changes;
    } cases[] = {
        {"on the button", kSplashPlayX, kSplashPlayY, kSplashPlayX, kSplashPlayY, true},
        {"ends on it", 50, 50, kSplashPlayX, kSplashPlayY, true},
        {"leaves it", kSplashPlayX, kSplashPlayY, 50, 50, false},
        {"elsewhere", 50, 50, 60, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetGameGlobals();
        GameSession session;
        ASSERT_TRUE(session.boot());
        // The splash takes input only once it has had a frame, so the touch must not come before
        // this step.
        session.step();
        session.down(c.downX, c.downY);
        session.step();
        session.up(c.upX, c.upY);
        session.step(2);
        EXPECT_EQ(session.layerAs<MainScreen>() != nullptr, c.changes);
        session.shutdown();
    }
}

TEST_F(FrameTest, TwoFingersEndingOnThePlayButtonClickTwiceAndChangeOnce) {
    bootToSplash();
    down(kSplashPlayX, kSplashPlayY, 0);
    down(kSplashPlayX + 5, kSplashPlayY, 1);
    step();
    up(kSplashPlayX, kSplashPlayY, 0);
    // The second finger is lifted before the scene has been replaced, so the splash still hears it
    // and clicks again. It must not start a second change, which would show as another title scene
    // and another screen report.
    up(kSplashPlayX + 5, kSplashPlayY, 1);
    step(3);
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2);
    int titleScenes = 0;
    for (const std::string& line : logLinesWithoutTime()) titleScenes += line == "scene MainScreen";
    EXPECT_EQ(titleScenes, 1);
    EXPECT_EQ(countJavaCalls("AnalyticsTracker.sendScreen"), 1);
}

// --- life cycle ------------------------------------------------------------------

TEST_F(FrameTest, ComingBackRestoresOnlyTheVolumesThatAreSwitchedOn) {
    const struct {
        int musicOn, effectsOn;
        float musicVolume, effectsVolume;
    } cases[] = {{1, 1, 1.0f, 1.0f}, {0, 1, 0.0f, 1.0f}, {1, 0, 1.0f, 0.0f}, {0, 0, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.musicOn) + std::to_string(c.effectsOn));
        resetGameGlobals();
        GameSession session;
        ASSERT_TRUE(session.boot());
        session.step();
        // Set after launch, so that these are the values found when the app goes to the background
        // and returns.
        music = c.musicOn;
        effects = c.effectsOn;
        session.background();
        // Going to the background silences both channels, whatever the switches say. Coming back
        // consults them: in the row 0, 1 the music stays at 0 and the effects return to 1.
        EXPECT_FLOAT_EQ(session.audio().getBackgroundMusicVolume(), 0.0f);
        EXPECT_FLOAT_EQ(session.audio().getEffectsVolume(), 0.0f);
        EXPECT_TRUE(engine::Director::getInstance()->isPaused());
        session.foreground();
        EXPECT_FLOAT_EQ(session.audio().getBackgroundMusicVolume(), c.musicVolume);
        EXPECT_FLOAT_EQ(session.audio().getEffectsVolume(), c.effectsVolume);
        EXPECT_FALSE(engine::Director::getInstance()->isPaused());
        session.shutdown();
    }
}
