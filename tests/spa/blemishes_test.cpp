// Picking tools: the pin pops the pimples (each leaves a mark), the mark
// remover clears the marks, the tweezers pluck the stray eyebrow hairs.

#include <cmath>
#include <string>

#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "frame/HintAnimation.h"
#include "support/spa_tools_fixture.h"

namespace {

using engine::Vec2;

class BlemishesTest : public SpaToolsTest {
protected:
    // Fingers that bring each tool's collider or probe onto target i.
    Vec2 pinFingerFor(int i) { return spa->pickSpot[i] + Vec2(50, -160); }
    Vec2 removerFingerFor(int i) { return spa->pickSpot[i] + Vec2(30, -140); }
    Vec2 tweezersFingerFor(int i) { return spa->hairSpot[i] + Vec2(38, -222); }

    void popAllPimples() {
        pickUp(kPimplePin);
        for (int i = 1; i <= 8; ++i) moveTo(pinFingerFor(i));
        release();
        advance(0.6);
    }
    void removeAllMarks() {
        pickUp(kDotRemover);
        for (int i = 1; i <= 8; ++i) moveTo(removerFingerFor(i));
        release();
        advance(0.6);
    }
    int burstsAt(Vec2 p) {
        int n = 0;
        for (engine::Node* child : spa->getChildren()) {
            const Vec2 at = child->getPosition();
            const bool there = std::abs(at.x - p.x) < 0.01f && std::abs(at.y - p.y) < 0.01f;
            if (dynamic_cast<engine::ParticleSystem*>(child) && there) ++n;
        }
        return n;
    }
    // Where the squeezed character layer shows a point of its own.
    static Vec2 seenAt(Vec2 layerPoint) {
        return {layerPoint.x, 512 + (layerPoint.y - 512) * 0.8f};
    }
};

TEST_F(BlemishesTest, PinPickUpRingsEveryPimpleStillOnTheFace) {
    pickUp(kPimplePin);
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("REMOVE THE PIMPLES .mp3"));
    advance(0.15);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spa->roundHint[i]->ringSprite->getPosition(), spa->pimpleSpot[i]);
        EXPECT_EQ(spa->roundHint[i]->ringSprite->getOpacity(), 255);
    }
}

TEST_F(BlemishesTest, PoppedPimpleLeavesItsMarkAndABurstWhereThePimpleWasSeen) {
    pickUp(kPimplePin);
    const size_t effects = effectMark();
    moveTo(pinFingerFor(4));
    EXPECT_EQ(spa->pimpleSprite[4]->getTag(), 10);
    EXPECT_EQ(spa->pimpleSprite[4]->getPosition(), parkedPoint());
    EXPECT_TRUE(spa->pimpleDot[4]->isVisible());
    EXPECT_EQ(spa->pimpleDot[4]->getPosition(), spa->pimpleSpot[4]);
    // On the pimple as drawn, not at its unsqueezed layer point.
    EXPECT_EQ(burstsAt(seenAt(spa->pimpleSpot[4])), 1);
    EXPECT_EQ(burstsAt(spa->pimpleSpot[4]), 0);
    EXPECT_EQ(timesPlayed("pimple remove.mp3", effects), 1);
    EXPECT_EQ(spa->roundHint[4]->ringSprite->getOpacity(), 0);
    // The others stay.
    EXPECT_NE(spa->pimpleSprite[3]->getTag(), 10);
    EXPECT_FALSE(spa->pimpleDot[3]->isVisible());
}

TEST_F(BlemishesTest, OneSweepRemovesEveryTargetItReaches) {
    spa->pickTarget[2]->setPosition(spa->pickSpot[1] + Vec2(10, 0));
    spa->pickTarget[3]->setPosition(spa->pickSpot[1] + Vec2(-10, 0));
    pickUp(kPimplePin);
    const size_t effects = effectMark();
    moveTo(pinFingerFor(1));
    for (int i : {1, 2, 3}) EXPECT_EQ(spa->pimpleSprite[i]->getTag(), 10);
    EXPECT_EQ(timesPlayed("pimple remove.mp3", effects), 3);
}

TEST_F(BlemishesTest, MarkRemoverWaitsForThePimples) {
    showPage(5);
    EXPECT_EQ(spa->toolIcon[kDotRemover]->getOpacity(), 150);
    pickUp(kDotRemover);
    EXPECT_EQ(spa->currentTool, 0);
    release();

    pickUp(kPimplePin);
    for (int i = 1; i <= 7; ++i) moveTo(pinFingerFor(i));
    EXPECT_EQ(spa->toolIcon[kDotRemover]->getOpacity(), 150);
    EXPECT_EQ(spa->currentTool, kPimplePin);
    const size_t effects = effectMark();
    moveTo(pinFingerFor(8));
    EXPECT_EQ(spa->toolIcon[kDotRemover]->getOpacity(), 255);
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_EQ(spa->pimpleSprite[1]->getTag(), 20);
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("ALL THE PIMPLES ARE GONE NOW .mp3"));
    release();
    advance(0.6);
    EXPECT_EQ(timesPlayed("particle 1.mp3", effects), 1);
    // The pin sets no step flag.
    EXPECT_EQ(spa->toolDone[kPimplePin], 0);
}

