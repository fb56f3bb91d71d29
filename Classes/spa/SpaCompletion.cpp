/*
 * Plays the spa's voice clips and decides when the visit is finished. Both voice methods share
 * voiceSoundId, so a new clip cuts off the one before it. viewDone checks the toolDone flags that
 * the tool steps set and, once all the required ones are 1, reveals the next button and
 * celebrates.
 */
#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "spa/Spa_View.h"

namespace {

// The steps the finish asks for, in the order they are tested. The pimple
// pin's step sets no flag and the third mask's tools never come on screen.
const int kRequiredSteps[] = {kYellowBrush,  kYellowShower,  kYellowTowel,    kRedBrush,
                              kRedShower,    kRedTowel,      kCucumberShower, kDotRemover,
                              kTweezers,     kSpray,         kSteamer,        kGlowSponge,
                              kShinerSponge, kRightEyePatch, kLeftEyePatch,   kNoseStrip};

const char* const kCompliments[] = {
    "AMAZING .mp3", "BEAUTIFUL .mp3", "NICE 1.mp3", "PERFECT.mp3",
    "SUPERB .mp3",  "WONDERFUL .mp3", "WOW .mp3",
};
constexpr uint32_t kComplimentCount = sizeof kCompliments / sizeof kCompliments[0];

}  // namespace

void Spa_View::playVoice(const char* clip) {
    // The stop has to come first, since the next line overwrites the id of the clip that may still
    // be playing.
    engine::audio().stopEffect(voiceSoundId);
    voiceSoundId = playEffectOnce(clip);
}

void Spa_View::RandomVocal() {
    engine::audio().stopEffect(voiceSoundId);
    // The remainder stays within 0 to 6 for the seven clips; a draw of 9 picks index 2, "NICE
    // 1.mp3".
    const uint32_t draw = engine::randomSource().next32() % kComplimentCount;
    voiceSoundId = playEffectOnce(kCompliments[draw]);
}

void Spa_View::viewDone() {
    engine::devLog("doneeeeeee11");
    for (int step : kRequiredSteps) {
        // One unfinished step ends the check before anything changes, so it can be repeated until
        // the last flag is set.
        if (toolDone[step] != 1) return;
    }
    engine::devLog("doneeeeeee22222");
    // Without this, a later check would pass again, adding another endless pulse to the button and
    // replaying the voice.
    unschedule(kViewDoneKey);

    nextButton->setVisible(true);
    // The pulse returns to the scale the button already has: with POSX at 1 and a scale of 1, it
    // swings between 1.1 and 1.
    const float sx = nextButton->getScaleX();
    const float sy = nextButton->getScaleY();
    const float grow = 0.1f * POSX();
    nextButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, sx + grow, sy + grow),
                                 engine::ScaleTo::create(0.5f, sx, sy))));
    particleSetup->ResetParticle(true, {384 * POSX(), 512 * POSY()}, 0.5f);
    playVoice("MY FACE LOOKS SO BEAUTIFUL THANK YOU SO MUCH .mp3");
}
