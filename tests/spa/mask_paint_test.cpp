// Mask painting: the brush uncovers its mask by erasing a snapshot of the bare
// face, and 44 checkpoints count how much of the face it has passed over.

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/software/render_texture.h"
#include "engine/scene/scene.h"
#include "support/spa_tools_fixture.h"

namespace {

using engine::Vec2;

struct Brush {
    int tool;
    int mask;
    int towel;
    Vec2 colliderOffset;
    const char* prompt;
};
const Brush kYellow{kYellowBrush, 1, kYellowTowel, {-50, 100}, "APPLY SOME MASK .mp3"};
const Brush kRed{kRedBrush, 2, kRedTowel, {-35, 95}, "APPLY SNOTHER MASK1 .mp3"};

class MaskPaintTest : public SpaToolsTest {
protected:
    // Alpha of the paint texture at a scene point (row 0 of the pixels is the top).
    int alphaAt(Vec2 p) {
        const std::vector<uint8_t>& pixels = spa->paintTexture->readPixels();
        const int x = static_cast<int>(p.x);
        const int y = 1023 - static_cast<int>(p.y);
        return pixels[(static_cast<size_t>(y) * 768 + x) * 4 + 3];
    }
    bool textureEmpty() {
        for (size_t i = 3; i < spa->paintTexture->readPixels().size(); i += 4) {
            if (spa->paintTexture->readPixels()[i] != 0) return false;
        }
        return true;
    }
    // The finger point that puts the brush collider's centre on a point.
    static Vec2 fingerFor(const Brush& brush, Vec2 collider) {
        return collider - brush.colliderOffset;
    }
    // Moves over every checkpoint until the face is covered (or three passes).
    void coverFace(const Brush& brush) {
        for (int pass = 0; pass < 3 && spa->currentTool == brush.tool; ++pass) {
            for (int i = 1; i <= 44 && spa->currentTool == brush.tool; ++i) {
                moveTo(fingerFor(brush, spa->checkpointPos[i]));
            }
        }
    }
};

TEST_F(MaskPaintTest, PickUpShowsTheMaskUnderAFreshSnapshotOfTheFace) {
    for (const Brush& brush : {kYellow, kRed}) {
        SCOPED_TRACE(brush.tool);
        spa->toolIcon[brush.towel]->setOpacity(255);
        spa->waterDrop[5]->setTag(20);
        spa->waterDrop[5]->setVisible(true);

        pickUp(brush.tool);
        EXPECT_EQ(spa->currentTool, brush.tool);
        EXPECT_TRUE(spa->maskSprite[brush.mask]->isVisible());
        EXPECT_EQ(spa->maskSprite[brush.mask]->getTag(), 0);
        EXPECT_EQ(spa->paintTexture->getTag(), 2);
        EXPECT_EQ(spa->toolIcon[brush.towel]->getOpacity(), 150);
        EXPECT_EQ(spa->waterDrop[5]->getTag(), 0);
        EXPECT_FALSE(spa->waterDrop[5]->isVisible());
        // The scene picture fills the screen, so the snapshot is opaque everywhere.
        EXPECT_EQ(alphaAt({403, 570}), 255);
        EXPECT_EQ(alphaAt({20, 1000}), 255);
        release();
        advance(0.6);
        // Painting starts over on the next brush's pick-up.
        spa->clear();
    }
}

TEST_F(MaskPaintTest, SnapshotUnderTheBannerSquashMatchesTheFullHeightFace) {
    pickUp(kYellowBrush);
    const std::vector<uint8_t> fullHeight = spa->paintTexture->readPixels();
    release();
    advance(0.6);
    spa->clear();

    engine::Scene* scene = spa->getScene();
    scene->setScaleY(0.9f);
    pickUp(kYellowBrush);
    EXPECT_EQ(scene->getScaleY(), 0.9f);
    EXPECT_TRUE(spa->paintTexture->readPixels() == fullHeight);
}

TEST_F(MaskPaintTest, StrokeErasesTheSnapshotAlongThePathOnly) {
    pickUp(kYellowBrush);
    const Vec2 start = spa->brushPrevPoint;
    EXPECT_EQ(start, spa->toolIcon[kYellowBrush]->getPosition() + Vec2(-80, 65));
    moveTo({400, 500});
    // The first stamp lies on the path's start, 40 right and 30 up.
    EXPECT_EQ(alphaAt(start + Vec2(40, 30)), 0);
    EXPECT_EQ(alphaAt({320 + 40 - 20, 565 + 30 - 20}), 0);
    EXPECT_EQ(alphaAt({650, 850}), 255);
    EXPECT_EQ(spa->brushPrevPoint, Vec2(320, 565));
}

TEST_F(MaskPaintTest, ShortMovesAddUpUntilThePathExceedsOneUnit) {
    struct Case {
        std::vector<float>
            moves;        // lengths along x, each from the same start while nothing is drawn
        int stampsDrawn;  // in the last move
        bool startMoved;
    };
    const Case cases[] = {
        {{1.0f}, 0, false},
        {{0.5f, 1.2f}, 1, true},
        {{10.5f}, 10, true},
        {{2.0f}, 2, true},
    };
    pickUp(kYellowBrush);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves.back());
        const Vec2 start = spa->brushPrevPoint;
        const size_t m = mark();
        for (float length : c.moves) {
            spa->brushPoint = start + Vec2(length, 0);
            spa->Draw_Render();
        }
        const std::string stamps = "log dev: d === " + std::to_string(c.stampsDrawn);
        EXPECT_EQ(logged(stamps, m), c.stampsDrawn > 0);
        EXPECT_EQ(spa->brushPrevPoint == start, !c.startMoved);
    }
}

