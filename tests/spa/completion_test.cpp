// The spa's finish check, its thank-you and the shared voice channel.

#include <set>

#include "frame/ParticleSetup.h"
#include "support/spa_scene_fixture.h"

namespace {

// Sets the spa's step flags by hand, runs frames, and reads the outcome from the log, the played
// sounds and the next button. The finish check logs one line per frame while it is scheduled and a
// second, different line when the flags in this list are all 1; at that point it unschedules
// itself. Flags alone change nothing: a frame has to run after they are set. The last tests cover
// the voice channel, where voiceSoundId holds the one clip that the next voice stops.
const int kRequired[] = {2, 3, 4, 6, 7, 8, 16, 18, 19, 21, 22, 23, 24, 25, 27, 29};
const char* const kThanks = "MY FACE LOOKS SO BEAUTIFUL THANK YOU SO MUCH .mp3";

class SpaCompletion : public SpaSceneTest {
protected:
    void markAllRequiredDone() {
        for (int step : kRequired) spa->toolDone[step] = 1;
    }
    // Compares whole lines, so the text must be complete, and counts from the start of the log. A
    // test that wants only new lines subtracts an earlier count.
    int linesSaying(const std::string& text) {
        int n = 0;
        for (const std::string& line : logLinesWithoutTime()) n += line == "log dev: " + text;
        return n;
    }
};

TEST_F(SpaCompletion, TheCheckRunsEveryFrameUntilTheFinish) {
    openSpa();
    const int before = linesSaying("doneeeeeee11");
    step(10);
    EXPECT_EQ(linesSaying("doneeeeeee11") - before, 10);
    EXPECT_EQ(linesSaying("doneeeeeee22222"), 0);
}

TEST_F(SpaCompletion, EveryRequiredStepIsNeededForTheFinish) {
    openReadySpa();
    for (int missing : kRequired) {
        SCOPED_TRACE(missing);
        // Sets the full list again each round, which restores the flag cleared in the round
        // before; exactly one step is then open.
        markAllRequiredDone();
        spa->toolDone[missing] = 0;
        step(2);
        EXPECT_EQ(linesSaying("doneeeeeee22222"), 0);
    }
}

TEST_F(SpaCompletion, StepsThatAreNotRequiredDoNotCount) {
    openReadySpa();
    for (int k = 1; k <= kSpaToolCount; ++k) spa->toolDone[k] = 1;
    // These are the numbers from 1 to 29 that kRequired lacks, so the two lists must change
    // together.
    for (int k : {1, 5, 9, 10, 11, 12, 13, 14, 15, 17, 20, 26, 28}) spa->toolDone[k] = 0;
    step(2);
    EXPECT_EQ(linesSaying("doneeeeeee22222"), 1);
}

TEST_F(SpaCompletion, TheFinishPulsesTheNextButtonBurstsAndThanksOnce) {
    openReadySpa();
    spa->RandomVocal();
    // Kept now because the thank-you overwrites voiceSoundId.
    const unsigned compliment = spa->voiceSoundId;
    // Hidden first, so that seeing it later proves the finish itself shows it.
    spa->nextButton->setVisible(false);
    markAllRequiredDone();
    step();
    EXPECT_EQ(linesSaying("doneeeeeee22222"), 1);
    EXPECT_FALSE(spa->isScheduled(Spa_View::kViewDoneKey));
    EXPECT_TRUE(spa->nextButton->isVisible());
    EXPECT_TRUE(isPlaying(kThanks));
    EXPECT_EQ(spa->voiceSoundId, lastPlayId(kThanks));
    EXPECT_FALSE(audio().isEffectPlaying(compliment)) << "the thank-you cuts the last clip";
    EXPECT_EQ(spa->particleSetup->isPhase, 1);

    advance(0.5);
    EXPECT_NEAR(spa->nextButton->getScaleX(), 1.1f, 0.01);
    EXPECT_NEAR(spa->nextButton->getScaleY(), 0.9f, 0.01);
    advance(0.5);
    EXPECT_NEAR(spa->nextButton->getScaleX(), 1.0f, 0.01);
    EXPECT_NEAR(spa->nextButton->getScaleY(), 0.8f, 0.01);
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
    // The flags are still all 1 here; only the unscheduled check keeps the finish from repeating.
    advance(2.0);
    EXPECT_EQ(linesSaying("doneeeeeee22222"), 1);
    EXPECT_EQ(timesPlayed(kThanks), 1);
    EXPECT_GT(spa->nextButton->getNumberOfRunningActions(), 0u) << "the pulse goes on";
    EXPECT_EQ(spa->nextButton->getOpacity(), 255) << "still usable";
}

TEST_F(SpaCompletion, APendingStepBurstBecomesThePhaseBurstAtItsOwnTime) {
    openReadySpa();
    // This burst is due after 0.1 s, and the finish comes one frame later, while it still waits.
    spa->particleSetup->ResetParticle(false, {403, 570}, 0.1f);
    markAllRequiredDone();
    step();
    advance(0.15);
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
    EXPECT_EQ(timesPlayed("particle 1.mp3"), 0);
    advance(0.6);
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
}

TEST_F(SpaCompletion, ComplimentsShareTheVoiceChannelAndCoverAllSeven) {
    openReadySpa();
    const std::set<std::string> clips(kCheers.begin(), kCheers.end());
    std::set<std::string> heard;
    unsigned previous = spa->voiceSoundId;
    // With an even pick among seven clips, 80 draws miss one of them about once in 30,000 runs.
    for (int i = 0; i < 80; ++i) {
        spa->RandomVocal();
        const std::string played = playedEffects().back().file;
        EXPECT_TRUE(clips.count(played)) << played;
        heard.insert(played);
        EXPECT_EQ(spa->voiceSoundId, playedEffects().back().id);
        if (previous != 0) {
            EXPECT_FALSE(audio().isEffectPlaying(previous));
        }
        previous = spa->voiceSoundId;
    }
    EXPECT_EQ(heard, clips);
}

TEST_F(SpaCompletion, AVoiceStopsTheClipBeforeIt) {
    openReadySpa();
    spa->playVoice("WOW STEAM .mp3");
    const unsigned first = spa->voiceSoundId;
    spa->playVoice("USE TOWEL .mp3");
    EXPECT_FALSE(audio().isEffectPlaying(first));
    EXPECT_TRUE(isPlaying("USE TOWEL .mp3"));
}

}  // namespace
