// The hand that shows where to drag, and its tap particles.

#include <algorithm>
#include <vector>

#include "support/salon_scene_fixture.h"
#include "support/salon_tools_fixture.h"

namespace {

using engine::Vec2;

class HintTest : public SalonToolsTest {
protected:
    // Tap particles of the hint: the salon's particle systems other than
    // the tools' own emitters.
    std::vector<engine::ParticleSystem*> tapParticles() const {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : salon->getChildren()) {
            auto* system = dynamic_cast<engine::ParticleSystem*>(child);
            if (system == nullptr || system == salon->showerParticle ||
                system == salon->dryerParticle || system == salon->magicParticle) {
                continue;
            }
            found.push_back(system);
        }
        return found;
    }
};

TEST_F(HintTest, HandBlinksLeftOfTheHairTapsSlidesRightAndTapsAgain) {
    advance(0.4);
    EXPECT_EQ(salon->hintHand->getPosition(), Vec2(152, 499));
    EXPECT_EQ(salon->hintHand->getOpacity(), 255);
    EXPECT_TRUE(tapParticles().empty());

    advance(0.5);  // 0.9 s: the blinks are over, the first tap came
    ASSERT_NE(salon->hintParticle, nullptr);
    EXPECT_EQ(salon->hintParticle->getPosition(), Vec2(152, 549));
    EXPECT_EQ(salon->hintParticle->getLocalZOrder(), 6011);
    EXPECT_EQ(salon->hintParticle->getScaleX(), 1);

    advance(1.0);  // 1.9 s: slid to the right, second tap, hand gone
    ASSERT_NE(salon->hintParticle, nullptr);
    EXPECT_EQ(salon->hintParticle->getPosition(), Vec2(639, 722));
    EXPECT_EQ(salon->hintHand->getPosition(), Vec2(639, 672));
    EXPECT_EQ(salon->hintHand->getOpacity(), 0);
}

TEST_F(HintTest, HintComesBackEverySixSecondsWhileAllowed) {
    advance(6.4);
    EXPECT_EQ(salon->hintHand->getPosition(), Vec2(152, 499));
    EXPECT_EQ(salon->hintHand->getOpacity(), 255);
    advance(1.5);
    EXPECT_EQ(salon->hintHand->getPosition(), Vec2(639, 672));
}

TEST_F(HintTest, NoHintOnceAStrokeHasSwitchedItOff) {
    advance(2.0);
    salon->hintAllowed = false;
    salon->hintHand->setPosition(4545654, 564654);
    advance(6.5);
    EXPECT_EQ(salon->hintHand->getPosition(), Vec2(4545654, 564654));
    EXPECT_EQ(salon->hintHand->getOpacity(), 0);
}

TEST_F(HintTest, TapParticlesLeaveOnceFinishedSoAnIdlePlayerGainsNone) {
    // A minute of idling is ten hint runs, twenty taps.
    size_t most = 0;
    for (int i = 0; i < 60; ++i) {
        advance(1.0);
        most = std::max(most, tapParticles().size());
        if (salon->hintParticle != nullptr) {
            EXPECT_EQ(salon->hintParticle->getParent(), salon);
        }
    }
    EXPECT_LE(most, 4u);
}

// The hand blinks by being hidden and shown in turn. A stroke or a panel
// tap that stops the hint while the hand is hidden must leave it visible,
// its resting state, or every later hint would slide an invisible hand.
class HintCutShortTest : public SalonSceneTest {
protected:
    // Steps into the hidden half of one of the hint's blinks.
    void stepIntoAHiddenBlink() {
        for (int frame = 0; frame < 60 && salon->hintHand->isVisible(); ++frame) step();
        ASSERT_FALSE(salon->hintHand->isVisible());
        ASSERT_GT(salon->hintHand->getNumberOfRunningActions(), 0u) << "the hint is running";
    }
    void tapTowel() {
        const Vec2 icon = salon->toolIcon[kTowel]->getPosition();
        tap(icon.x, icon.y);
    }
};

TEST_F(HintCutShortTest, TheNextHintShowsItsHandSlidingAcrossTheHair) {
    for (const bool byStroke : {true, false}) {
        SCOPED_TRACE(byStroke ? "stroke" : "panel tap");
        openSalon();
        stepIntoAHiddenBlink();
        if (byStroke) {
            down(300, 700);
            move(330, 700);
            EXPECT_FALSE(salon->hintAllowed);
            EXPECT_TRUE(salon->hintHand->isVisible());
            up(330, 700);
            advance(0.1);
        }
        tapTowel();  // the hint may run again
        ASSERT_TRUE(salon->toolSelected[kTowel]);
        EXPECT_TRUE(salon->hintHand->isVisible());
        // The hint of 6.0 s blinks, then slides from x 152 to 639.
        const auto sliding = [this] {
            const float x = salon->hintHand->getPosition().x;
            return x > 152 && x < 639;
        };
        for (int frame = 0; frame < 9 * 60 && !sliding(); ++frame) step();
        ASSERT_TRUE(sliding());
        EXPECT_EQ(salon->hintHand->getOpacity(), 255);
        EXPECT_TRUE(salon->hintHand->isVisible());
        TearDown();
    }
}

}  // namespace