TEST_F(BlemishesTest, MarksRemovedCompleteTheStepAndLockTheRemover) {
    popAllPimples();
    pickUp(kDotRemover);
    EXPECT_EQ(spa->currentTool, kDotRemover);
    advance(0.15);
    EXPECT_EQ(spa->roundHint[5]->ringSprite->getPosition(), spa->pimpleSpot[5]);
    const size_t effects = effectMark();
    for (int i = 1; i <= 8; ++i) moveTo(removerFingerFor(i));
    EXPECT_EQ(timesPlayed("face dot remover.mp3", effects), 8);
    // Each spot has had two bursts where it is seen: its pimple's and its mark's.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(burstsAt(seenAt(spa->pimpleSpot[i])), 2) << i;
    EXPECT_EQ(spa->toolDone[kDotRemover], 1);
    EXPECT_EQ(spa->toolIcon[kDotRemover]->getOpacity(), 150);
    EXPECT_EQ(spa->pimpleDot[1]->getTag(), 20);
    EXPECT_EQ(spa->pimpleDot[6]->getPosition(), parkedPoint());
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("WOW NO MORE MARKS ON MY FACE .mp3"));
}

// The finished step marks its first target with its own tag; that target
// must still count as gone, or a later sweep over its spot would pop it again,
// replay the completion and light the locked mark remover once more.
TEST_F(BlemishesTest, FinishedStepsDoNotRepeatWhenTheirSpotsAreSweptAgain) {
    popAllPimples();
    removeAllMarks();
    ASSERT_EQ(spa->toolIcon[kDotRemover]->getOpacity(), 150);

    const size_t effects = effectMark();
    pickUp(kPimplePin);
    moveTo(pinFingerFor(1));
    EXPECT_EQ(timesPlayed("pimple remove.mp3", effects), 0);
    EXPECT_EQ(timesPlayed("ALL THE PIMPLES ARE GONE NOW .mp3", effects), 0);
    EXPECT_EQ(spa->pimpleSprite[1]->getTag(), 20);
    EXPECT_EQ(spa->toolIcon[kDotRemover]->getOpacity(), 150);
    EXPECT_EQ(spa->currentTool, kPimplePin);
    // The pin's pick-up still speaks.
    EXPECT_EQ(timesPlayed("REMOVE THE PIMPLES .mp3", effects), 1);
}

TEST_F(BlemishesTest, TweezersPluckHairsThatJumpAndFallAway) {
    pickUp(kTweezers);
    engine::Sprite* tweezers = spa->toolInHand[kTweezers];
    const size_t effects = effectMark();
    moveTo(tweezersFingerFor(2));
    moveTo(tweezersFingerFor(6));
    EXPECT_EQ(spa->eyebrowHair[2]->getTag(), 10);
    EXPECT_EQ(spa->eyebrowHair[6]->getTag(), 10);
    EXPECT_NE(spa->eyebrowHair[1]->getTag(), 10);
    EXPECT_TRUE(spa->closedEyes->isVisible());
    // Two hairs in quick succession: one snap of the tweezers.
    EXPECT_EQ(timesPlayed("tweezer.mp3", effects), 1);
    advance(0.25);
    EXPECT_EQ(pictureOf(tweezers), "SV_tweezers_u11.png");
    advance(0.1);
    EXPECT_EQ(pictureOf(tweezers), "SV_tweezers_u12.png");
    advance(1.3);
    EXPECT_LT(spa->eyebrowHair[2]->getPosition().y, spa->hairSpot[2].y - 1900);
    moveTo(tweezersFingerFor(3));
    EXPECT_EQ(timesPlayed("tweezer.mp3", effects), 2);
}

TEST_F(BlemishesTest, EighthHairCompletesTheStepWhileItStillJumps) {
    pickUp(kTweezers);
    for (int i = 1; i <= 8; ++i) moveTo(tweezersFingerFor(i));
    EXPECT_EQ(spa->toolDone[kTweezers], 1);
    EXPECT_EQ(spa->eyebrowHair[1]->getTag(), 20);
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_TRUE(spa->openEyes->isVisible());
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("MY EYE BROWS ;LOOKS SO COOL .mp3"));
    EXPECT_GT(spa->eyebrowHair[8]->getNumberOfRunningActions(), 0u);
}

}  // namespace
