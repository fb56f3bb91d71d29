// The spa's face: what sits on the squeezed character layer and what is
// squeezed one by one on the scene, and the blinking eyes.

#include <algorithm>

#include "engine/render/software/render_texture.h"
#include "frame/HintAnimation.h"
#include "support/spa_scene_fixture.h"

namespace {

// Opens the spa and checks where each face picture sits, how it is scaled and how the eyes blink
// over time. Most face pictures are children of the character layer, which squeezes them
// vertically; the eyes, hair towel and masks are children of the scene and carry the same squeeze
// in their own scale. Positions of layer children are therefore layer points and must be converted
// before they are compared with anything on the screen. The eye tests advance the clock in small
// steps to either side of each expected change.
class SpaFace : public SpaSceneTest {
protected:
    // Where a child of the character layer is seen on the screen.
    engine::Vec2 onScreen(const engine::Node* child) {
        return spa->characterLayer->convertToWorldSpace(child->getPosition());
    }
};

TEST_F(SpaFace, PicturesSitOnTheirLayerAtTheirPlaceAndDepth) {
    openSpa();
    // One expected row per sprite. The depth counts only among children of the same parent, so a 5
    // on the layer and a 12 on the scene say nothing about each other.
    struct Placed {
        engine::Sprite* sprite;
        const char* picture;
        engine::Node* parent;
        engine::Vec2 at;
        int z;
        bool visible;
    };
    engine::Layer* face = spa->characterLayer;
    const Placed placed[] = {
        {spa->faceSprite, "SV_Body-&-face.png", face, {397, 369}, 2, true},
        {spa->eyeBackSprite, "SV_Eyeback.png", face, {400, 601}, 0, true},
        {spa->eyeBallSprite, "SV_eyeball.png", face, {400, 601}, 0, true},
        {spa->eyebrowSprite, "SV_Eyebrow.png", face, {399, 661}, 3, true},
        {spa->dirtOverlay, "SV_dirty-mask.png", face, {398, 577}, 5, true},
        {spa->dotOverlay, "SV_face_dot.png", face, {400, 552}, 5, true},
        {spa->darkCircle[0], "SV_eyedarkpart2.png", face, {305, 568}, 2, true},
        {spa->darkCircle[1], "SV_eyedarkpart1.png", face, {499, 572}, 2, true},
        {spa->blackheadOverlay, "SV_nose_dirty_mask.png", face, {399, 541}, 5, true},
        {spa->sprayOverlay, "SV_spray_Mask.png", face, {403, 570}, 4, true},
        {spa->openEyes, "SV_Eyelesh.png", spa, {402, 590}, 24, true},
        {spa->closedEyes, "SV_Eye_EB.png", spa, {400, 583}, 25, false},
        {spa->hairTowel, "SV_hair_towel.png", spa, {406, 712}, 16, true},
        {spa->maskSprite[1], "SV_yellowmask.png", spa, {403, 570}, 12, false},
        {spa->maskSprite[2], "SV_redmask.png", spa, {403, 570}, 12, false},
        {spa->maskSprite[3], "SV_redmask.png", spa, {376, 499}, 12, false},
        {spa->washZone[1], "SV_yellowmask.png", spa, {403, 570}, 12, false},
        {spa->washZone[2], "SV_redmask.png", spa, {403, 570}, 12, false},
        {spa->washZone[3], "SV_redmask.png", spa, parkedPoint(), 12, false},
        {spa->brushSprite, "White_Dot.png", spa, {-100000, 100000}, -200, true},
    };
    // Several rows share a picture, for instance the red mask, so the trace alone may not tell
    // which sprite failed. The null check ends the test before the sprite is used.
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.picture);
        ASSERT_NE(p.sprite, nullptr);
        EXPECT_EQ(pictureOf(p.sprite), p.picture);
        EXPECT_EQ(p.sprite->getParent(), p.parent);
        EXPECT_EQ(p.sprite->getPosition(), p.at);
        EXPECT_EQ(p.sprite->getLocalZOrder(), p.z);
        EXPECT_EQ(p.sprite->isVisible(), p.visible);
    }
    // The whole face sits at this depth in the scene, below the masks at 12, the hair towel at 16
    // and the eyes at 24 and 25.
    EXPECT_EQ(spa->characterLayer->getLocalZOrder(), 10);
    // The spray counts as visible in the table above, yet nothing of it shows until its opacity is
    // raised.
    EXPECT_EQ(spa->sprayOverlay->getOpacity(), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(spa->maskSprite[i]->getTag(), 0);
}

