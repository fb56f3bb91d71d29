// Shampoo, towel, comb, shower and dryer on small sets of strands.

#include <cmath>

#include "frame/GameGlobals.h"
#include "support/salon_tools_fixture.h"

namespace {

using engine::Vec2;

class WashToolsTest : public SalonToolsTest {
protected:
    // A 10 x 10 bubble or drop, at full size, in one of the salon's batches.
    engine::Sprite* addSpot(engine::SpriteBatchNode* batch, int tag, Vec2 at) {
        auto* spot = engine::Sprite::createWithTexture(batch->getTexture());
        // The fixed size makes the edges easy to work out: a spot covers 5 units on either side of
        // its position.
        spot->setTextureRect(engine::Rect(0, 0, 10, 10));
        spot->setPosition(at);
        spot->setTag(tag);
        batch->addChild(spot);
        return spot;
    }
    engine::Sprite* addBubble(Vec2 at) {
        // Tags come from the salon's own counter, so a bubble added by a test never shares a
        // number with one the shampoo makes later.
        return addSpot(salon->bubbleBatch, salon->nextBubbleTag++, at);
    }
    engine::Sprite* addDrop(Vec2 at) { return addSpot(salon->dropBatch, salon->nextDropTag++, at); }
    // Spots are looked up by tag because a removed one may already be destroyed, and a kept
    // pointer to it would be invalid.
    bool holds(engine::SpriteBatchNode* batch, int tag) const {
        return batch->getChildByTag(tag) != nullptr;
    }
};

// --- shampoo ----------------------------------------------------------------

TEST_F(WashToolsTest, ShampooBubblesOnlyLeftOfX600) {
    struct Case {
        float x;
        int bubbles;
    };
    for (const Case& c : {Case{599, 1}, Case{600, 0}, Case{650, 0}}) {
        SCOPED_TRACE(c.x);
        // The strand moves along with the finger, so it is hit in every case and only the limit on
        // x decides. At 600 itself there is no bubble.
        place(front(0), {c.x, 500});
        // Bubbles from earlier cases stay in the batch, so only the increase is compared.
        const int before = static_cast<int>(salon->bubbleBatch->getChildrenCount());
        salon->Shampoo_Method({c.x, 550});
        EXPECT_EQ(static_cast<int>(salon->bubbleBatch->getChildrenCount()) - before, c.bubbles);
        // The hand is drawn 50 above the finger, whether or not a bubble was made.
        EXPECT_EQ(salon->shampooHand->getPosition(), Vec2(c.x, 600));
    }
}

TEST_F(WashToolsTest, ShampooGivesOneBubbleToTheFirstFrontStrandHitEvenAStub) {
    // This strand is both a stub and hidden, and still gets the bubble: shampoo looks only at
    // where a strand lies. The second strand is under the finger too, so a count of 1 shows that
    // the search ends at the first hit.
    place(front(0), {300, 500}, 0, 0.04f, 1)->setVisible(false);
    place(front(1), {300, 500});
    salon->Shampoo_Method({300, 550});
    ASSERT_EQ(salon->bubbleBatch->getChildrenCount(), 1u);
    engine::Node* bubble = salon->bubbleBatch->getChildByTag(5000);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getPosition(), Vec2(300, 550));
    // The counter moves on by one for each bubble made, so the next one gets a tag of its own.
    EXPECT_EQ(salon->nextBubbleTag, 5001);
}

TEST_F(WashToolsTest, ShampooNeverBubblesOnBackStrands) {
    place(back(0), {300, 500});
    salon->Shampoo_Method({300, 550});
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);
    EXPECT_EQ(salon->nextBubbleTag, 5000);
}

TEST_F(WashToolsTest, BubblePulsesBetweenItsTwoSizes) {
    place(front(0), {300, 500});
    salon->Shampoo_Method({300, 550});
    engine::Node* bubble = salon->bubbleBatch->getChildByTag(5000);
    ASSERT_NE(bubble, nullptr);
    // The bubble starts at size 0 and grows from there, so it is invisible until its action has
    // run for a while.
    EXPECT_EQ(bubble->getScale(), 0);
    float largest = 0;
    // The largest size is kept over 120 steps because the bubble keeps swelling and shrinking; a
    // single look could catch it at either end.
    for (int i = 0; i < 120; ++i) {
        step();
        largest = std::max(largest, bubble->getScale());
        EXPECT_LE(bubble->getScale(), 0.9f + 1e-5f);
    }
    EXPECT_NEAR(largest, 0.9f, 0.05f);
}

// --- towel and comb ---------------------------------------------------------

