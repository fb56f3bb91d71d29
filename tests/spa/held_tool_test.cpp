// A tool in hand when the touch that holds it does not end normally: a
// second touch begins on another tool, or the platform cancels the touch
// (the app goes to the background).

#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording/recording_audio.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "support/spa_tools_fixture.h"

namespace {

using engine::Vec2;

const Vec2 kOverTheFace{400, 400};

class HeldToolTest : public SpaToolsTest {
protected:
    // Looping effects still playing, by file.
    std::vector<std::string> loopsPlaying() {
        std::vector<std::string> playing;
        for (const engine::RecordingAudio::Played& effect : playedEffects()) {
            if (effect.loop && audio().isEffectPlaying(effect.id)) playing.push_back(effect.file);
        }
        return playing;
    }
    // Tools whose in-hand sprite is anywhere but parked.
    std::vector<int> toolsOut() {
        std::vector<int> out;
        for (int k = 1; k <= kSpaToolCount; ++k) {
            if (spa->toolInHand[k] != nullptr && spa->toolInHand[k]->getPosition() != parkedPoint())
                out.push_back(k);
        }
        return out;
    }
    void cancelTouch() {
        background();
        advance(0.5);
        foreground();
    }
};

TEST_F(HeldToolTest, ASecondPickUpPutsTheHeldToolBackFirst) {
    pickUp(kSpray);
    moveTo(kOverTheFace);
    ASSERT_EQ(loopsPlaying(), std::vector<std::string>{"spray.mp3"});

    pickUp(kSteamer);  // the first finger is still down
    EXPECT_EQ(spa->currentTool, kSteamer);
    EXPECT_EQ(loopsPlaying(), std::vector<std::string>{"steam machine.mp3"});
    EXPECT_EQ(spa->toolIcon[kSteamer]->getScale(), 0);
    moveTo({600, 700});
    release();
    tap(680, 330);  // the wall
    advance(0.6);
    EXPECT_TRUE(loopsPlaying().empty());
    EXPECT_TRUE(toolsOut().empty());
    EXPECT_EQ(spa->toolIcon[kSpray]->getScale(), 1);
    EXPECT_EQ(spa->toolIcon[kSteamer]->getScale(), 1);
    EXPECT_TRUE(spa->menuButton->isVisible());
    EXPECT_TRUE(spa->openEyes->isVisible());

    showPage(8);
    showPage(7);
    advance(0.3);
    EXPECT_TRUE(toolsOut().empty());
    EXPECT_EQ(spa->toolIcon[kSpray]->getScale(), 1);
}

TEST_F(HeldToolTest, ACancelledTouchPutsTheToolDownAndCompletesNothing) {
    struct Case {
        int tool;
        const char* loop;
    };
    const Case cases[] = {{kSpray, "spray.mp3"}, {kSteamer, "steam machine.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        const size_t effects = effectMark();
        pickUp(c.tool);
        moveTo(kOverTheFace);
        ASSERT_EQ(loopsPlaying(), std::vector<std::string>{c.loop});
        cancelTouch();
        EXPECT_TRUE(loopsPlaying().empty());
        EXPECT_EQ(spa->currentTool, 0);
        advance(4.0);  // longer than the steam takes over the face
        EXPECT_TRUE(loopsPlaying().empty());
        EXPECT_TRUE(toolsOut().empty());
        EXPECT_EQ(spa->toolDone[c.tool], 0);
        EXPECT_EQ(timesPlayed("WOW STEAM .mp3", effects), 0);
        EXPECT_EQ(cheersSince(effects), 0);
        EXPECT_TRUE(spa->menuButton->isVisible());
    }
}

// A second finger that picks up a tool takes it and its work over: the
// first finger, still down, moves nothing, and its lift or cancel puts
// nothing down and brings back no button the pick-up hid. When the finger
// that holds the tool lifts, the first one does nothing any more.
TEST_F(HeldToolTest, OnlyTheFingerThatPickedTheToolUpWorksIt) {
    for (const FingerEvent& first : kFingerMovesOrEnds) {
        SCOPED_TRACE(first.name);
        pickUp(kSpray);
        moveTo(kOverTheFace);
        const Vec2 steamerIcon = spa->toolIcon[kSteamer]->getPosition();
        down(steamerIcon.x, steamerIcon.y, 1);
        move(600, 700, 1);
        ASSERT_EQ(spa->currentTool, kSteamer);
        const Vec2 held = spa->toolInHand[kSteamer]->getPosition();

        (this->*first.play)(420, 420, 0);
        step();
        EXPECT_EQ(spa->currentTool, kSteamer);
        EXPECT_EQ(spa->toolInHand[kSteamer]->getPosition(), held);
        EXPECT_EQ(spa->toolIcon[kSteamer]->getScale(), 0);
        EXPECT_EQ(loopsPlaying(), std::vector<std::string>{"steam machine.mp3"});
        EXPECT_FALSE(spa->menuButton->isVisible());
        EXPECT_FALSE(spa->nextButton->isVisible());

        move(620, 720, 1);
        EXPECT_NE(spa->toolInHand[kSteamer]->getPosition(), held);
        up(620, 720, 1);
        EXPECT_EQ(spa->currentTool, 0);
        EXPECT_TRUE(spa->menuButton->isVisible());

        move(400, 400);  // the first finger, if still down, works nothing now
        up(400, 400);
        advance(0.6);
        EXPECT_TRUE(loopsPlaying().empty());
        EXPECT_TRUE(toolsOut().empty());
        EXPECT_EQ(spa->toolIcon[kSteamer]->getScale(), 1);
        TearDown();
        SetUp();
    }
}

// Whatever left a loop sound playing, a tool's own loop never takes its id
// without stopping it, or nothing could stop it any more.
TEST_F(HeldToolTest, APickUpStopsTheLoopWhoseIdItTakes) {
    for (int tool : {kSpray, kSteamer, kGlowSponge, kShinerSponge, kYellowShower}) {
        SCOPED_TRACE(tool);
        spa->toolLoopSoundId = engine::audio().playEffect("HV_shower.mp3", true);
        const unsigned earlier = spa->toolLoopSoundId;
        pickUp(tool);
        ASSERT_EQ(spa->currentTool, tool);
        EXPECT_FALSE(audio().isEffectPlaying(earlier));
        release();
        advance(0.6);
        EXPECT_TRUE(loopsPlaying().empty());
    }
}

// The level screen switches input on 1.0 s after it is made, as the spa's
// fade ends: for that last frame a finger held since before the spa started
// to leave must work no tool, start no sound and end no touch there.
TEST_F(HeldToolTest, AFingerHeldWhileTheSpaLeavesWorksNothingThere) {
    struct Case {
        const char* way;
        bool backKey;
    };
    for (const Case c : {Case{"menu button", false}, Case{"back key with the spray", true}}) {
        SCOPED_TRACE(c.way);
        if (c.backKey) {
            pickUp(kSpray);
            moveTo(kOverTheFace);
            keyBack();
        } else {
            down(68, 975);
        }
        EXPECT_EQ(answersToAFingerHeldIntoTheLevelScreen(420, 420), std::vector<std::string>{});
        TearDown();
        SetUp();
    }
}

// A tool still in hand when the spa leaves is put down as it goes: the
// shower would otherwise go on spraying over the round fade, with no finger
// left to lift it. The back key leaves at once; the menu leaves half a
// second after its tap, time enough for another finger to take a tool.
TEST_F(HeldToolTest, AToolInHandIsPutDownAsTheSpaLeaves) {
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "menu button");
        if (!backKey) tap(68, 975);
        pickUp(kYellowShower);
        moveTo(kOverTheFace);
        ASSERT_TRUE(spa->showerParticle->isActive());
        if (backKey) {
            keyBack();
        } else {
            advance(0.5);
        }
        step();
        ASSERT_TRUE(runningScene()->isTransition());
        EXPECT_FALSE(spa->showerParticle->isActive());
        EXPECT_EQ(spa->currentTool, 0);
        EXPECT_TRUE(loopsPlaying().empty());
        TearDown();
        SetUp();
    }
}

}  // namespace
