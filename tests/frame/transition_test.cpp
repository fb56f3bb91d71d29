// The round fade, the banner layout of scene replacements, the banner report
// and the other Java callbacks.
#include <thread>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "frame/BannerLayout.h"
#include "frame/GameGlobals.h"
#include "frame/JavaCallbacks.h"
#include "frame/TransitionRoundFade.h"
#include "jni/native_callbacks.h"
#include "support/frame_fixture.h"

namespace {
// The scene is not retained here, so each caller hands it straight to runScene, a fade or
// replaceScene.
engine::Scene* sceneWithLayer() {
    auto* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    return scene;
}

}  // namespace

class RoundFadeTest : public FrameTest {
protected:
    // The engine and a first scene must be running before a test can replace anything. Ratio 1.0
    // with the banner at the bottom is the neutral start: nothing is squashed until a test changes
    // the defaults.
    void SetUp() override {
        FrameTest::SetUp();
        startEngine();
        runScene(sceneWithLayer());
        installBannerLayout();
        defaults().setFloatForKey("Scale_Ratio", 1.0f);
        defaults().setBoolForKey("Ad_Gravity_Bottom", true);
        // Read last, once runScene has put the first scene in place.
        outgoing = runningScene();
    }

    // Starts a fade to a new scene and steps once, so it runs.
    TransitionRoundFade* fadeTo(float duration) {
        incoming = sceneWithLayer();
        auto* fade = TransitionRoundFade::create(duration, incoming);
        engine::Director::getInstance()->replaceScene(fade);
        step();
        return fade;
    }

    // Finds the picture by tag among the fade's children; a test checks it for null before reading
    // its scale.
    engine::Node* picture(TransitionRoundFade* fade) {
        return fade->getChildByTag(TransitionRoundFade::kPictureTag);
    }

    // Plain pointers that own nothing. The tests read outgoing only while the fade is still
    // running.
    engine::Scene* outgoing = nullptr;
    engine::Scene* incoming = nullptr;
};

// The picture's scale falls in a straight line from 17 to 1 over the first half second, 32 per
// second, so at 0.25 s it is 17 - 8 = 9. The 0.6 tolerance covers about 0.019 s of drift.
TEST_F(RoundFadeTest, ThePictureShrinksTheScenesSwapAtHalfTimeAndItGrowsBack) {
    TransitionRoundFade* fade = fadeTo(1.0f);
    ASSERT_EQ(runningScene(), fade);
    ASSERT_NE(picture(fade), nullptr);
    EXPECT_NEAR(picture(fade)->getScaleX(), 17.0f, 0.6f);
    EXPECT_FALSE(incoming->isVisible());
    EXPECT_FALSE(inputOn());

    advance(0.25);
    EXPECT_NEAR(picture(fade)->getScaleX(), 9.0f, 0.6f);
    // Now at 0.49 s, just short of half time; the next 0.03 s crosses 0.5 s and swaps which scene
    // is visible.
    advance(0.24);
    EXPECT_FALSE(incoming->isVisible());
    advance(0.03);
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_FALSE(outgoing->isVisible());
    EXPECT_NEAR(picture(fade)->getScaleX(), 1.0f, 0.6f);
    // Reaches about 0.98 s: the fade still runs and input stays off. Another 0.05 s passes the
    // end, which makes incoming the running scene and turns input back on.
    advance(0.46);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(runningScene(), fade);
    advance(0.05);
    EXPECT_EQ(runningScene(), incoming);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(logged("transition TransitionRoundFade 1.0"));
}

// Half of 1.5 s is 0.75 s, so the checks sit on either side of it, at 0.72 s and 0.78 s. A swap
// fixed at half a second would fail the first.
TEST_F(RoundFadeTest, ALongerFadeSwapsAtItsOwnHalfTime) {
    fadeTo(1.5f);
    advance(0.72);
    EXPECT_FALSE(incoming->isVisible());
    advance(0.06);
    EXPECT_TRUE(incoming->isVisible());
}

