// The girl's face in the salon: blinks, eyes shut under the shampoo, random
// moods with a giggle now and then, and the hand that shows where to drag.

#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "salon/HairSalon.h"

namespace {

constexpr const char* kEyesOpen = "HV_Character_EyeAnimation2.png";
constexpr const char* kEyesClosed = "HV_Character_EyeAnimation1.png";
constexpr float kBlinkFrame = 0.15f;
constexpr float kMoodTime = 1.0f;
constexpr float kGiggleLockTime = 3.0f;

// Brow and lips of each mood.
struct MoodPictures {
    const char* eyebrow;
    const char* lips;
};
constexpr MoodPictures kNormalMood{"HV_Eyebrow_Normal.png", "HV_Lips_Normal.png"};
constexpr MoodPictures kHappyMood{"HV_Eyebrow_Happy.png", "HV_Lips_Happy.png"};
constexpr MoodPictures kAngryMood{"HV_Eyebrow_Angry.png", "HV_Lips_Angry.png"};
constexpr MoodPictures kSadMood{"HV_Eyebrow_Sad.png", "HV_Lips_Angry.png"};

void showMood(HairSalon& salon, const MoodPictures& mood) {
    salon.eyebrowSprite->setTexture(mood.eyebrow);
    salon.lipsSprite->setTexture(mood.lips);
}

// The face goes back to normal one second after the latest mood.
void returnToNormalLater(HairSalon& salon) {
    salon.stopAllActions();
    salon.runAction(
        engine::Sequence::create(engine::DelayTime::create(kMoodTime),
                                 engine::CallFunc::create([&salon] { salon.Normal_Animation(); })));
}

// How often a tap particle checks whether it has finished, and how long an
// endless one may emit before it is stopped so it can finish too.
constexpr float kTapParticleCheck = 0.1f;
constexpr float kTapParticleLongest = 1.0f;

// A hint's tap particle leaves the salon once its last particle has died, so
// an idle player does not pile up emitters. The member that names the latest
// one is cleared with it.
void removeTapParticleWhenFinished(HairSalon& salon, engine::ParticleSystem* particle) {
    if (particle->getDuration() == engine::ParticleSystem::kDurationInfinity) {
        particle->runAction(
            engine::Sequence::create(engine::DelayTime::create(kTapParticleLongest),
                                     engine::CallFunc::create([](engine::Node* n) {
                                         static_cast<engine::ParticleSystem*>(n)->stopSystem();
                                     })));
    }
    particle->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kTapParticleCheck),
                                 engine::CallFunc::create([&salon](engine::Node* n) {
                                     auto* system = static_cast<engine::ParticleSystem*>(n);
                                     if (system->isActive() || system->getParticleCount() > 0)
                                         return;
                                     if (salon.hintParticle == system) salon.hintParticle = nullptr;
                                     system->removeFromParent();
                                 }))));
}

}  // namespace

void HairSalon::EyeAnimation() {
    eyelashSprite->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBlinkFrame), engine::Hide::create(),
                                 engine::DelayTime::create(kBlinkFrame), engine::Show::create()));
    engine::Animation blink;
    blink.frames = {kEyesOpen, kEyesClosed, kEyesOpen};
    blink.delayPerUnit = kBlinkFrame;
    eyelidSprite->runAction(engine::Animate::create(blink));
}

void HairSalon::closeEyes() {
    eyelashSprite->setVisible(false);
    eyelidSprite->setTexture(kEyesClosed);
}

void HairSalon::openEyes() {
    // A mood timer that still runs keeps its phase; one stopped by a stroke
    // starts again and first fires 3 s from now.
    schedule([this](float) { Random_Animation(); }, 3.0f, kRandomAnimationKey);
    eyelashSprite->setVisible(true);
    eyelidSprite->setTexture(kEyesOpen);
}

void HairSalon::Random_Animation() {
    switch (engine::randomSource().next32() % 10 + 1) {
        case 1:
            Happy_Animation();
            break;
        case 2:
            Angry_Animation();
            break;
        case 3:
            Sad_Animation();
            break;
        default:
            EyeAnimation();
            break;
    }
}

void HairSalon::Happy_Animation() {
    showMood(*this, kHappyMood);
    // About one happy face in three giggles, at most once every 3 s.
    if (engine::randomSource().next32() % 3 + 1 == 2 && !giggleLock) {
        giggleLock = true;
        scheduleOnce([this](float) { funhappySoundON(); }, kGiggleLockTime, kFunhappySoundKey);
        playEffectOnce("GIRL EXPRESSION.mp3");
    }
    returnToNormalLater(*this);
}

void HairSalon::Angry_Animation() {
    showMood(*this, kAngryMood);
    returnToNormalLater(*this);
}

void HairSalon::Sad_Animation() {
    showMood(*this, kSadMood);
    returnToNormalLater(*this);
}

void HairSalon::Normal_Animation() {
    showMood(*this, kNormalMood);
}

void HairSalon::funhappySoundON() {
    giggleLock = false;
}

void HairSalon::ShowHint() {
    if (!hintAllowed) return;
    // The hand appears left of the hair, blinks, taps, slides to the right
    // and taps again: 1.801 s in all.
    hintHand->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.001f, {152 * POSX(), 499 * POSY()}),
        engine::FadeTo::create(0, 255), engine::Blink::create(0.8f, 3),
        engine::CallFunc::create([this] { ParticleOnHint(); }),
        engine::MoveTo::create(1.0f, {639 * POSX(), 672 * POSY()}),
        engine::CallFunc::create([this] { ParticleOnHint(); }), engine::FadeTo::create(0, 0)));
}

void HairSalon::ParticleOnHint() {
    auto* particle = engine::ParticleSystem::create("TapPartical.plist");
    if (particle == nullptr) return;
    hintParticle = particle;
    const engine::Vec2 hand = hintHand->getPosition();
    particle->setPosition(hand.x, hand.y + 50 * POSY());
    particle->setScale(POSX(), POSY());
    addChild(particle, 6011);
    removeTapParticleWhenFinished(*this, particle);
}