// A point no finger can reach (outside input) may lie any distance away: the
// stamps stop where they could no longer land on the texture, the part of the
// path on the texture is still painted, and the brush goes on from the point.
TEST_F(MaskPaintTest, AMoveFarOffTheScreenStampsOnlyAsFarAsTheTextureReaches) {
    for (const Vec2 far : {Vec2(1e6f, 1e6f), Vec2(1e30f, 500)}) {
        SCOPED_TRACE(far.x);
        pickUp(kYellowBrush);
        const Vec2 start = spa->brushPrevPoint;
        const size_t m = mark();
        moveTo(far);
        // 768 + 1024 stamps: the texture's width and height at 1:1.
        EXPECT_TRUE(logged("log dev: d === 1792", m));
        EXPECT_EQ(alphaAt(start + Vec2(40, 30)), 0);
        EXPECT_NE(spa->brushPrevPoint, start);
        release();
        advance(0.6);
        spa->clear();
    }
}

TEST_F(MaskPaintTest, EachMoveCoversTheLowestUncoveredCheckpointUnderTheBrush) {
    pickUp(kYellowBrush);
    const size_t effects = effectMark();
    // Over checkpoints 1, 2, 3 and 9 at once.
    const Vec2 finger = fingerFor(kYellow, {315, 698});
    EXPECT_EQ(spa->maskSprite[1]->getTag(), 0);
    moveTo(finger);
    EXPECT_EQ(spa->coveredCount, 1);
    EXPECT_EQ(spa->coverageCheckpoint[1]->getTag(), 20);
    EXPECT_EQ(spa->coverageCheckpoint[2]->getTag(), 10);
    EXPECT_EQ(spa->maskSprite[1]->getTag(), 10);
    moveTo(finger);
    EXPECT_EQ(spa->coverageCheckpoint[2]->getTag(), 20);
    EXPECT_EQ(spa->coverageCheckpoint[9]->getTag(), 10);
    EXPECT_EQ(spa->coveredCount, 2);
    // The paint sound plays at most once per 1.1 s.
    EXPECT_EQ(timesPlayed("purple mask.mp3", effects), 1);
    advance(1.0);
    moveTo(finger);
    EXPECT_EQ(timesPlayed("purple mask.mp3", effects), 1);
    advance(0.2);
    moveTo(finger);
    EXPECT_EQ(timesPlayed("purple mask.mp3", effects), 2);
    EXPECT_EQ(spa->coveredCount, 4);
}