TEST_F(RoundFadeTest, EveryReplacementAnchorsAndSquashesTheIncomingScene) {
    // A bottom banner anchors the scene at its top edge (y 1.0) and a top banner at its bottom
    // edge (y 0.0), so squashing frees room on the banner's side. The last row shows the anchor is
    // set even at ratio 1.0.
    const struct {
        bool bottom;
        float ratio;
        engine::Vec2 anchor;
    } cases[] = {
        {true, 0.92f, {0.5f, 1.0f}}, {false, 0.91f, {0.5f, 0.0f}}, {true, 1.0f, {0.5f, 1.0f}}};
    for (const auto& c : cases) {
        defaults().setBoolForKey("Ad_Gravity_Bottom", c.bottom);
        defaults().setFloatForKey("Scale_Ratio", c.ratio);
        engine::Scene* before = runningScene();
        // A leftover squash on the outgoing scene, so the check below can see replaceScene put it
        // back to full height.
        before->setScaleY(0.5f);
        engine::Scene* next = sceneWithLayer();
        engine::Director::getInstance()->replaceScene(next);
        EXPECT_FLOAT_EQ(before->getScaleY(), 1.0f);
        EXPECT_EQ(next->getAnchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(next->getScaleY(), c.ratio);
        EXPECT_FLOAT_EQ(next->getScaleX(), 1.0f);
        // The layout is checked before this step because replaceScene applies it at once. The step
        // then makes next the running scene for the following row.
        step();
    }
}

TEST_F(RoundFadeTest, TheIncomingSceneGetsTheRatioWhenTheFadeHandsOver) {
    defaults().setFloatForKey("Scale_Ratio", 0.9f);
    // Kept alive past the hand-over, to see it drop back to full height.
    engine::RefPtr<TransitionRoundFade> fade = fadeTo(1.0f);
    // While it runs, the fade is the scene that carries the squash; at the end the ratio passes to
    // incoming.
    EXPECT_FLOAT_EQ(fade->getScaleY(), 0.9f);
    advance(1.05);
    EXPECT_EQ(runningScene(), incoming);
    EXPECT_FLOAT_EQ(incoming->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(fade->getScaleY(), 1.0f);
}

// --- banner report -----------------------------------------------------------------

TEST_F(RoundFadeTest, BannerReportsFitTheRunningSceneOrAreIgnored) {
    // The ratio is the number, plus one for a bottom banner, over 100: "91" gives 0.92 at the
    // bottom and 0.91 at the top. It must be above 0 and at most 1, so "100" passes at the top but
    // not at the bottom (1.01), and "0" the other way round. Rejected rows leave ratio unused.
    const struct {
        const char* text;
        bool bottom;
        bool applied;
        float ratio;
    } cases[] = {
        {"91", true, true, 0.92f},       {"91", false, true, 0.91f}, {"99", true, true, 1.0f},
        {"100", false, true, 1.0f},      {" 49 ", true, true, 0.5f}, {"+49", true, true, 0.5f},
        {"0", true, true, 0.01f},        {"0", false, false, 0},     {"-1", true, false, 0},
        {"-50", true, false, 0},         {"100", true, false, 0},    {"2147483647", true, false, 0},
        {"99999999999", true, false, 0}, {"", true, false, 0},       {"abc", true, false, 0},
        {"12abc", true, false, 0},       {nullptr, true, false, 0},  {"1e2", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + (c.bottom ? " bottom" : " top"));
        defaults().setBoolForKey("Ad_Gravity_Bottom", c.bottom);
        defaults().setFloatForKey("Scale_Ratio", 0.5f);
        ScalePixels = 100.0f;
        engine::Scene* scene = runningScene();
        // Stops any scaling left from the previous row, which would otherwise move the scene off
        // the 0.75 set next.
        scene->stopAllActions();
        scene->setScaleY(0.75f);
        nativeScaleMyView(c.text);
        EXPECT_FLOAT_EQ(scene->getScaleY(), 0.75f) << "the work waits for the engine thread";
        step();
        if (c.applied) {
            EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio"), c.ratio);
            // The ratio is stored after one step, but the scene gets there through a timed action,
            // so its height is checked after 0.55 s.
            advance(0.55);
            EXPECT_NEAR(scene->getScaleY(), c.ratio, 1e-5);
        } else {
            EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
            EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio"), 0.5f);
            EXPECT_FLOAT_EQ(scene->getScaleY(), 0.75f);
        }
    }
}

// With the bottom banner from SetUp, "91" works out to 0.92, the height the scene already has. No
// action starts and the stored 0.3 stays, but the anchor still moves to the top edge.
TEST_F(RoundFadeTest, AReportOfTheCurrentRatioOnlyMovesTheAnchor) {
    runningScene()->setScaleY(0.92f);
    runningScene()->setAnchorPoint({0.5f, 0.5f});
    defaults().setFloatForKey("Scale_Ratio", 0.3f);
    nativeScaleMyView("91");
    step();
    EXPECT_EQ(runningScene()->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(runningScene()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio"), 0.3f);
}

TEST_F(FrameTest, AReportDuringAFadeRefitsItAndTheIncomingSceneGetsTheRatio) {
    bootToTitle();
    advance(4.0);
    tap(557, 411);
    // Long enough after the tap for the transition to be running, and short enough that it has not
    // finished when the report arrives.
    advance(1.3);
    ASSERT_TRUE(runningScene()->isTransition());
    nativeScaleMyView("91");
    step();
    EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio"), 0.92f);
    advance(1.0);
    ASSERT_FALSE(runningScene()->isTransition());
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), 0.92f);
    EXPECT_EQ(runningScene()->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
}

TEST_F(FrameTest, TheTitleAfterTheSplashGetsTheBannerLayoutAndAnswersWhereSeen) {
    ASSERT_TRUE(boot());
    step();
    defaults().setFloatForKey("Scale_Ratio", 0.9f);
    tap(399, 409);
    step(2);
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), 0.9f);
    EXPECT_EQ(runningScene()->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    advance(4.0);
    // The scene is squashed towards its top edge at y 1024, so what was drawn at y 411 is now seen
    // at 1024 - 613 * 0.9 = 472.3. x is not scaled.
    tap(557, 1024 - (1024 - 411) * 0.9f);
    EXPECT_FALSE(isMainScreen);
}

// "50" is a valid report and would store 0.50 or 0.51, so the unchanged values come from there
// being no running scene.
TEST_F(FrameTest, AReportBeforeAnySceneRunsChangesNothing) {
    startEngine();
    defaults().setFloatForKey("Scale_Ratio", 1.0f);
    nativeScaleMyView("50");
    step();
    EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
    EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio"), 1.0f);
}

// Needs no engine, so it uses no fixture. Space around the number and a sign touching it are
// accepted; a gap inside, or a value one past int's maximum, gives nullopt.
TEST(BannerReport, ParsesWholeDecimalNumbersOnly) {
    EXPECT_EQ(parseBannerReport("91"), 91);
    EXPECT_EQ(parseBannerReport("-3"), -3);
    EXPECT_EQ(parseBannerReport("\t7\n"), 7);
    EXPECT_EQ(parseBannerReport("2147483647"), 2147483647);
    EXPECT_EQ(parseBannerReport("2147483648"), std::nullopt);
    EXPECT_EQ(parseBannerReport("- 3"), std::nullopt);
    EXPECT_EQ(parseBannerReport("3 4"), std::nullopt);
    EXPECT_EQ(parseBannerReport(nullptr), std::nullopt);
}

// --- the other callbacks -----------------------------------------------------------

TEST_F(FrameTest, VideoAdCallbacksShowTheirBoxAndStoreTheFlag) {
    bootToSplash();
    const size_t since = mark();
    nativeIsAdColonyAdAvailable();
    nativeAdColonyVideoShown();
    step();
    // Compared whole and in order: each callback shows its box before it stores the flag, and the
    // two run in the order they were called.
    std::vector<std::string> lines = linesSince(since);
    std::vector<std::string> expected = {
        "messagebox \"AdColony ad Available\" \"AdColony ad Available\"",
        "default isAdColonyAdAvailable = true",
        "messagebox \"AdColony Video Compelte\" \"AdColony Video Compelte\"",
        "default isAdColonyAdAvailable = false"};
    EXPECT_EQ(lines, expected);
    // The stored file holds the later write, false.
    EXPECT_FALSE(storedDefaultsFile().at("isAdColonyAdAvailable").asBool());
}

TEST_F(FrameTest, CameraAndShareCallbacksOnlyLog) {
    bootToSplash();
    const size_t since = mark();
    nativeCamaraCallback();
    nativeSaveShareCallback();
    step();
    std::vector<std::string> expected = {"log dev: camara final redirect",
                                         "log dev: IMAGE CAPTURED", "log dev: Sharing Done"};
    EXPECT_EQ(linesSince(since), expected);
}

TEST_F(FrameTest, CallbacksFromAnotherThreadLoseNoWrite) {
    bootToSplash();
    constexpr int kRounds = 200;
    // The lambda can use kRounds without capturing it because it is a compile-time constant.
    std::thread java([] {
        for (int i = 0; i < kRounds; ++i) {
            nativeIsAdColonyAdAvailable();
            nativeAdColonyVideoShown();
            nativeScaleMyView(i % 2 ? "91" : "98");
        }
    });
    // Writes another key while the Java thread is posting, so a lost update on either side would
    // show in the final values.
    for (int i = 0; i < 50; ++i) {
        defaults().setIntegerForKey("engineThreadCounter", i);
        step();
    }
    // Joining first means every call has been made before the last step runs what is still
    // waiting.
    java.join();
    step();
    int boxes = 0;
    // rfind from position 0 matches only at the start of the line, so each message box line adds
    // one; two per round make 400.
    for (const std::string& line : logLinesWithoutTime()) boxes += line.rfind("messagebox", 0) == 0;
    EXPECT_EQ(boxes, 2 * kRounds);
    // The fallback is true, so a missing key fails as well as a wrong value.
    EXPECT_FALSE(defaults().getBoolForKey("isAdColonyAdAvailable", true));
    EXPECT_EQ(defaults().getIntegerForKey("engineThreadCounter"), 49);
    // The last round is i = 199, which is odd, so the final report is "91", or 0.92 with the
    // banner at the bottom.
    EXPECT_FLOAT_EQ(defaults().getFloatForKey("Scale_Ratio"), 0.92f);
}
