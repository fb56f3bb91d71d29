// Tools passed over the face at the end: the spray wets the 44 checkpoints,
// the steamer must stay over the face for 3 s, the glow and shiner sponges
// are rubbed 50 moves in a row.

#include <algorithm>
#include <array>

#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "spa/SpaToolSupport.h"
#include "spa/Spa_View.h"

namespace {

// Runs the closing tools, each with its own measure of completion: the spray counts checkpoints
// through the overlay's opacity, the steamer uses a scheduled callback, and the two sponges share
// one table-driven counter. Pick-up handlers start a loop sound and call toolBegan; move handlers
// test the tool's box, and toolEnd follows once the measure is met. toolDone keeps the particle
// burst from repeating when a tool is used to the end again. The box of maskSprite[1] stands for
// the face in the steamer and sponge tests.
constexpr int kCheckpointCount = kSpaCheckpointCount;
// buildCoverageCheckpoints creates the checkpoints with tag 10, so this value has to match it or
// no checkpoint counts as dry.
constexpr int kDryTag = 10;
constexpr int kWetTag = 20;
// Tied to the checkpoint count: from 0, 44 checkpoints times 5 give exactly 220, the finish value.
// A step of 4 would stop at 176 and the spray would never end.
constexpr int kSprayOpacityStep = 5;
constexpr int kSprayDoneOpacity = 220;
constexpr float kSteamSeconds = 3.0f;
constexpr int kRubMoves = 50;

// The two sponges differ only in their counter, particles, sounds and voice.
struct SpongeRow {
    int tool;
    // Pointers to members let one function serve both sponges; spa.*(row.rubCount) picks the
    // counter in the given view.
    int Spa_View::*rubCount;
    engine::ParticleSystem* Spa_View::*particle;
    const char* loopSound;
    const char* voice;
    // The shine's voice starts over whatever voice is playing.
    bool voiceStopsPrevious;
};

const std::array<SpongeRow, 2> kSponges{{
    {kGlowSponge, &Spa_View::glowRubCount, &Spa_View::glowParticle, "glow bottle.mp3",
     "WOW MY FACE IS GLOWING .mp3", true},
    {kShinerSponge, &Spa_View::shineRubCount, &Spa_View::shineParticle, "Shiner bottle.mp3",
     "IT LOOK SO PRETY .mp3", false},
}};

const SpongeRow& spongeRow(int tool) {
    return tool == kGlowSponge ? kSponges[0] : kSponges[1];
}

engine::Vec2 scaledFaceCentre() {
    return {384 * POSX(), 512 * POSY()};
}

void pickUpSponge(Spa_View& spa, const SpongeRow& row) {
    replaceLoopEffect(spa.toolLoopSoundId, row.loopSound);
    spa.toolBegan(row.tool, true);
}

void rubSponge(Spa_View& spa, const SpongeRow& row) {
    int& count = spa.*(row.rubCount);
    (spa.*(row.particle))->setPosition(spa.touchPoint.x, spa.touchPoint.y + 60);
    const engine::Rect sponge = spa.toolInHand[row.tool]->getBoundingBox();
    // Leaving the face loses all progress: after 49 moves on it, one move off it sets the count
    // back to 0.
    if (!sponge.intersectsRect(spa.maskSprite[1]->getBoundingBox())) {
        count = 0;
        return;
    }
    ++count;
    spa.EyeClose();
    if (count < kRubMoves) return;

    spa.toolEnd(row.tool, true);
    spa.EyeOpen();
    // Checked after toolEnd, so a repeated rub still ends the tool but brings no voice or
    // particles.
    if (spa.toolDone[row.tool] != 0) return;
    if (row.voiceStopsPrevious) {
        spa.playVoice(row.voice);
    } else {
        spa.voiceSoundId = playEffectOnce(row.voice);
    }
    spa.toolDone[row.tool] = 1;
    spa.particleSetup->ResetParticle(false, {384, 512}, 0.1f);
}

}  // namespace

// --- spray ------------------------------------------------------------------

void Spa_View::sprayPickUp(int tool) {
    if (spaOneInNine()) playVoice("SPRAY IT .mp3");
    replaceLoopEffect(toolLoopSoundId, "spray.mp3");
    toolBegan(tool, true);
}

void Spa_View::sprayMove(int tool) {
    EyeClose();
    const engine::Rect spray = toolInHand[tool]->getBoundingBox();
    engine::Sprite* wetted = nullptr;
    // The loop ends at the first dry checkpoint hit, so one move wets at most one and adds one
    // opacity step.
    for (int i = 1; i <= kCheckpointCount && wetted == nullptr; ++i) {
        engine::Sprite* checkpoint = coverageCheckpoint[i];
        if (checkpoint->getTag() == kDryTag && spray.intersectsRect(checkpoint->getBoundingBox())) {
            wetted = checkpoint;
        }
    }
    if (wetted == nullptr) return;

    wetted->setTag(kWetTag);
    // Added as int and capped, since 255 + 5 would wrap to 4 in uint8_t.
    const int opacity = std::min(255, sprayOverlay->getOpacity() + kSprayOpacityStep);
    sprayOverlay->setOpacity(static_cast<uint8_t>(opacity));
    if (opacity < kSprayDoneOpacity) return;

    EyeOpen();
    // Back to dry, with the overlay set to 0 below, so the next use can count 44 again.
    for (int i = 1; i <= kCheckpointCount; ++i) coverageCheckpoint[i]->setTag(kDryTag);
    if (toolDone[kSpray] == 0) {
        toolDone[kSpray] = 1;
        particleSetup->ResetParticle(false, scaledFaceCentre(), 0);
    }
    sprayOverlay->setOpacity(0);
    toolEnd(kSpray, true);
    RandomVocal();
}

// --- steamer ----------------------------------------------------------------

void Spa_View::steamerPickUp(int tool) {
    if (spaOneInNine()) playVoice("IT;S TIME FOR TAKING STEAM.mp3");
    replaceLoopEffect(toolLoopSoundId, "steam machine.mp3");
    toolBegan(tool, true);
}

void Spa_View::steamerMove(int tool) {
    steamParticle->setPosition(touchPoint.x, touchPoint.y + 246);
    const engine::Rect steamer = toolInHand[tool]->getBoundingBox();
    if (steamer.intersectsRect(maskSprite[1]->getBoundingBox())) {
        EyeClose();
        // A pending one-shot keeps its first expiry: the 3 s count from the
        // first move over the face.
        scheduleOnce([this](float) { steamComplition(); }, kSteamSeconds, kSteamComplitionKey);
    } else {
        // Two seconds over the face and then a slip off it count for nothing; coming back starts a
        // full 3 s.
        unschedule(kSteamComplitionKey);
    }
}

void Spa_View::steamComplition() {
    EyeOpen();
    if (toolDone[kSteamer] == 0) {
        toolDone[kSteamer] = 1;
        particleSetup->ResetParticle(false, {384, 512}, 0.1f);
        playVoice("WOW STEAM .mp3");
    }
    toolEnd(kSteamer, true);
}

// --- sponges ----------------------------------------------------------------

void Spa_View::glowSpongePickUp(int /*tool*/) {
    pickUpSponge(*this, spongeRow(kGlowSponge));
}

void Spa_View::glowSpongeMove(int /*tool*/) {
    rubSponge(*this, spongeRow(kGlowSponge));
}

void Spa_View::shinerSpongePickUp(int /*tool*/) {
    pickUpSponge(*this, spongeRow(kShinerSponge));
}

void Spa_View::shinerSpongeMove(int /*tool*/) {
    rubSponge(*this, spongeRow(kShinerSponge));
}
