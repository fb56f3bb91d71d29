// Picking tools: the pin pops the pimples (each leaves a mark), the mark
// remover clears the marks, the tweezers pluck the stray eyebrow hairs.

#include <array>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/HintAnimation.h"
#include "frame/ImageChange.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "spa/SpaToolSupport.h"
#include "spa/Spa_View.h"

namespace {

constexpr int kTargetCount = kSpaPimpleCount;
constexpr int kRemovedTag = 10;
// Put on the first target when its step completes, so the step runs once.
constexpr int kStepFinishedTag = 20;

// A target still on the face. The finished mark on the first target counts
// as gone too: that target has already been removed, and taking it again
// would replay the whole completion.
bool onFace(const engine::Node* target) {
    return target->getTag() != kRemovedTag && target->getTag() != kStepFinishedTag;
}

// Whether targets 1..8 are all removed (the walk stops at the first that is
// not, so a finished step never completes again).
template <class Targets>
bool allRemoved(const Targets& targets) {
    for (int i = 1; i <= kTargetCount; ++i) {
        if (targets[i]->getTag() != kRemovedTag) return false;
    }
    return true;
}

// The pin and the mark remover: which targets they take, their sound and
// where their collider rides (design units from the touch point).
struct PickRow {
    int tool;
    std::array<engine::Sprite*, 20> Spa_View::*targets;
    const char* sound;
    engine::Vec2 colliderOffset;
};

const std::array<PickRow, 2> kPickers{{
    {kPimplePin, &Spa_View::pimpleSprite, "pimple remove.mp3", {-50, 160}},
    {kDotRemover, &Spa_View::pimpleDot, "face dot remover.mp3", {-30, 140}},
}};

const PickRow& pickRow(int tool) {
    return tool == kPimplePin ? kPickers[0] : kPickers[1];
}

void removeTarget(Spa_View& spa, const PickRow& row, int i) {
    engine::Sprite* target = (spa.*(row.targets))[i];
    playEffectOnce(row.sound);
    spa.roundHint[i]->HideRoundHint();
    target->setTag(kRemovedTag);
    // The target sits on the squeezed character layer; its burst goes on the
    // scene layer where the target is seen.
    const engine::Vec2 seenAt =
        spa.convertToNodeSpace(spa.characterLayer->convertToWorldSpace(target->getPosition()));
    AddParticle(&spa, "EatingView_OrangeFruit.plist", seenAt, false, false, 100);
    target->setPosition(parkedPoint());
    if (row.tool == kPimplePin) spa.pimpleDot[i]->setVisible(true);
}

// Rings over the targets still standing where they were made.
void showRings(Spa_View& spa, const PickRow& row) {
    for (int i = 1; i <= kTargetCount; ++i) {
        engine::Sprite* target = (spa.*(row.targets))[i];
        if (target->getTag() == kRemovedTag) continue;
        if (target->getPosition() != spa.pimpleSpot[i]) continue;
        spa.roundHint[i]->RoundHint_small(target->getPosition(), 0.1f);
    }
}

// Moves the collider with the finger and removes every target it reaches.
void sweep(Spa_View& spa, const PickRow& row) {
    spa.pickCollider->setPosition(spa.touchPoint + row.colliderOffset);
    const engine::Rect collider = spa.pickCollider->getBoundingBox();
    for (int i = 1; i <= kTargetCount; ++i) {
        if (!collider.intersectsRect(spa.pickTarget[i]->getBoundingBox())) continue;
        if (onFace((spa.*(row.targets))[i])) removeTarget(spa, row, i);
    }
}

}  // namespace

void Spa_View::pimplePinPickUp(int tool) {
    showRings(*this, pickRow(kPimplePin));
    toolBegan(tool, true);
    playVoice("REMOVE THE PIMPLES .mp3");
}

void Spa_View::pimplePinMove(int /*tool*/) {
    sweep(*this, pickRow(kPimplePin));
    if (!allRemoved(pimpleSprite)) return;
    toolIcon[kDotRemover]->setOpacity(255);
    pimpleSprite[1]->setTag(kStepFinishedTag);
    toolEnd(kPimplePin, true);
    particleSetup->ResetParticle(false, maskSprite[1]->getPosition(), 0.1f);
    playVoice("ALL THE PIMPLES ARE GONE NOW .mp3");
}

void Spa_View::dotRemoverPickUp(int tool) {
    showRings(*this, pickRow(kDotRemover));
    toolBegan(tool, true);
}

void Spa_View::dotRemoverMove(int /*tool*/) {
    sweep(*this, pickRow(kDotRemover));
    if (!allRemoved(pimpleDot)) return;
    toolIcon[kDotRemover]->setOpacity(150);
    pimpleDot[1]->setTag(kStepFinishedTag);
    toolEnd(kDotRemover, true);
    toolDone[kDotRemover] = 1;
    particleSetup->ResetParticle(false, maskSprite[1]->getPosition(), 0.1f);
    playVoice("WOW NO MORE MARKS ON MY FACE .mp3");
}

void Spa_View::tweezersPickUp(int tool) {
    toolBegan(tool, true);
}

void Spa_View::tweezersMove(int /*tool*/) {
    engine::Sprite* tweezers = toolInHand[kTweezers];
    // The hairs' boxes are in the character layer's own, unsqueezed space.
    const engine::Rect probe = spaProbe(touchPoint, -40, 220, 5, 5);
    for (int i = 1; i <= kTargetCount; ++i) {
        engine::Sprite* hair = eyebrowHair[i];
        if (!onFace(hair) || !probe.intersectsRect(hair->getBoundingBox())) continue;
        EyeClose();
        if (tweezers->getNumberOfRunningActions() == 0) {
            playEffectOnce("tweezer.mp3");
            tweezers->runAction(
                engine::Sequence::create(ImageChange::create("SV_tweezers_u12.png", 0.1f),
                                         ImageChange::create("SV_tweezers_u11.png", 0.1f),
                                         ImageChange::create("SV_tweezers_u12.png", 0.1f)));
        }
        hair->setTag(kRemovedTag);
        hair->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpBy::create(0.5f, {0, 0}, 100, 1),
                                  engine::RotateBy::create(0.5f, 360)),
            engine::MoveBy::create(1.0f, {0, -2000})));
    }

    if (!allRemoved(eyebrowHair)) return;
    EyeOpen();
    toolDone[kTweezers] = 1;
    eyebrowHair[1]->setTag(kStepFinishedTag);
    toolEnd(kTweezers, true);
    EyeOpen();
    particleSetup->ResetParticle(false, maskSprite[1]->getPosition(), 0.1f);
    playVoice("MY EYE BROWS ;LOOKS SO COOL .mp3");
}
