// Tools passed over the face at the end: spray, steamer, glow and shiner
// sponges.

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "support/spa_tools_fixture.h"

namespace {

using engine::Vec2;

const Vec2 kSteamerOnFace{400, 400};
const Vec2 kSpongeOnFace{400, 500};
// Far enough from the steamer and sponge points that a move here takes either tool off the face
// and breaks its count.
const Vec2 kOffTheFace{100, 800};

class FinishingTest : public SpaToolsTest {
protected:
    // The finger that holds the spray bottle over checkpoint i.
    Vec2 sprayFingerFor(int i) { return spa->checkpointPos[i] + Vec2(0, -100); }
    // Tag 20 marks a wet checkpoint. The checkpoints are numbered 1 to 44, so the loop starts at
    // 1.
    int wetCheckpoints() {
        int n = 0;
        for (int i = 1; i <= 44; ++i) n += spa->coverageCheckpoint[i]->getTag() == 20 ? 1 : 0;
        return n;
    }
    // A move wets one checkpoint, which need not be the one aimed at because the bottle covers
    // many at once, so up to three passes pick up the leftovers. Both loops watch currentTool,
    // since wetting the last checkpoint takes the spray out of the hand and further moves would
    // have no tool to work.
    void sprayWholeFace() {
        for (int pass = 0; pass < 3 && spa->currentTool == kSpray; ++pass) {
            for (int i = 1; i <= 44 && spa->currentTool == kSpray; ++i) moveTo(sprayFingerFor(i));
        }
    }
    // The x offset alternates between 0 and 1, so no two moves in a row within a call land on the
    // same point. The finger stays down afterwards.
    void rub(int times, Vec2 at) {
        for (int i = 0; i < times; ++i) moveTo(at + Vec2(static_cast<float>(i % 2), 0));
    }
};

TEST_F(FinishingTest, SprayWetsOneCheckpointPerMoveAndBuildsTheSheen) {
    pickUp(kSpray);
    EXPECT_TRUE(isPlaying("spray.mp3"));
    EXPECT_EQ(spa->toolLoopSoundId, lastPlayId("spray.mp3"));
    // The bottle covers many checkpoints here; one is wetted per move.
    moveTo({400, 500});
    EXPECT_EQ(wetCheckpoints(), 1);
    // The sheen gains 5 opacity with each wetted checkpoint: one gives 5, two give 10.
    EXPECT_EQ(spa->sprayOverlay->getOpacity(), 5);
    moveTo({400, 501});
    EXPECT_EQ(wetCheckpoints(), 2);
    EXPECT_EQ(spa->sprayOverlay->getOpacity(), 10);
    EXPECT_TRUE(spa->closedEyes->isVisible());
    // Progress survives the end of the touch.
    release();
    advance(0.6);
    EXPECT_FALSE(isPlaying("spray.mp3"));
    EXPECT_EQ(wetCheckpoints(), 2);
    EXPECT_EQ(spa->sprayOverlay->getOpacity(), 10);
}

TEST_F(FinishingTest, FortyFourthCheckpointFinishesTheSprayStarsOnlyTheFirstTime) {
    // The second round shows that finishing resets the checkpoints and the sheen, so the whole
    // spray can be done again. The cheer comes in both rounds, the star sound in the first alone.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Taken anew each round, so that the counts below leave out the sounds of the round
        // before.
        const size_t effects = effectMark();
        pickUp(kSpray);
        sprayWholeFace();
        EXPECT_EQ(spa->currentTool, 0);
        EXPECT_EQ(wetCheckpoints(), 0);
        EXPECT_EQ(spa->sprayOverlay->getOpacity(), 0);
        EXPECT_EQ(spa->toolDone[kSpray], 1);
        EXPECT_EQ(cheersSince(effects), 1);
        EXPECT_TRUE(spa->openEyes->isVisible());
        release();
        advance(0.6);
        EXPECT_EQ(timesPlayed("particle 1.mp3", effects), round == 1 ? 1 : 0);
    }
}

