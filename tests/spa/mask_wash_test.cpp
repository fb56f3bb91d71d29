// Mask washing: the shower fades a painted mask frame by frame, the face is
// left wet, and the towel wipes the drops it passes over.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/software/render_texture.h"
#include "support/spa_tools_fixture.h"

namespace {

using engine::Vec2;

// Where the finger puts the shower's spray on the masks' wash zones.
const Vec2 kOverTheMasks{473, 580};

class MaskWashTest : public SpaToolsTest {
protected:
    // Paints mask 1 (yellow brush) completely, or only `partly` checkpoints.
    void paintYellowMask(int checkpoints = 44) {
        // Stopping on coveredCount lets the same loop paint a whole mask or a few checkpoints. At
        // 44 the brush has already left the hand and the release only lifts the finger; with fewer
        // it puts the brush down and the progress stays.
        pickUp(kYellowBrush);
        for (int pass = 0; pass < 3 && spa->coveredCount < checkpoints; ++pass) {
            for (int i = 1; i <= 44 && spa->coveredCount < checkpoints; ++i) {
                // The yellow brush's collider sits at (-50, 100) from the finger, so the opposite
                // offset puts its centre on the checkpoint.
                moveTo(spa->checkpointPos[i] + Vec2(50, -100));
            }
        }
        release();
        advance(0.6);
    }
    // Returns with the finger still down. The fade runs on frames and not on moves, so callers
    // only step from here on.
    void showerOverMasks(int shower) {
        pickUp(shower);
        moveTo(kOverTheMasks);
    }
    // The finger point whose towel square is centred on a drop.
    Vec2 wipeFingerFor(int drop) { return spa->waterDrop[drop]->getPosition() - Vec2(17, 167); }
    // Pixels of the paint texture that show something other than the face as
    // it is now (scene picture and character layer), at the texture's own
    // coverage: a snapshot left over from an older face.
    int staleSnapshotPixels() {
        // Draws the present face into a second texture of the same size and position, so that
        // equal indexes in the two pixel arrays mean the same point on the screen. The background
        // goes first because the character lies over it.
        engine::RenderTexture* face = engine::RenderTexture::create(768, 1024);
        face->setPosition(spa->paintTexture->getPosition());
        face->begin();
        face->visitNode(spa->background);
        face->visitNode(spa->characterLayer);
        face->end();
        const std::vector<uint8_t>& now = face->readPixels();
        const std::vector<uint8_t>& shown = spa->paintTexture->readPixels();
        int stale = 0;
        for (size_t i = 0; i < shown.size(); i += 4) {
            const int coverage = shown[i + 3];
            // Where the brush has erased the snapshot it shows nothing, so it cannot be out of
            // date there.
            if (coverage == 0) continue;
            for (size_t c = 0; c < 3; ++c) {
                // The texture's colours are already multiplied by its alpha, so the fresh colour
                // is scaled the same way before comparing: 200 at coverage 128 gives 100. A
                // difference of up to 2 is let through as rounding.
                const int expected = now[i + c] * coverage / 255;
                if (std::abs(shown[i + c] - expected) > 2) {
                    ++stale;
                    // One differing channel is enough; leaving the loop keeps a pixel from being
                    // counted up to three times.
                    break;
                }
            }
        }
        return stale;
    }
    // A drop's tag is its state: 0 is dry, 20 is wet, and 10 is wiped while the towel still has
    // others to do.
    int dropsWithTag(int tag) {
        int n = 0;
        for (int i = 1; i <= 28; ++i) n += spa->waterDrop[i]->getTag() == tag ? 1 : 0;
        return n;
    }
};

TEST_F(MaskWashTest, ShowerFadesAPaintedMaskAndItsOverlayThreeAFrame) {
    paintYellowMask();
    showerOverMasks(kYellowShower);
    engine::Sprite* mask = spa->maskSprite[1];
    ASSERT_EQ(mask->getOpacity(), 255);
    // Ten frames at 3 each take 30 off 255, which leaves 225.
    step(10);
    EXPECT_EQ(mask->getOpacity(), 225);
    EXPECT_EQ(spa->dirtOverlay->getOpacity(), 225);
    // This overlay goes with mask 2, so washing mask 1 must leave it alone.
    EXPECT_EQ(spa->dotOverlay->getOpacity(), 255);
    EXPECT_EQ(spa->paintTexture->getTag(), 1);
    // Makes 85 frames in all, and 85 times 3 is exactly 255.
    step(75);
    EXPECT_EQ(mask->getOpacity(), 0);
    EXPECT_EQ(spa->dirtOverlay->getOpacity(), 0);
    // Reaching opacity 0 does not yet end the wash. The shower is still in hand and no drop is wet
    // until a later frame finds the mask faded out.
    EXPECT_EQ(spa->currentTool, kYellowShower);
    EXPECT_EQ(dropsWithTag(20), 0);
}

TEST_F(MaskWashTest, WashedOffMaskLeavesTheFaceWetAndTheTowelUsable) {
    paintYellowMask();
    showerOverMasks(kYellowShower);
    const size_t effects = effectMark();
    // 85 frames fade the mask to 0 and one more finishes the wash.
    step(86);
    engine::Sprite* mask = spa->maskSprite[1];
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(mask->getTag(), 0);
    EXPECT_EQ(spa->maskReadyToWash, 0);
    EXPECT_EQ(spa->overlayCleared[1], 1);
    EXPECT_EQ(spa->toolDone[kYellowShower], 1);
    EXPECT_EQ(spa->currentTool, 0);
    EXPECT_EQ(dropsWithTag(20), 28);
    EXPECT_TRUE(spa->waterDrop[1]->isVisible());
    EXPECT_EQ(spa->toolIcon[kYellowTowel]->getOpacity(), 255);
    EXPECT_EQ(timesPlayed("AHA I AM FEELING SO GOOD .mp3", effects), 1);
    EXPECT_EQ(spa->voiceSoundId, lastPlayId("AHA I AM FEELING SO GOOD .mp3"));
    // The loop sound stopped with the shower's return.
    EXPECT_FALSE(isPlaying("HV_shower.mp3"));
    // The drops become visible at once but fade in, so full opacity is checked a second later.
    advance(1.0);
    EXPECT_EQ(spa->waterDrop[1]->getOpacity(), 255);
}

TEST_F(MaskWashTest, PartlyPaintedMaskWashesOffWithoutCelebrationOrOverlay) {
    paintYellowMask(3);
    // Tag 10 says that the mask carries some paint, which is enough for the shower to work on it.
    // The reward and the overlay's fade need the whole face covered.
    ASSERT_EQ(spa->maskSprite[1]->getTag(), 10);
    showerOverMasks(kYellowShower);
    const size_t effects = effectMark();
    // A few frames more than the 86 that a wash takes, so the missing celebration is not just a
    // late one.
    step(90);
    EXPECT_FALSE(spa->maskSprite[1]->isVisible());
    EXPECT_EQ(dropsWithTag(20), 28);
    EXPECT_EQ(spa->toolIcon[kYellowTowel]->getOpacity(), 255);
    EXPECT_EQ(spa->toolDone[kYellowShower], 0);
    EXPECT_EQ(timesPlayed("AHA I AM FEELING SO GOOD .mp3", effects), 0);
    EXPECT_EQ(spa->dirtOverlay->getOpacity(), 255);
    EXPECT_EQ(spa->overlayCleared[1], 0);
}

TEST_F(MaskWashTest, ASnapshotTakenForARepaintFollowsTheWash) {
    // A mask painted completely, then its brush picked up again for a few
    // strokes: the new snapshot covers the face, and the wash fades the
    // overlay under it.
    struct Row {
        int brush, shower, mask;
        Vec2 colliderOffset;
        // A pointer to member, because the rows are built before any one view is involved; it is
        // applied to spa inside the loop.
        engine::Sprite* Spa_View::*overlay;
    };
    const Row rows[] = {
        {kYellowBrush, kYellowShower, 1, {-50, 100}, &Spa_View::dirtOverlay},
        {kRedBrush, kRedShower, 2, {-35, 95}, &Spa_View::dotOverlay},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.brush);
        auto paint = [&](int checkpoints) {
            pickUp(row.brush);
            // For 44 checkpoints the loops end when the brush leaves the hand. For 5 all three
            // passes run, but those 15 moves cover at most one checkpoint each and stay well short
            // of 44, so the mask remains half painted.
            for (int pass = 0; pass < 3 && spa->currentTool == row.brush; ++pass) {
                for (int i = 1; i <= checkpoints && spa->currentTool == row.brush; ++i) {
                    moveTo(spa->checkpointPos[i] - row.colliderOffset);
                }
            }
            release();
            advance(0.6);
        };
        paint(44);
        ASSERT_EQ(spa->toolDone[row.brush], 1);
        // Picking the brush up after a completed mask takes a new snapshot, with the overlay still
        // at full opacity in it.
        paint(5);
        ASSERT_EQ(spa->paintTexture->getTag(), 2);
        ASSERT_EQ(spa->maskSprite[row.mask]->getTag(), 10);
        engine::Sprite* overlay = spa->*(row.overlay);

        showerOverMasks(row.shower);
        step(40);
        // Guards the next check: if the overlay had not faded, an old snapshot would match the
        // face anyway.
        ASSERT_LT(overlay->getOpacity(), 255);
        EXPECT_EQ(staleSnapshotPixels(), 0);
        // Completes the 86 frames of the wash, so the snapshot is also compared after the overlay
        // has gone.
        step(46);
        ASSERT_FALSE(spa->maskSprite[row.mask]->isVisible());
        ASSERT_EQ(overlay->getOpacity(), 0);
        EXPECT_EQ(staleSnapshotPixels(), 0);
        release();
        advance(0.6);
    }
}

