/*
 * Handles a tap on an outfit thumbnail and the end of the dress-up scene. A tap either takes off
 * the worn item or puts on a new one, which updates the thumbnail, the global look number and the
 * character's picture together, then plays a voice and a sparkle. Once all six categories have
 * been used the done button starts to pulse; finish swaps it for the home button, and homeTap
 * leaves the scene. voiceSoundId is shared by these steps: while it is not 0, no new choice voice
 * starts.
 */
#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "styling/DrawnPoint.h"
#include "styling/DressupView.h"
#include "styling/Wobble.h"

namespace {

constexpr int kSparkleZ = 10000000;
// A choice voice holds the next one back this long, whatever its length.
constexpr float kVoiceHold = 1.7f;
constexpr float kPhaseBurstDelay = 0.5f;

const char* const kCheeringClips[] = {
    "AMAZING .mp3", "COOL .mp3",      "NICE CHOICE .mp3",  "SUITABLE .mp3",
    "SUPERB .mp3",  "WONDERFUL .mp3", "LOOKING GOOD .mp3",
};
constexpr uint32_t kCheeringClipCount = sizeof kCheeringClips / sizeof kCheeringClips[0];

const char* const kFinishVoices[] = {
    "I AM LOOKING SO BEAUTIFUL AND GORGEOUS THANK YOU SO MUCH FOR THE HELP .mp3",
    "I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3",
};

uint32_t randomDraw() {
    return engine::randomSource().next32();
}

// The hair has a bare picture of its own; every other outfit picture is
// hidden when nothing of its category is worn.
constexpr const char* kBareHairPicture = "dressup_useHair.png";

}  // namespace

// Repeats every 1.4 seconds: one second of rest, then 0.2 up to 110% and 0.2 back. ScaleTo works
// with absolute sizes, so rounds do not add up, but the pulse runs until the button's actions are
// stopped.
void runDressupButtonPulse(engine::Sprite* button, float heightFactor) {
    const float px = POSX();
    const float py = POSY();
    button->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(1.0f),
                                 engine::ScaleTo::create(0.2f, 1.1f * px, 1.1f * py * heightFactor),
                                 engine::ScaleTo::create(0.2f, px, py * heightFactor))));
}

void DressupView::chechBondingBox(ThumbArray& thumbs) {
    const int category = currentCategory;
    const DressupCategoryInfo* info = dressupCategory(category);
    if (info == nullptr) return;
    // Never past the category's own thumbnails, whatever the count says.
    const int count = thumbCount < info->items ? thumbCount : info->items;
    engine::Sprite* hit = nullptr;
    // The search ends at the first hit, so where thumbnails overlap the lower number wins. Empty
    // entries are skipped.
    for (int i = 1; i <= count && hit == nullptr; ++i) {
        if (thumbs[i] != nullptr && thumbs[i]->getBoundingBox().containsPoint(touchPoint)) {
            hit = thumbs[i];
        }
    }
    if (hit == nullptr) return;

    ScaleInOutEffectOnce(hit);
    // The item comes from the thumbnail's tag, not from its array index, so it is checked against
    // the category's range before it is used as an index.
    const int item = hit->getTag();
    engine::devLog("TAG=%d", item);
    if (item < 1 || item > info->items) return;
    if (appliedItem[category] == item) {
        takeOff(category, item);
    } else {
        putOn(category, item);
    }
}

// Leaves categoryUsed alone, so a category still counts towards completion after its item has been
// taken off.
void DressupView::takeOff(int category, int item) {
    const DressupCategoryInfo& info = *dressupCategory(category);
    engine::Sprite* thumb = thumbsOf(category)[item];
    thumb->stopAllActions();
    // Stopping the wobble midway can leave the thumbnail tilted, so it is set upright again.
    thumb->setRotation(0);
    appliedItem[category] = 0;
    playEffectOnce("Tap Button.mp3");
    *lookSlotInfo(info.look).value = 0;
    if (category == kDressupHair) {
        hairSprite->setTexture(kBareHairPicture);
    } else {
        outfitSpriteOf(category)->setVisible(false);
    }
}

