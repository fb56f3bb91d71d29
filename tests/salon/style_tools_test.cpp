// Hair oil, scissor, trimmer, razor, stylers and dyes on small sets of strands.

#include "engine/render/texture.h"
#include "support/salon_tools_fixture.h"

namespace {

using engine::Vec2;

class StyleToolsTest : public SalonToolsTest {
protected:
    // Falling pieces and puffs: salon children that are neither strands nor
    // part of the scene as it was built.
    size_t piecesOf(const engine::Sprite* strand) const {
        // Pieces are recognised by the texture they share with their strand, so the count covers
        // sprites made from that picture rather than those of one particular cut.
        return spritesWithTexture(strand).size();
    }
};

// A finger 100 units above a root, on an upright strand of height 200, gives
// the cut ratio 100 / 200.
constexpr Vec2 kRoot{300, 500};
constexpr Vec2 kFinger{300, 600};
constexpr float kRatio = 0.5f;

// --- hair oil ---------------------------------------------------------------

TEST_F(StyleToolsTest, HairOilGrowsStrandsShorterThanFullLengthByOneStep) {
    struct Case {
        float before;
        float after;
    };
    // The length is compared with 1 before the step of 0.1 is added, and the result is not
    // clamped: 0.95 still grows and ends at 1.05, while 1.0 and 1.2 stay as they are.
    for (const Case& c :
         {Case{0.5f, 0.6f}, Case{0.95f, 1.05f}, Case{1.0f, 1.0f}, Case{1.2f, 1.2f}}) {
        SCOPED_TRACE(c.before);
        place(front(0), kRoot, 0, 1, c.before);
        salon->HairOilMethod({300, 550});
        EXPECT_NEAR(front(0)->getScaleY(), c.after, 1e-6f);
    }
}

TEST_F(StyleToolsTest, HairOilRestoresStubsAndHiddenStrands) {
    place(front(0), kRoot, 0, 0.04f, 0.04f);
    place(back(0), kRoot, 0, 1, 0.3f)->setVisible(false);
    // At a length of 0.04 the front strand is only 8 units high, so the finger has to be this
    // close to the root to hit it. Oil sets the width back to 1 and shows hidden strands, so it
    // must not filter by usableStrand as the stylers do.
    salon->HairOilMethod({300, 501});
    EXPECT_EQ(front(0)->getScaleX(), 1);
    EXPECT_NEAR(front(0)->getScaleY(), 0.14f, 1e-6f);
    EXPECT_TRUE(back(0)->isVisible());
    EXPECT_NEAR(back(0)->getScaleY(), 0.4f, 1e-6f);
}

TEST_F(StyleToolsTest, HairOilAlsoReachesStrandsRootedUnderTheCollider) {
    // Thin strands lying to the right: the finger misses their pictures, but
    // one root lies inside the 12 x 12 collider box around the finger.
    const Vec2 p{300, 300};
    salon->toolCollider->setTextureRect(engine::Rect(0, 0, 12, 12));
    // The box spans 294..306 on both axes, so the root at y 305 is inside it and the one at y 307
    // is just outside.
    place(front(0), {300, 305}, 90, 0.04f, 0.5f);
    place(front(1), {300, 307}, 90, 0.04f, 0.5f);
    salon->HairOilMethod(p);
    EXPECT_EQ(salon->toolCollider->getPosition(), p);
    EXPECT_EQ(salon->magicParticle->getPosition(), p);
    EXPECT_NEAR(front(0)->getScaleY(), 0.6f, 1e-6f);
    EXPECT_EQ(front(1)->getScaleY(), 0.5f);
}

TEST_F(StyleToolsTest, HairOilStopsTheMoodTimerAndMakesHerHappy) {
    // The timer must be running beforehand, otherwise the check after the stroke would pass even
    // if the oil left it alone.
    ASSERT_TRUE(salon->isScheduled(HairSalon::kRandomAnimationKey));
    salon->HairOilMethod({10, 10});
    EXPECT_FALSE(salon->isScheduled(HairSalon::kRandomAnimationKey));
    EXPECT_EQ(pictureOf(salon->eyebrowSprite), "HV_Eyebrow_Happy.png");
    EXPECT_EQ(pictureOf(salon->lipsSprite), "HV_Lips_Happy.png");
}

// --- scissor ----------------------------------------------------------------

TEST_F(StyleToolsTest, ScissorCutsAtTheFingerOnlyStrandsAboveTheCutFloor) {
    struct Case {
        const char* what;
        float length;
        bool visible;
        Vec2 finger;
        float after;
    };
    // A finger at y 520 is 20 above the root, which gives the ratio 20 / 200 = 0.1. The strand of
    // length 0.19 still reaches about y 537, so the finger is on it, and only the cut floor,
    // somewhere between 0.19 and 0.21, keeps it whole.
    const Case cases[] = {
        {"long strand", 1.0f, true, kFinger, kRatio},
        {"just above the cut floor", 0.21f, true, {300, 520}, 0.1f},
        {"below the cut floor", 0.19f, true, {300, 520}, 0.19f},
        {"hidden", 1.0f, false, kFinger, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(front(0), kRoot, 0, 1, c.length)->setVisible(c.visible);
        // This copy of the random source is taken before the stroke. If the stroke draws nothing,
        // the live source still yields the same next number as the copy.
        engine::RandomSource draws = upcomingDraws();
        salon->SccisorMethod(c.finger);
        EXPECT_EQ(salon->toolCollider->getPosition(), c.finger);
        EXPECT_FLOAT_EQ(front(0)->getScaleY(), c.after);
        // A strand left as it was costs no draw.
        if (c.after == c.length) {
            EXPECT_EQ(upcomingDraws().next32(), draws.next32());
        }
        // A piece that fell in this case has to be gone before the next one starts.
        advance(0.6f);
    }
}

TEST_F(StyleToolsTest, OneCutInTwoDropsTheCutOffPiece) {
    int pieces = 0;
    const int cuts = 200;
    for (int i = 0; i < cuts; ++i) {
        // The strand is put back to full length for every round, because a cut leaves it at 0.5
        // and a second cut at the same ratio would remove nothing.
        place(back(1), kRoot, 0, 1, 1);
        engine::RandomSource draws = upcomingDraws();
        const size_t before = piecesOf(back(1));
        salon->SccisorMethod(kFinger);
        const size_t made = piecesOf(back(1)) - before;
        // The copied source predicts the outcome: the first number drawn by the stroke drops a
        // piece if it is odd and none if it is even.
        EXPECT_EQ(made, (draws.next32() & 1) == 1 ? 1u : 0u);
        pieces += static_cast<int>(made);
        advance(0.6f);  // each piece is gone after half a second
        EXPECT_EQ(piecesOf(back(1)), 0u);
    }
    // For 200 cuts this accepts 75 to 125 pieces.
    EXPECT_NEAR(pieces, cuts / 2, cuts / 8);
}

TEST_F(StyleToolsTest, FallingPieceIsThePartRemovedAndFallsFromTheFinger) {
    place(front(0), kRoot, 0, 1, 1)->setColor({1, 2, 3});
    // Calling the generator directly leaves out the scissor's random choice, so exactly one piece
    // is certain.
    salon->ParticleGenerator(front(0), kFinger, kRatio);
    auto pieces = spritesWithTexture(front(0));
    // The test must stop here if there is no piece, since the next line reads the first element.
    ASSERT_EQ(pieces.size(), 1u);
    engine::Sprite* piece = pieces[0];
    EXPECT_EQ(piece->getPosition(), kFinger);
    // The piece is as long as what was cut away: the old length 1 minus the ratio 0.5 that stays
    // on the head.
    EXPECT_EQ(piece->getScaleY(), 1 - kRatio);
    EXPECT_EQ(piece->getColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(piece->getLocalZOrder(), front(0)->getLocalZOrder());
    // A quarter of a second is half of the piece's life, so it is caught partly fallen and partly
    // faded.
    advance(0.25f);
    EXPECT_LT(piece->getPositionY(), kFinger.y);
    EXPECT_LT(piece->getOpacity(), 255);
}

TEST_F(StyleToolsTest, NoPieceForACutThatRemovesNothing) {
    place(front(0), kRoot, 0, 1, 0.3f);
    // The strand is 0.3 long, so a cut at 0.5 would give a piece of length -0.2, drawn upside
    // down, and a cut at exactly 0.3 one of length 0. Both must make no sprite.
    salon->ParticleGenerator(front(0), kFinger, kRatio);
    salon->ParticleGenerator(front(0), kFinger, 0.3f);
    EXPECT_TRUE(spritesWithTexture(front(0)).empty());
}

// --- trimmer ----------------------------------------------------------------

TEST_F(StyleToolsTest, TrimmerTurnsShortStrandsIntoStubs) {
    struct Case {
        const char* what;
        float length;
        Vec2 finger;
        float afterY;
        size_t pieces;
    };
    // The first strand ends at the fixed stub length 0.04, not at the finger's ratio of 10 / 200 =
    // 0.05. The second is already shorter than a stub, so setting 0.04 would lengthen it; it keeps
    // 0.03 and drops nothing.
    const Case cases[] = {
        {"short strand loses its tip", 0.15f, {300, 510}, 0.04f, 1},
        {"shorter than a stub: only narrowed", 0.03f, {300, 502}, 0.03f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(front(0), kRoot, 0, 1, c.length);
        salon->TrimmerMethod(c.finger);
        EXPECT_FLOAT_EQ(front(0)->getScaleX(), 0.04f);
        EXPECT_FLOAT_EQ(front(0)->getScaleY(), c.afterY);
        // The stub's width of 0.04 is below the 0.05 that usableStrand asks for, so tools with
        // that check pass it by until oil widens it again.
        EXPECT_FALSE(usableStrand(front(0)));
        EXPECT_EQ(piecesOf(front(0)), c.pieces);
        advance(0.6f);
    }
}

TEST_F(StyleToolsTest, TrimmerCutsLongStrandsAtTheFinger) {
    place(front(0), kRoot, 0, 1, 1);
    salon->TrimmerMethod(kFinger);
    EXPECT_EQ(front(0)->getScaleY(), kRatio);
    // Only short strands are narrowed. A long one keeps its full width and so stays usable for the
    // next tool.
    EXPECT_EQ(front(0)->getScaleX(), 1);
}

TEST_F(StyleToolsTest, TrimmerOnlyTouchesStrandsUnderTheFinger) {
    // A root near the layer's origin lies inside the strand's own picture
    // rectangle; that must not make the trimmer cut it from across the screen.
    place(front(0), {10, 100}, 0, 1, 1);
    // The long and the short strand go through different steps of the trimmer, a cut and a stub,
    // so both need to be shown out of reach.
    place(back(0), {10, 100}, 0, 1, 0.15f);
    salon->TrimmerMethod({600, 900});
    EXPECT_EQ(front(0)->getScaleY(), 1);
    EXPECT_EQ(back(0)->getScaleX(), 1);
    EXPECT_EQ(back(0)->getScaleY(), 0.15f);
}

TEST_F(StyleToolsTest, RazorNeverLengthensAThinStrandCaughtByItsBox) {
    // The razor triples the collider for its stroke, which turns this 12 x 12 box into 36 x 36,
    // here y 552..588.
    salon->toolCollider->setTextureRect(engine::Rect(0, 0, 12, 12));
    // The strand ends at y 558; the finger 70 above its root is past the tip
    // but inside the 36 x 36 box, at a cut ratio (0.35) above its length.
    place(front(0), kRoot, 0, 0.5f, 0.3f);
    salon->RazorMethod({300, 570});
    // Setting the length to the cut ratio without comparing the two would stretch the strand from
    // 0.3 to 0.35.
    EXPECT_EQ(front(0)->getScaleY(), 0.3f);
    EXPECT_TRUE(front(0)->isVisible());
    EXPECT_EQ(piecesOf(front(0)), 0u);
}

// --- razor ------------------------------------------------------------------

TEST_F(StyleToolsTest, RazorShavesLongStrandsAndRemovesShortOnes) {
    place(front(0), kRoot, 0, 1, 1);
    // The finger is 30 above this root, a ratio of 0.15, so there would be something to cut. A
    // strand this short is hidden instead of shortened.
    place(back(0), {300, 570}, 0, 1, 0.19f);  // reaches y 606
    salon->RazorMethod(kFinger);
    EXPECT_EQ(front(0)->getScaleY(), kRatio);
    EXPECT_TRUE(front(0)->isVisible());
    EXPECT_FALSE(back(0)->isVisible());
    // Sprites are matched by texture, so a piece of the front strand is counted as well if the two
    // share a picture; hence at least one rather than exactly one.
    EXPECT_GE(piecesOf(back(0)), 1u);
}

TEST_F(StyleToolsTest, RazorCatchesThinStrandsWithAWiderCollider) {
    salon->toolCollider->setTextureRect(engine::Rect(0, 0, 12, 12));
    // A stub 15 units right of the finger: missed by its picture, caught by
    // the 36 x 36 box.
    place(front(0), {315, 500}, 0, 0.04f, 1);
    // The widened box reaches from x 282 to 318, so the root line at 315 is caught and this one at
    // 340 is not. Stubs are too narrow to be usable, yet the razor still cuts them.
    place(front(1), {340, 500}, 0, 0.04f, 1);
    salon->RazorMethod(kFinger);
    EXPECT_LT(front(0)->getScaleY(), 1);
    EXPECT_EQ(front(1)->getScaleY(), 1);
    // The wider scale lasts only for the stroke. Left in place, it would enlarge the reach of
    // whatever next uses the collider.
    EXPECT_EQ(salon->toolCollider->getScale(), 1);
    EXPECT_EQ(salon->toolCollider->getPosition(), kFinger);
}

TEST_F(StyleToolsTest, RazorStopsTheMoodTimerAndSaddensHer) {
    salon->RazorMethod({10, 10});
    // The sad face has to last, so the timer that changes her mood at random must be off after the
    // stroke.
    EXPECT_FALSE(salon->isScheduled(HairSalon::kRandomAnimationKey));
    EXPECT_EQ(pictureOf(salon->eyebrowSprite), "HV_Eyebrow_Sad.png");
    EXPECT_EQ(pictureOf(salon->lipsSprite), "HV_Lips_Angry.png");
}

TEST_F(StyleToolsTest, RazorLeavesHiddenStrandsAlone) {
    // The strand lies under the finger at full length, so being hidden is the only reason for the
    // razor to skip it.
    place(front(0), kRoot, 0, 1, 1)->setVisible(false);
    salon->RazorMethod(kFinger);
    EXPECT_EQ(front(0)->getScaleY(), 1);
    EXPECT_EQ(piecesOf(front(0)), 0u);
}

TEST_F(StyleToolsTest, RazorOnlyTouchesBackStrandsUnderTheFinger) {
    // This is the far finger of the trimmer test again, now for a back strand, so that the hit
    // test is proved for that set too.
    place(back(0), {10, 100}, 0, 1, 1);
    salon->RazorMethod({600, 900});
    EXPECT_EQ(back(0)->getScaleY(), 1);
    EXPECT_TRUE(back(0)->isVisible());
}

TEST_F(StyleToolsTest, StrokesHitTheStrandsAsDrawnWhileTheSceneIsSquashed) {
    // The banner squashes the whole scene towards its top edge; the finger
    // arrives in the salon layer's own space, where the strands are. The
    // strands lie flat, so a point taken through the squash (y 605 for the
    // finger at y 500) would miss them.
    engine::Scene* scene = runningScene();
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScaleY(0.8f);
    enum class Effect { Shortened, Curled, Tinted };
    struct Case {
        const char* tool;
        HairStroke stroke;
        Effect effect;
    };
    const Case cases[] = {
        {"scissor", &HairSalon::SccisorMethod, Effect::Shortened},
        {"trimmer", &HairSalon::TrimmerMethod, Effect::Shortened},
        {"razor", &HairSalon::RazorMethod, Effect::Shortened},
        {"curler", &HairSalon::CurlMethod, Effect::Curled},
        {"colour", &HairSalon::ColorMethod, Effect::Tinted},
    };
    salon->selectedColor = {9, 9, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // Placing the strand again undoes the previous tool, since three of the cases shorten it.
        // Turned by 90, it runs right from x 300 along y 500, with the finger 100 units from the
        // root.
        engine::Sprite* strand = place(front(2), kRoot, 90, 1, 1);
        // The straight picture is restored before the stroke, so that a curled one afterwards can
        // only come from this case.
        strand->setTexture("HV_Straight_Hair_1.png");
        apply(c.stroke, {400, 500});
        switch (c.effect) {
            case Effect::Shortened:
                EXPECT_LT(strand->getScaleY(), 1);
                break;
            case Effect::Curled:
                EXPECT_EQ(pictureOf(strand), "HV_Curl_Hair_1.png");
                break;
            case Effect::Tinted:
                EXPECT_EQ(strand->getColor(), (engine::Color3B{9, 9, 9}));
                break;
        }
    }
    // Shampoo is tried apart from the table because it leaves the strand unchanged and adds a
    // bubble to the batch.
    place(front(2), {100, 200}, 90);
    salon->Shampoo_Method({150, 200});
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 1u);
}

// --- stylers ----------------------------------------------------------------

TEST_F(StyleToolsTest, StylersSetThePictureAndStyleOfUsableStrandsUnderTheFinger) {
    struct Case {
        HairStroke stroke;
        const char* picture;
        int style;
    };
    const Case cases[] = {
        {&HairSalon::CurlMethod, "HV_Curl_Hair_1.png", kCurlHair},
        {&HairSalon::SoftCurlMethod, "HV_Soft_Curl_Hair_1.png", kSoftCurlHair},
        {&HairSalon::StraightMethod, "HV_Straight_Hair_1.png", kStraightHair},
    };
    // The stub runs straight up through the finger's position, so it is its width and not a miss
    // that keeps its style unchanged.
    place(front(1), kRoot, 0, 0.04f, 1);  // a stub: not usable
    const int stubStyle = salon->isFrontHairStraight[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The picture set by the previous case stays on the strand, so every style, the straight
        // one included, has to replace a different picture.
        place(back(1), kRoot);
        apply(c.stroke, kFinger);
        EXPECT_EQ(pictureOf(back(1)), c.picture);
        EXPECT_EQ(salon->isBackHairStraight[1], c.style);
        // Changing the picture must not change the strand's size, because hit tests and cut ratios
        // are worked out from it.
        EXPECT_EQ(back(1)->getContentSize(), engine::Size(kStrandWidth, kStrandHeight));
        EXPECT_EQ(salon->isFrontHairStraight[1], stubStyle);
        EXPECT_EQ(salon->toolCollider->getPosition(), kFinger);
    }
}

// --- colour -----------------------------------------------------------------

TEST_F(StyleToolsTest, ColourTintsUsableStrandsAndPuffsOncePerStrand) {
    // 256 + 10 = 266 does not fit into a byte of the tint and comes out as 10.
    salon->selectedColor = {256 + 10, 20, 30};  // only the low byte counts
    place(front(0), kRoot);
    place(back(0), kRoot);
    place(back(1), kRoot)->setVisible(false);
    const engine::Color3B before = back(1)->getColor();
    salon->ColorMethod(kFinger);
    EXPECT_EQ(front(0)->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(back(0)->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(back(1)->getColor(), before);

    int puffs = 0;
    for (engine::Node* child : salon->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The salon has children of other kinds, for which the cast gives null, so that is checked
        // before the picture is read.
        if (sprite == nullptr || pictureOf(sprite) != "HV_HairParticleImage.png") continue;
        ++puffs;
        EXPECT_EQ(sprite->getPosition(), kFinger);
        EXPECT_EQ(sprite->getColor(), (engine::Color3B{10, 20, 30}));
    }
    // Three strands lie under the finger but one is hidden, so two puffs appear: a strand that is
    // not tinted makes none.
    EXPECT_EQ(puffs, 2);
    // The puffs remove themselves within a fifth of a second, so repeated strokes do not pile them
    // up.
    advance(0.2f);
    for (engine::Node* child : salon->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        EXPECT_FALSE(sprite != nullptr && pictureOf(sprite) == "HV_HairParticleImage.png");
    }
}

}  // namespace