TEST_F(MaskWashTest, ShowerChangesNothingUnlessItsOwnPaintedMaskIsUnderTheSpray) {
    struct Case {
        const char* name;
        int shower;
        bool painted;
        Vec2 finger;
    };
    const Case cases[] = {
        {"mask never painted", kYellowShower, false, kOverTheMasks},
        {"spray beside the face", kYellowShower, true, {150, 300}},
        {"the other row's shower", kRedShower, true, kOverTheMasks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Sprite* mask = spa->maskSprite[1];
        // The page is shown before the mask is set up, since a page change throws a half-painted
        // mask away.
        showPage(c.shower == kYellowShower ? 1 : 2);
        mask->setVisible(true);
        mask->setOpacity(255);
        // Sets the painted state directly instead of brushing. In all three cases it is mask 1
        // that must stay untouched, also under the red shower, which washes mask 2.
        mask->setTag(c.painted ? 10 : 0);
        pickUp(c.shower);
        moveTo(c.finger);
        // A running wash would take off 60 in this time and leave 195, so an unwanted fade cannot
        // be missed.
        step(20);
        EXPECT_EQ(mask->getOpacity(), 255);
        EXPECT_EQ(spa->currentTool, c.shower);
        EXPECT_EQ(dropsWithTag(20), 0);
        release();
        advance(0.6);
    }
}

TEST_F(MaskWashTest, FadeStopsWhileTheSprayIsOffTheMaskAndGoesOnAfter) {
    paintYellowMask();
    showerOverMasks(kYellowShower);
    step(10);
    moveTo({150, 300});
    // Frames with the spray beside the mask take nothing off, and the opacity reached is kept: 225
    // before and after, then 5 more frames bring it to 210.
    step(10);
    EXPECT_EQ(spa->maskSprite[1]->getOpacity(), 225);
    moveTo(kOverTheMasks);
    step(5);
    EXPECT_EQ(spa->maskSprite[1]->getOpacity(), 210);
}

TEST_F(MaskWashTest, TowelWipesTheDropsUnderItsSquareAndCompletesWhenAllAreDry) {
    struct Case {
        int towel;
        int mask;
        int cheers;  // random compliments at the drying
    };
    for (const Case& c : {Case{kYellowTowel, 1, 0}, Case{kRedTowel, 2, 1}}) {
        SCOPED_TRACE(c.towel);
        showPage(c.towel == kYellowTowel ? 1 : 2);
        // Wets the face directly, and the next line gives the towel icon the opacity that a
        // finished wash leaves, so no mask has to be painted and washed first.
        spa->Show_Water_Drops();
        spa->toolIcon[c.towel]->setOpacity(255);
        const size_t effects = effectMark();
        pickUp(c.towel);
        moveTo(wipeFingerFor(3));
        EXPECT_EQ(spa->waterDrop[3]->getTag(), 10);
        EXPECT_FALSE(spa->waterDrop[3]->isVisible());
        // Drops away from the square stay wet.
        for (int far : {13, 22, 28}) EXPECT_EQ(spa->waterDrop[far]->getTag(), 20);
        // The finger point is worked out anew for each move because the drops keep sliding. The
        // loop ends early once the last drop is wiped and the towel leaves the hand.
        for (int i = 1; i <= 28 && spa->currentTool == c.towel; ++i) moveTo(wipeFingerFor(i));
        EXPECT_EQ(spa->currentTool, 0);
        // Completion turns the wiped drops from 10 back to 0, ready to be wetted again.
        EXPECT_EQ(dropsWithTag(0), 28);
        EXPECT_EQ(spa->toolDone[c.towel], 1);
        EXPECT_EQ(spa->toolIcon[c.towel]->getOpacity(), 150);
        EXPECT_EQ(cheersSince(effects), c.cheers);
        release();
        advance(0.6);
        EXPECT_EQ(timesPlayed("particle 1.mp3", effects), 1);
    }
}

TEST_F(MaskWashTest, TowelNeverCompletesWhileADropWasNeverShown) {
    spa->Show_Water_Drops();
    // Drop 28 is put back to dry, so the towel passes over it without wiping it. Completion asks
    // for all 28 to be wiped and stops at 27 here.
    spa->waterDrop[28]->setTag(0);
    spa->toolIcon[kYellowTowel]->setOpacity(255);
    pickUp(kYellowTowel);
    for (int i = 1; i <= 28; ++i) moveTo(wipeFingerFor(i));
    EXPECT_EQ(dropsWithTag(10), 27);
    EXPECT_EQ(spa->currentTool, kYellowTowel);
    EXPECT_EQ(spa->toolDone[kYellowTowel], 0);
}

TEST_F(MaskWashTest, ShowingDropsLeavesWetAndWipedOnesAlone) {
    // Three drops in three states: 1 is wiped, 2 is wet and fully shown, 3 is dry. Only the dry
    // one may be wetted; restarting the fade on drop 2 would make it blink.
    spa->waterDrop[1]->setTag(10);
    spa->waterDrop[2]->setTag(20);
    spa->waterDrop[2]->setVisible(true);
    spa->waterDrop[2]->setOpacity(255);
    spa->Show_Water_Drops();
    EXPECT_FALSE(spa->waterDrop[1]->isVisible());
    EXPECT_EQ(spa->waterDrop[1]->getTag(), 10);
    EXPECT_EQ(spa->waterDrop[2]->getOpacity(), 255);
    EXPECT_EQ(spa->waterDrop[3]->getTag(), 20);
    EXPECT_EQ(spa->waterDrop[3]->getOpacity(), 0);
    advance(1.05);
    EXPECT_EQ(spa->waterDrop[3]->getOpacity(), 255);
}

TEST_F(MaskWashTest, RubSoundWaitsForTheSharedGate) {
    spa->toolIcon[kYellowTowel]->setOpacity(255);
    pickUp(kYellowTowel);
    const size_t effects = effectMark();
    // The square 50 above the finger on the mask's box; no drop needed.
    moveTo({400, 500});
    moveTo({402, 500});
    EXPECT_EQ(timesPlayed("towel RUB.mp3", effects), 1);
    EXPECT_EQ(spa->toolLoopSoundId, lastPlayId("towel RUB.mp3"));
    advance(1.05);
    // Being off the mask's box keeps the towel silent here. The move back onto it then plays the
    // second rub, as the wait has let the gate open.
    moveTo({150, 200});
    EXPECT_EQ(timesPlayed("towel RUB.mp3", effects), 1);
    moveTo({400, 500});
    EXPECT_EQ(timesPlayed("towel RUB.mp3", effects), 2);
}

TEST_F(MaskWashTest, DropsDripForTheWholeVisitWhetherShownOrNot) {
    for (int i = 1; i <= 28; ++i) {
        EXPECT_EQ(spa->waterDrop[i]->getNumberOfRunningActions(), 1u);
        EXPECT_FALSE(spa->waterDrop[i]->isVisible());
    }
    // Drop 1 stands at (320, 724) and slides between 8 above and 8 below.
    const Vec2 seen = spa->waterDrop[1]->getPosition();
    advance(0.5);
    EXPECT_NE(spa->waterDrop[1]->getPosition(), seen);
    // Checks each frame, since a few samples could miss an overshoot at the ends of the slide. The
    // range is 724 plus or minus 8, with 0.01 left for float rounding.
    for (int frame = 0; frame < 300; ++frame) {
        step();
        const Vec2 p = spa->waterDrop[1]->getPosition();
        ASSERT_EQ(p.x, 320);
        ASSERT_GE(p.y, 716 - 0.01f);
        ASSERT_LE(p.y, 732 + 0.01f);
    }
}

}  // namespace