TEST_F(WashToolsTest, TowelTurnsTheStrandAlongTheDrag) {
    struct Case {
        Vec2 offset;
        float angle;
    };
    const Vec2 began{300, 600};
    // The angle is measured clockwise from straight up, as rotations are: a drag to the right is
    // 90, down is 180 and left is -90. A touch that has not moved counts as 0.
    for (const Case& c : {Case{{0, 0}, 0}, Case{{20, 0}, 90}, Case{{0, -20}, 180},
                          Case{{-20, 0}, -90}, Case{{20, 20}, 45}}) {
        SCOPED_TRACE(c.angle);
        const Vec2 p = began + c.offset;
        // The root goes 100 below the finger, so the upright strand lies under it wherever the
        // drag ends.
        place(front(0), {p.x, p.y - 100});
        // The new rotation of 0 is recorded after placing; otherwise the turn left by the previous
        // case would be added to this drag.
        salon->SetPreviousRotation();
        salon->touchBeganPoint = began;
        salon->Towel_Method(p);
        EXPECT_NEAR(front(0)->getRotation(), c.angle, 1e-4f);
        EXPECT_NEAR(salon->frontDragAngle[0], c.angle, 1e-4f);
        EXPECT_EQ(salon->previousFrontRotation[0], front(0)->getRotation());
    }
}

TEST_F(WashToolsTest, DragAddsTheTurnSinceTheLastRecord) {
    // Turned to 30 by the dryer, which records nothing: the drag of 90 comes
    // on top of it.
    place(back(1), {300, 500}, 30);
    // This is 100 units along the strand: at 30 degrees that is 100 x sin 30 = 50 to the right and
    // 100 x cos 30 = 86.6 up from the root.
    const Vec2 alongStrand{350, 586.6f};
    salon->touchBeganPoint = alongStrand - Vec2(20, 0);
    salon->CombMethod(alongStrand);
    // The result is the drag plus the turn not yet on record: 90 + (30 - 0) = 120. It is then
    // recorded itself, so the next stroke does not add it again.
    EXPECT_NEAR(back(1)->getRotation(), 120, 1e-4f);
    EXPECT_NEAR(salon->previousBackRotation[1], 120, 1e-4f);
}

TEST_F(WashToolsTest, TowelAndCombPassByStubsAndHiddenStrands) {
    for (auto stroke : {&HairSalon::Towel_Method, &HairSalon::CombMethod}) {
        place(front(0), {300, 500}, 5, 0.04f, 1);
        place(front(1), {300, 500}, 5)->setVisible(false);
        place(back(0), {300, 500}, 5, 0.05f, 1);  // exactly the limit: not usable
        salon->SetPreviousRotation();
        // The drag runs 50 to the right, so a strand that was wrongly turned would stand far from
        // 5 afterwards.
        salon->touchBeganPoint = {250, 600};
        apply(stroke, {300, 600});
        EXPECT_EQ(front(0)->getRotation(), 5);
        EXPECT_EQ(front(1)->getRotation(), 5);
        EXPECT_EQ(back(0)->getRotation(), 5);
    }
}

TEST_F(WashToolsTest, TowelWipesBubblesAndDropsUnderItsOwnPicture) {
    salon->towelSprite->setTextureRect(engine::Rect(0, 0, 100, 100));
    const Vec2 p{300, 300};  // towel box: x 250..350, y 305..405
    const int underFinger = addBubble({300, 290})->getTag();
    const int underTowel = addBubble({300, 380})->getTag();
    // This bubble covers y 295..305 and meets the towel's lower edge at 305 exactly; a shared edge
    // is enough to wipe it. The bubble at y 290 ends at 295 and stays, although it is nearer to
    // the finger than the one at 380.
    const int touchingEdge = addBubble({300, 300})->getTag();
    const int dropUnderTowel = addDrop({340, 320})->getTag();
    const int dropAside = addDrop({400, 320})->getTag();
    // Starting the touch where it ends leaves no drag, so the test is about wiping alone.
    salon->touchBeganPoint = p;
    salon->Towel_Method(p);
    EXPECT_EQ(salon->towelSprite->getPosition(), Vec2(300, 355));
    EXPECT_TRUE(holds(salon->bubbleBatch, underFinger));
    EXPECT_FALSE(holds(salon->bubbleBatch, underTowel));
    EXPECT_FALSE(holds(salon->bubbleBatch, touchingEdge));
    EXPECT_FALSE(holds(salon->dropBatch, dropUnderTowel));
    EXPECT_TRUE(holds(salon->dropBatch, dropAside));
}