TEST_F(SpaFace, PicturesOnTheSceneAreSqueezedLikeTheFaceAndWashZonesAreNot) {
    openSpa();
    // These are not children of the character layer and inherit nothing from it, so each needs the
    // 0.8 height itself to line up with the face.
    for (engine::Sprite* s : {spa->openEyes, spa->closedEyes, spa->hairTowel, spa->maskSprite[1],
                              spa->maskSprite[2], spa->maskSprite[3]}) {
        EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f) << pictureOf(s);
        EXPECT_FLOAT_EQ(s->getScaleY(), 0.8f) << pictureOf(s);
    }
    // Same pictures as the masks, but scaled evenly to 0.7 in both directions.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(spa->washZone[i]->getScaleX(), 0.7f);
        EXPECT_FLOAT_EQ(spa->washZone[i]->getScaleY(), 0.7f);
    }
    EXPECT_FLOAT_EQ(spa->brushSprite->getScaleX(), 2.0f);
    EXPECT_EQ(spa->brushSprite->getBlendFunc(), engine::BlendFunc::erase());
}

TEST_F(SpaFace, PimplesMarksAndHairsLieAtTheirSpots) {
    openSpa();
    // The expected lists count from 0 and the scene's arrays from 1, hence the i - 1 below.
    // Pimples and marks use layer points.
    const engine::Vec2 pimples[] = {{308, 712}, {389, 733}, {484, 708}, {398, 649},
                                    {305, 539}, {487, 519}, {361, 427}, {430, 434}};
    // Screen points, unlike the pimples: the first pimple lies at y 712 on the layer but its
    // target is at 669, near where it is seen.
    const engine::Vec2 picks[] = {{309, 669}, {391, 685}, {480, 666}, {397, 623},
                                  {309, 533}, {485, 518}, {360, 440}, {428, 444}};
    const engine::Vec2 hairs[] = {{336, 666}, {293, 674}, {274, 661}, {333, 654},
                                  {461, 667}, {505, 675}, {512, 660}, {457, 651}};
    for (int i = 1; i <= kSpaPimpleCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spa->pimpleSprite[i]->getPosition(), pimples[i - 1]);
        EXPECT_TRUE(spa->pimpleSprite[i]->isVisible());
        EXPECT_EQ(spa->pimpleDot[i]->getPosition(), pimples[i - 1]);
        EXPECT_FALSE(spa->pimpleDot[i]->isVisible());
        EXPECT_EQ(spa->pickTarget[i]->getPosition(), picks[i - 1]);
        EXPECT_EQ(spa->pickTarget[i]->getLocalZOrder(), -500);
        EXPECT_FLOAT_EQ(spa->pickTarget[i]->getScaleX(), 0.3f);
        EXPECT_EQ(spa->eyebrowHair[i]->getPosition(), hairs[i - 1]);
        // A pick target lies within a few points of where its pimple is seen.
        const engine::Vec2 seen = onScreen(spa->pimpleSprite[i]);
        EXPECT_NEAR(seen.x, picks[i - 1].x, 6);
        // The widest gap is at pimple 8: layer y 434 is seen at 512 - 78 * 0.8 = 449.6, and its
        // target is at 444, 5.6 away.
        EXPECT_NEAR(seen.y, picks[i - 1].y, 15);
    }
    // Hairs 1 to 4 use the left brow's pictures and 5 to 8 the right brow's, whose numbering
    // starts again at 1.
    EXPECT_EQ(pictureOf(spa->eyebrowHair[1]), "SV_LetftEyebrow1.png");
    EXPECT_EQ(pictureOf(spa->eyebrowHair[4]), "SV_LetftEyebrow4.png");
    EXPECT_EQ(pictureOf(spa->eyebrowHair[5]), "SV_RightEyebrow1.png");
    EXPECT_EQ(pictureOf(spa->eyebrowHair[8]), "SV_RightEyebrow4.png");
}