TEST_F(FinishingTest, SteamerMustStayOverTheFaceForThreeSeconds) {
    struct Case {
        const char* name;
        double overFace;  // seconds over the face with the finger down
        bool thenOff;     // moved off the face (else the finger is lifted)
        bool completes;
    };
    // The completing case has to stay last: the loop never resets toolDone, and the earlier cases
    // expect it to be 0.
    const Case cases[] = {
        {"2.9 s, then off the face", 2.9, true, false},
        {"2 s, then lifted", 2.0, false, false},
        {"3 s held still", 3.05, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickUp(kSteamer);
        EXPECT_TRUE(isPlaying("steam machine.mp3"));
        moveTo(kSteamerOnFace);
        EXPECT_EQ(spa->steamParticle->getPosition(), kSteamerOnFace + Vec2(0, 246));
        advance(c.overFace);
        if (c.thenOff) moveTo(kOffTheFace);
        // In the lifted case the finger is still down at this point, so the steamer is still in
        // hand although nothing is complete.
        EXPECT_EQ(spa->currentTool, c.completes ? 0 : kSteamer);
        release();
        // Longer than a whole count of 3 s, so a timer that outlived the lift or the move off the
        // face would show up in the checks below.
        advance(3.2);
        EXPECT_EQ(spa->toolDone[kSteamer], c.completes ? 1 : 0);
        EXPECT_EQ(timesPlayed("WOW STEAM .mp3"), c.completes ? 1 : 0);
    }
}

TEST_F(FinishingTest, SteamerBackOverTheFaceStartsAFreshCount) {
    pickUp(kSteamer);
    moveTo(kSteamerOnFace);
    advance(2.9);
    moveTo(kOffTheFace);
    moveTo(kSteamerOnFace);
    // The two stays add up to 5.8 s over the face, but the second is only 2.9 s long, so nothing
    // may complete yet.
    advance(2.9);
    // Moves while it counts keep the first expiry.
    moveTo(kSteamerOnFace + Vec2(5, 5));
    EXPECT_EQ(spa->toolDone[kSteamer], 0);
    // Brings the second stay to 3.05 s. Had the small move above restarted the count, only 0.15 s
    // would have passed and the steamer would still be in hand.
    advance(0.15);
    EXPECT_EQ(spa->toolDone[kSteamer], 1);
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("WOW STEAM .mp3"));
}

TEST_F(FinishingTest, SpongesNeedFiftyMovesInARowOnTheFace) {
    struct Case {
        int sponge;
        const char* loop;
        const char* voice;
    };
    for (const Case& c : {Case{kGlowSponge, "glow bottle.mp3", "WOW MY FACE IS GLOWING .mp3"},
                          Case{kShinerSponge, "Shiner bottle.mp3", "IT LOOK SO PRETY .mp3"}}) {
        SCOPED_TRACE(c.sponge);
        pickUp(c.sponge);
        EXPECT_TRUE(isPlaying(c.loop));
        // Each run stops one move short of fifty. The two make 98 moves on the face, yet the move
        // off it between them keeps them from adding up.
        rub(49, kSpongeOnFace);
        moveTo(kOffTheFace);
        rub(49, kSpongeOnFace);
        EXPECT_EQ(spa->currentTool, c.sponge);
        EXPECT_EQ(spa->toolDone[c.sponge], 0);
        // The end of a touch also starts the count over.
        release();
        advance(0.6);
        pickUp(c.sponge);
        rub(49, kSpongeOnFace);
        release();
        advance(0.6);
        pickUp(c.sponge);
        // The 49 moves of the touch before count for nothing, so it takes all fifty of this touch
        // to complete the sponge.
        rub(50, kSpongeOnFace);
        EXPECT_EQ(spa->currentTool, 0);
        EXPECT_EQ(spa->toolDone[c.sponge], 1);
        EXPECT_EQ(spa->voiceSoundId, lastPlayId(c.voice));
        EXPECT_FALSE(isPlaying(c.loop));
        release();
        advance(0.6);
    }
}

TEST_F(FinishingTest, ShineVoiceStartsOverTheVoiceThatPlays) {
    struct Case {
        int sponge;
        // The glow sponge's voice cuts off the one that plays, while the shiner's voice sounds
        // along with it. Both put their own id in voiceSoundId.
        bool earlierVoiceGoesOn;
    };
    for (const Case& c : {Case{kGlowSponge, false}, Case{kShinerSponge, true}}) {
        SCOPED_TRACE(c.sponge);
        spa->playVoice("USE TOWEL .mp3");
        // Kept here because voiceSoundId is overwritten when the sponge completes, and the earlier
        // voice can then be asked about only through this copy.
        const unsigned earlier = spa->voiceSoundId;
        pickUp(c.sponge);
        rub(50, kSpongeOnFace);
        EXPECT_EQ(audio().isEffectPlaying(earlier), c.earlierVoiceGoesOn);
        EXPECT_NE(spa->voiceSoundId, earlier);
        release();
        advance(0.6);
    }
}

TEST_F(FinishingTest, PickUpPromptsOfSprayAndSteamerComeOneTimeInNine) {
    struct Case {
        int tool;
        const char* prompt;
    };
    for (const Case& c :
         {Case{kSpray, "SPRAY IT .mp3"}, Case{kSteamer, "IT;S TIME FOR TAKING STEAM.mp3"}}) {
        // The flag given to pickUp settles whether the prompt comes, so both outcomes are checked
        // exactly and neither is left to chance.
        for (bool prompt : {false, true}) {
            SCOPED_TRACE(c.prompt);
            const size_t effects = effectMark();
            pickUp(c.tool, prompt);
            EXPECT_EQ(timesPlayed(c.prompt, effects), prompt ? 1 : 0);
            release();
            advance(0.6);
        }
    }
}

}  // namespace