TEST_F(WashToolsTest, CombMovesTheColliderAndLeavesBubbles) {
    // The bubble lies right on the collider's new position, so it would go if the comb wiped as
    // the towel does.
    const int bubble = addBubble({300, 300})->getTag();
    salon->touchBeganPoint = {300, 300};
    salon->CombMethod({300, 300});
    EXPECT_EQ(salon->toolCollider->getPosition(), Vec2(300, 300));
    EXPECT_TRUE(holds(salon->bubbleBatch, bubble));
}

TEST_F(WashToolsTest, RemovedBubblesStopPulsing) {
    place(front(0), {300, 500});
    salon->Shampoo_Method({300, 550});
    engine::Node* bubble = salon->bubbleBatch->getChildByTag(5000);
    ASSERT_NE(bubble, nullptr);
    // An extra reference keeps the bubble alive after it leaves the batch, so that its state can
    // still be read; it is given back below.
    bubble->retain();
    ASSERT_GT(bubble->getNumberOfRunningActions(), 0u);
    salon->RemoveChildBubble(bubble);
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(bubble->getNumberOfRunningActions(), 0u);
    bubble->release();
    // Null is accepted by both removers and does nothing.
    salon->RemoveChildBubble(nullptr);
    salon->RemoveChildDrop(nullptr);
}

// --- shower -----------------------------------------------------------------

class ShowerTest : public WashToolsTest {
protected:
    void SetUp() override {
        WashToolsTest::SetUp();
        // I5_Height is a global that shifts the shower. It is saved and set to 0 so the positions
        // below are fixed, and TearDown restores it for the tests that follow.
        savedI5 = I5_Height;
        I5_Height = 0;
        // The shower scales this box by 4, so it covers 40 x 40 around its position.
        salon->toolCollider->setTextureRect(engine::Rect(0, 0, 10, 10));
    }
    void TearDown() override {
        I5_Height = savedI5;
        WashToolsTest::TearDown();
    }
    int savedI5 = 0;
};

TEST_F(ShowerTest, ColliderAndSprayFollowTheFingerWithTheTallScreenOffset) {
    // From the finger the collider goes 120 left and 11 up, the spray 90 left and 115 up, and the
    // global adds to both heights. The scale is still 4 after the second stroke, so it is set and
    // not multiplied.
    for (int i5 : {0, 44}) {
        I5_Height = i5;
        salon->Shower_Method({400, 300});
        EXPECT_EQ(salon->toolCollider->getPosition(), Vec2(280, 311.0f + i5));
        EXPECT_EQ(salon->toolCollider->getScale(), 4);
        EXPECT_EQ(salon->showerParticle->getPosition(), Vec2(310, 415.0f + i5));
    }
}

TEST_F(ShowerTest, HangsStrandsThatAreNotHangingAndMayDripOnThem) {
    struct Case {
        float rotation;
        bool turned;
    };
    // Only exactly 180 counts as hanging; half a degree more is enough to be turned again.
    for (const Case& c : {Case{180, false}, Case{180.5f, true}, Case{-40, true}}) {
        SCOPED_TRACE(c.rotation);
        place(front(0), {280, 311}, c.rotation);
        engine::RandomSource draws = upcomingDraws();
        const int dropsBefore = salon->nextDropTag;
        salon->Shower_Method({400, 300});
        EXPECT_EQ(front(0)->getRotation(), 180);
        // The new rotation is recorded at once, unlike with the dryer, so a later towel or comb
        // stroke does not add this turn to its drag.
        EXPECT_EQ(salon->previousFrontRotation[0], 180);
        // A drop falls when the number drawn leaves 1 after division by 3. For a strand that
        // already hangs the left side is false, so the copy is not advanced and still matches the
        // live source below.
        const int expectedDrops = c.turned && draws.next32() % 3 == 1 ? 1 : 0;
        EXPECT_EQ(salon->nextDropTag - dropsBefore, expectedDrops);
        if (!c.turned) {
            // Nothing drawn for a strand that already hangs.
            EXPECT_EQ(upcomingDraws().next32(), draws.next32());
        }
    }
}

TEST_F(ShowerTest, DripsOneDropInThreeOnTheHangingStrand) {
    int drops = 0;
    const int strokes = 300;
    for (int i = 0; i < strokes; ++i) {
        // Standing the strand up again makes every stroke turn it; once hanging, it would get no
        // more chances to drip.
        place(back(0), {280, 311}, 0);
        const int before = salon->nextDropTag;
        salon->Shower_Method({400, 300});
        // The tag counter tells how many drops were made, even if some were taken out of the batch
        // again.
        drops += salon->nextDropTag - before;
    }
    EXPECT_NEAR(drops, strokes / 3, strokes / 10);
    // Drops lie along the strand below its root.
    for (engine::Node* drop : salon->dropBatch->getChildren()) {
        EXPECT_EQ(drop->getPositionX(), 280);
        EXPECT_LE(drop->getPositionY(), 311);
        EXPECT_GE(drop->getPositionY(), 311 - kStrandHeight);
    }
}