TEST_F(SpaFace, TheSqueezeShowsPimpleOneFortyPointsLower) {
    openSpa();
    // The squeeze keeps y 512 in place and scales the distance from it by 0.8: 712 is 200 above,
    // so it is seen at 512 + 160 = 672.
    const engine::Vec2 seen = onScreen(spa->pimpleSprite[1]);
    EXPECT_NEAR(seen.x, 308, 1e-3);
    EXPECT_NEAR(seen.y, 672, 1e-3);
}

TEST_F(SpaFace, RingHintsWaitOffScreenOnTheFace) {
    openSpa();
    for (int i = 1; i <= kSpaPimpleCount; ++i) {
        HintAnimation* hint = spa->roundHint[i];
        ASSERT_NE(hint, nullptr);
        // Being on the layer lets a ring take a pimple's layer point unchanged and be squeezed
        // along with it.
        EXPECT_EQ(hint->getParent(), spa->characterLayer);
        EXPECT_EQ(hint->getLocalZOrder(), 27);
        EXPECT_EQ(pictureOf(hint->ringSprite), "Common_Indication_Round.png");
        EXPECT_EQ(hint->ringSprite->getOpacity(), 0);
    }
}

TEST_F(SpaFace, ThePaintTextureCoversTheScreenAndStartsTransparent) {
    openSpa();
    engine::RenderTexture* paint = spa->paintTexture;
    EXPECT_EQ(paint->getPosition(), engine::Vec2(384, 512));
    // Paint lies over the masks at 12 and under the hair towel at 16.
    EXPECT_EQ(paint->getLocalZOrder(), 15);
    EXPECT_EQ(paint->getTag(), 1);
    const std::vector<uint8_t>& pixels = paint->readPixels();
    // Four bytes for each pixel of a 768 by 1024 screen, whose centre is the position checked
    // above.
    EXPECT_EQ(pixels.size(), size_t{768} * 1024 * 4);
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(SpaFace, EyesAreOpenEightSecondsThenClosedForAShortMoment) {
    openSpa();
    advance(0.1);
    EXPECT_TRUE(spa->openEyes->isVisible());
    EXPECT_FALSE(spa->closedEyes->isVisible());
    // Brings the clock to 7.95 s, just before the eyes close; the next steps reach 8.05 s, with
    // the eyes shut, and 8.35 s, with them open again.
    advance(7.85);
    EXPECT_TRUE(spa->openEyes->isVisible());
    advance(0.1);
    EXPECT_FALSE(spa->openEyes->isVisible());
    EXPECT_TRUE(spa->closedEyes->isVisible());
    advance(0.3);
    EXPECT_TRUE(spa->openEyes->isVisible());
    EXPECT_FALSE(spa->closedEyes->isVisible());
}

TEST_F(SpaFace, OpeningTheEyesRestartsTheBlinkCycle) {
    openSpa();
    advance(5.0);
    spa->EyeOpen();
    // Now 8.1 s after the start, when the first cycle would have had the eyes closed. The new
    // cycle began at 5 s, so the eyes close at 13 s: still open at 12.9 s, closed at 13.1 s.
    advance(3.1);
    EXPECT_TRUE(spa->openEyes->isVisible()) << "no closing 8 s after the start any more";
    advance(4.8);
    EXPECT_TRUE(spa->openEyes->isVisible());
    advance(0.2);
    EXPECT_TRUE(spa->closedEyes->isVisible()) << "8 s after the call";
}

TEST_F(SpaFace, ClosingTheEyesHoldsThemClosedWithNothingRunning) {
    openSpa();
    // Starting while the blink has the eyes closed is the hard case: its reopening is already due,
    // and EyeClose has to cancel it.
    advance(8.1);  // in the closed phase of the blink
    ASSERT_TRUE(spa->closedEyes->isVisible());
    spa->EyeClose();
    EXPECT_TRUE(spa->closedEyes->isVisible());
    EXPECT_FALSE(spa->openEyes->isVisible());
    EXPECT_EQ(spa->closedEyes->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(spa->openEyes->getNumberOfRunningActions(), 0u);
    // Longer than a full blink cycle, so a leftover action on either sprite would have shown
    // itself.
    advance(10);
    EXPECT_TRUE(spa->closedEyes->isVisible()) << "held closed eyes never reopen by themselves";
}

}  // namespace