void DressupView::putOn(int category, int item) {
    const DressupCategoryInfo& info = *dressupCategory(category);
    ThumbArray& thumbs = thumbsOf(category);
    const int worn = appliedItem[category];
    // 0 means nothing is worn, so there is no earlier wobble to stop.
    if (worn >= 1 && worn <= info.items) {
        thumbs[worn]->stopAllActions();
        thumbs[worn]->setRotation(0);
    }
    appliedItem[category] = item;
    runWobble(thumbs[item]);
    // Only 0 becomes 1. The 2 that checkCompletion stores must survive later choices, or the
    // completion would fire again.
    if (categoryUsed[category] == 0) categoryUsed[category] = 1;
    playChoiceVoice(category);

    *lookSlotInfo(info.look).value = item;
    engine::Sprite* outfit = outfitSpriteOf(category);
    // The sprite may be hidden, either from the start or by takeOff, so a new texture alone would
    // not show it.
    outfit->setVisible(true);
    outfit->setTexture(dressupOutfitPicture(info, item));
    // Comes after the voice, because randum_voice stops all effects and would cut the sparkle
    // sound. The outfit sits on the character layer but the sparkle goes on this one, hence the
    // converted point.
    particle(drawnPointIn(this, outfit));
    checkCompletion();
}

void DressupView::playChoiceVoice(int category) {
    // Gives 1 to 4; 2 selects the category's own compliment, the other three a general cheer. The
    // draw is made even when a voice still holds this one back.
    const uint32_t r = (randomDraw() & 3u) + 1;
    if (voiceSoundId != 0) return;
    if (r != 2) {
        randum_voice();
        return;
    }
    const char* ownVoice = dressupCategory(category)->ownVoice;
    // The bag and the earrings have no clip of their own: nothing is heard, the id stays 0 and the
    // next choice is not held back.
    if (ownVoice != nullptr) voiceSoundId = playEffectOnce(ownVoice);
    scheduleOnce([this](float) { play_sound(); }, kVoiceHold, kPlaySoundKey);
}

void DressupView::randum_voice() {
    engine::audio().stopAllEffects();
    voiceSoundId = playEffectOnce(kCheeringClips[randomDraw() % kCheeringClipCount]);
    scheduleOnce([this](float) { play_sound(); }, kVoiceHold, kPlaySoundKey);
}

// Plays nothing: it ends the hold by forgetting the voice's id, without stopping the clip.
void DressupView::play_sound() {
    if (voiceSoundId != 0) voiceSoundId = 0;
}

void DressupView::particle(engine::Vec2 point) {
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create("ToolCompleteParticle.plist");
    // When the effect cannot be created, the sound below still plays.
    if (sparkle != nullptr) {
        sparkle->setScale(POSX(), POSY());
        sparkle->setPosition(point);
        addChild(sparkle, kSparkleZ);
        sparkle->resetSystem();
    }
    const uint32_t k = (randomDraw() & 3u) + 1;
    playEffectOnce("Sparkle " + std::to_string(k) + ".mp3");
}

void DressupView::checkCompletion() {
    for (int category = 1; category <= kDressupCategoryCount; ++category) {
        if (categoryUsed[category] != 1) return;
    }
    // The 2 makes the loop above return at the first category from now on, so the pulse is started
    // only once.
    categoryUsed[1] = 2;
    runDressupButtonPulse(doneButton, heightFactor);
}

void DressupView::finish() {
    TapSound();
    // The pulse has to stop before the scale becomes 0, or its next ScaleTo would bring the button
    // back.
    doneButton->stopAllActions();
    doneButton->setScale(0);
    menuButton->setVisible(false);
    engine::audio().stopEffect(voiceSoundId);
    voiceSoundId = playEffectOnce(kFinishVoices[randomDraw() & 1u]);
    if (par_dressup != nullptr) par_dressup->ResetParticle(true, {0, 0}, kPhaseBurstDelay);
    runDressupButtonPulse(homeButton, heightFactor);
    // The pulse begins with a second of delay, so the full size set here shows at once and is not
    // overwritten until the first swell.
    homeButton->setScale(POSX(), POSY() * heightFactor);
    isallToolsVisible();
}

void DressupView::homeTap() {
    TapSound();
    homeButton->setOpacity(254);
    // Leaving waits half a second, and while it is pending it can still be dropped under its key.
    scheduleOnce([this](float) { navigate(); }, 0.5f, kNavigateKey);
}