TEST_F(ShowerTest, ShowerPassesByStubsAndStrandsOutOfReach) {
    // The stub's root is at the collider's centre, so it is within reach and skipped for its
    // width, while the other strand is simply too far away.
    place(front(0), {280, 311}, 10, 0.04f, 1);
    place(front(1), {700, 900}, 10);
    salon->Shower_Method({400, 300});
    EXPECT_EQ(front(0)->getRotation(), 10);
    EXPECT_EQ(front(1)->getRotation(), 10);
}

TEST_F(ShowerTest, WashesAwayDropsTouchingTheBandOverTheFace) {
    // Band: x 230..538, y 574..654. Drops are 10 x 10.
    const int touching = addDrop({225, 600})->getTag();
    const int inside = addDrop({400, 620})->getTag();
    const int outside = addDrop({224, 600})->getTag();
    // Bubbles are judged by the collider rather than the band: this one is at its centre, (280,
    // 311), and is removed.
    const int bubbleNearSpray = addBubble({280, 311})->getTag();
    const int bubbleFar = addBubble({600, 900})->getTag();
    salon->Shower_Method({400, 300});
    EXPECT_FALSE(holds(salon->dropBatch, touching));
    EXPECT_FALSE(holds(salon->dropBatch, inside));
    EXPECT_TRUE(holds(salon->dropBatch, outside));
    EXPECT_FALSE(holds(salon->bubbleBatch, bubbleNearSpray));
    EXPECT_TRUE(holds(salon->bubbleBatch, bubbleFar));
}

// --- dryer ------------------------------------------------------------------

TEST_F(WashToolsTest, DryerPointsStrandsAwayFromTheFinger) {
    struct Case {
        Vec2 finger;
        float rotation;
    };
    const Vec2 root{300, 500};
    // The results fit 270 minus the direction from root to finger, counted counterclockwise from
    // the right: a finger below gives 270 + 90 = 360, one to the left 270 - 180 = 90. A finger on
    // the root counts as direction 0. It need not be over the strand's picture for the strand to
    // turn.
    for (const Case& c : {Case{{300, 500}, 270}, Case{{300, 400}, 360}, Case{{400, 500}, 270},
                          Case{{300, 600}, 180}, Case{{200, 500}, 90}}) {
        SCOPED_TRACE(c.rotation);
        place(front(0), root);
        place(back(0), root);
        salon->BlowerMethod(c.finger);
        EXPECT_NEAR(front(0)->getRotation(), c.rotation, 1e-3f);
        EXPECT_NEAR(back(0)->getRotation(), c.rotation, 1e-3f);
    }
}

TEST_F(WashToolsTest, DryerDrawsNearerFrontStrandsOverFartherOnes) {
    struct Case {
        float distance;
        int z;
    };
    // The order is 1800 minus the distance, so 100 away gives 1700 and 1799 away gives 1. Beyond
    // 1799 the old value stays, here shown by the 77 set beforehand.
    for (const Case& c : {Case{0, 1800}, Case{100, 1700}, Case{1799, 1}, Case{1799.5f, 77}}) {
        SCOPED_TRACE(c.distance);
        place(front(0), {-1000, 500});
        front(0)->setLocalZOrder(77);
        place(back(0), {-1000, 500});
        back(0)->setLocalZOrder(0);
        salon->BlowerMethod({-1000 + c.distance, 500});
        EXPECT_EQ(front(0)->getLocalZOrder(), c.z);
        // Back strands keep their order even at distance 0, so they cannot rise in front of the
        // front ones.
        EXPECT_EQ(back(0)->getLocalZOrder(), 0);
    }
}

TEST_F(WashToolsTest, DryerReordersButDoesNotTurnStubs) {
    place(front(0), {300, 500}, 12, 0.04f, 1);
    salon->BlowerMethod({300, 500});
    EXPECT_EQ(front(0)->getRotation(), 12);
    // The finger is on the root, so the order becomes 1800 - 0. It is set regardless of width,
    // while turning needs a usable strand.
    EXPECT_EQ(front(0)->getLocalZOrder(), 1800);
}

}  // namespace
