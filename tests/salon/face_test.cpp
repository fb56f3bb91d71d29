// The girl's blinks, shut eyes, moods and giggle.

#include "engine/render/texture.h"
#include "support/salon_tools_fixture.h"

namespace {

// Keeps the clock under the test's control: with the mood timer running, a call to advance could
// change the face by itself. The timer can only be removed once the base SetUp has run, since that
// provides the salon.
class FaceTest : public SalonToolsTest {
protected:
    void SetUp() override {
        SalonToolsTest::SetUp();
        // Moods come only when a test asks for them.
        salon->unschedule(HairSalon::kRandomAnimationKey);
    }
    std::string brow() const { return pictureOf(salon->eyebrowSprite); }
    std::string lips() const { return pictureOf(salon->lipsSprite); }
    std::string lids() const { return pictureOf(salon->eyelidSprite); }
};

constexpr const char* kOpen = "HV_Character_EyeAnimation2.png";
constexpr const char* kClosed = "HV_Character_EyeAnimation1.png";
constexpr const char* kGiggle = "GIRL EXPRESSION.mp3";

TEST_F(FaceTest, BlinkShutsTheEyesFrom150To300Milliseconds) {
    struct Moment {
        double at;
        const char* lids;
        bool lashes;
    };
    salon->EyeAnimation();
    // The moments are absolute times but advance takes a step, so now holds the time reached so
    // far: going from 0.25 to 0.4 advances by 0.15.
    double now = 0;
    for (const Moment& m :
         {Moment{0.1, kOpen, true}, Moment{0.2, kClosed, false}, Moment{0.25, kClosed, false},
          Moment{0.4, kOpen, true}, Moment{0.6, kOpen, true}}) {
        SCOPED_TRACE(m.at);
        advance(m.at - now);
        now = m.at;
        EXPECT_EQ(lids(), m.lids);
        EXPECT_EQ(salon->eyelashSprite->isVisible(), m.lashes);
    }
}

TEST_F(FaceTest, ClosedEyesHideTheLashesUntilOpenedAgain) {
    salon->closeEyes();
    EXPECT_EQ(lids(), kClosed);
    EXPECT_FALSE(salon->eyelashSprite->isVisible());
    salon->openEyes();
    EXPECT_EQ(lids(), kOpen);
    EXPECT_TRUE(salon->eyelashSprite->isVisible());
    // Opening the eyes brings the stopped mood timer back.
    EXPECT_TRUE(salon->isScheduled(HairSalon::kRandomAnimationKey));
}

TEST_F(FaceTest, MoodTimerPicksAMoodOneTickInTenEachAndBlinksOtherwise) {
    int happy = 0, angry = 0, sad = 0, blinks = 0;
    const int ticks = 1000;
    for (int i = 0; i < ticks; ++i) {
        // The coming draws are read before the salon uses them, so the test can foretell the mood
        // with the same formula. A draw of 41 gives 41 % 10 + 1 = 2, the angry face; 4 to 10 mean
        // a blink.
        engine::RandomSource draws = upcomingDraws();
        const uint32_t n = draws.next32() % 10 + 1;
        salon->Random_Animation();
        switch (n) {
            case 1:
                EXPECT_EQ(brow(), "HV_Eyebrow_Happy.png");
                EXPECT_EQ(lips(), "HV_Lips_Happy.png");
                ++happy;
                break;
            case 2:
                EXPECT_EQ(brow(), "HV_Eyebrow_Angry.png");
                EXPECT_EQ(lips(), "HV_Lips_Angry.png");
                ++angry;
                break;
            case 3:
                EXPECT_EQ(brow(), "HV_Eyebrow_Sad.png");
                EXPECT_EQ(lips(), "HV_Lips_Angry.png");
                ++sad;
                break;
            default:
                EXPECT_EQ(brow(), "HV_Eyebrow_Normal.png");
                // No time passes in this loop, so the lids still look open; a running action is
                // the sign that a blink has begun.
                EXPECT_GT(salon->eyelidSprite->getNumberOfRunningActions(), 0u);
                ++blinks;
                break;
        }
        // Puts the face back before the next tick. A mood left over would break the check for
        // normal brows, and a blink left running would satisfy the action check without a new one.
        salon->Normal_Animation();
        salon->eyelidSprite->stopAllActions();
        salon->eyelashSprite->stopAllActions();
    }
    // Integer division gives 100 plus or minus 33 for each mood, and 700 plus or minus 66 for the
    // blinks.
    EXPECT_NEAR(happy, ticks / 10, ticks / 30);
    EXPECT_NEAR(angry, ticks / 10, ticks / 30);
    EXPECT_NEAR(sad, ticks / 10, ticks / 30);
    EXPECT_NEAR(blinks, ticks * 7 / 10, ticks / 15);
}

TEST_F(FaceTest, AMoodLastsOneSecondAfterTheLatestOne) {
    salon->Angry_Animation();
    advance(0.5);
    salon->Sad_Animation();
    // This is 1.4 s after the angry face but only 0.9 s after the sad one, so the first mood's end
    // must not cut the second short. The next step reaches 1.1 s.
    advance(0.9);
    EXPECT_EQ(brow(), "HV_Eyebrow_Sad.png");
    advance(0.2);
    EXPECT_EQ(brow(), "HV_Eyebrow_Normal.png");
    EXPECT_EQ(lips(), "HV_Lips_Normal.png");
}

TEST_F(FaceTest, GiggleComesWithAboutOneHappyFaceInThreeAtMostEvery3Seconds) {
    // Happy faces until the first giggle; the draw after the mood decides.
    int faces = 0;
    // The limit only ends the loop if no giggle ever comes; at one chance in three, 100 faces
    // without one are practically impossible.
    while (timesPlayed(kGiggle) == 0 && faces < 100) {
        engine::RandomSource draws = upcomingDraws();
        const bool giggles = draws.next32() % 3 + 1 == 2;
        salon->Happy_Animation();
        ++faces;
        EXPECT_EQ(timesPlayed(kGiggle), giggles ? 1 : 0);
    }
    ASSERT_EQ(timesPlayed(kGiggle), 1);
    EXPECT_TRUE(salon->giggleLock);

    // Thirty faces would bring about ten giggles without the lock. They are tried at once and
    // again 2.9 s later, still inside the 3 seconds.
    for (int i = 0; i < 30; ++i) salon->Happy_Animation();
    advance(2.9);
    for (int i = 0; i < 30; ++i) salon->Happy_Animation();
    EXPECT_EQ(timesPlayed(kGiggle), 1);

    advance(0.2);
    EXPECT_FALSE(salon->giggleLock);
    // The lock has opened at 3.1 s. One of the thirty faces almost surely giggles, and since the
    // clock stands still the lock then holds back the rest, so exactly one is added.
    int more = 0;
    for (int i = 0; i < 30; ++i) {
        salon->Happy_Animation();
        more = timesPlayed(kGiggle) - 1;
    }
    EXPECT_EQ(more, 1);
}

TEST_F(FaceTest, AngryAndSadFacesNeverGiggle) {
    // At the happy face's odds, a hundred faces would almost surely giggle at least once.
    for (int i = 0; i < 50; ++i) {
        salon->Angry_Animation();
        salon->Sad_Animation();
    }
    EXPECT_EQ(timesPlayed(kGiggle), 0);
}

}  // namespace