TEST_F(MaskPaintTest, CoveredFaceShowsTheWholeMaskAndCheersOnlyTheFirstTime) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const size_t effects = effectMark();
        pickUp(kYellowBrush);
        EXPECT_EQ(spa->coveredCount, 0);
        coverFace(kYellow);
        EXPECT_EQ(spa->coveredCount, 44);
        EXPECT_EQ(spa->maskReadyToWash, 1);
        EXPECT_EQ(spa->currentTool, 0);
        EXPECT_EQ(spa->paintTexture->getTag(), 1);
        EXPECT_TRUE(textureEmpty());
        EXPECT_TRUE(spa->maskSprite[1]->isVisible());
        EXPECT_EQ(spa->toolDone[kYellowBrush], 1);
        EXPECT_EQ(cheersSince(effects), round == 1 ? 1 : 0);
        release();
        advance(0.6);
        EXPECT_EQ(timesPlayed("particle 1.mp3", effects), round == 1 ? 1 : 0);
    }
}

TEST_F(MaskPaintTest, LiftingTheFingerKeepsTheProgress) {
    pickUp(kRedBrush);
    for (int i : {1, 20, 40}) moveTo(fingerFor(kRed, spa->checkpointPos[i]));
    EXPECT_EQ(spa->coveredCount, 3);
    const Vec2 erased = spa->brushPrevPoint + Vec2(40, 30);
    ASSERT_EQ(alphaAt(erased), 0);
    release();
    advance(0.6);

    pickUp(kRedBrush);
    EXPECT_EQ(spa->coveredCount, 3);
    EXPECT_EQ(spa->paintTexture->getTag(), 2);
    EXPECT_EQ(alphaAt(erased), 0);
    EXPECT_EQ(spa->maskSprite[2]->getTag(), 10);
}

TEST_F(MaskPaintTest, PickUpPromptsOneTimeInNine) {
    for (const Brush& brush : {kYellow, kRed}) {
        for (bool prompt : {false, true}) {
            SCOPED_TRACE(brush.tool * 10 + prompt);
            const size_t effects = effectMark();
            pickUp(brush.tool, prompt);
            EXPECT_EQ(timesPlayed(brush.prompt, effects), prompt ? 1 : 0);
            if (prompt) {
                EXPECT_EQ(spa->voiceSoundId, lastPlayId(brush.prompt));
            }
            release();
            advance(0.6);
        }
    }
}

TEST_F(MaskPaintTest, PageChangeThrowsAwayAHalfPaintedMask) {
    pickUp(kYellowBrush);
    for (int i = 1; i <= 20; ++i) moveTo(fingerFor(kYellow, spa->checkpointPos[i]));
    ASSERT_EQ(spa->coveredCount, 20);
    release();
    advance(0.6);
    showPage(2);
    showPage(1);
    EXPECT_FALSE(spa->maskSprite[1]->isVisible());
    EXPECT_EQ(spa->paintTexture->getTag(), 1);

    pickUp(kYellowBrush);
    EXPECT_EQ(spa->coveredCount, 0);
    EXPECT_EQ(spa->maskSprite[1]->getTag(), 0);
    EXPECT_EQ(spa->maskSprite[1]->getOpacity(), 255);
    EXPECT_TRUE(spa->maskSprite[1]->isVisible());
    EXPECT_EQ(spa->paintTexture->getTag(), 2);
    for (int i = 1; i <= 44; ++i) ASSERT_EQ(spa->coverageCheckpoint[i]->getTag(), 10);
}

}  // namespace
