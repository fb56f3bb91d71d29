// Pieces laid on the face: cucumber slices on the eyes (washed off with the
// cucumber shower), eye patches over the dark circles and the nose strip that
// is peeled off with the blackheads.

#include <array>

#include "engine/actions/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/HintAnimation.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "spa/SpaToolSupport.h"
#include "spa/Spa_View.h"

namespace {

// Lays cucumber slices, eye patches and a nose strip on the face and takes them off again, keeping
// progress in sprite tags and toolDone. A move handler tests the dragged piece against a target,
// pins it there and zeroes currentTool, so the piece stays on the face. Slices also mark the eye
// they cover, and the shower clears both eyes at once. Patches finish by themselves through a
// delayed check once both are laid, while the strip waits for noseStripPeel.
constexpr int kSliceFree = 0;
constexpr int kSliceOnEye = 20;
constexpr int kSliceTakenOff = 30;
constexpr int kEyeCovered = 2;
constexpr int kPieceLaid = 30;

const engine::Rect kLeftEyeSquare(312, 606, 10, 10);
const engine::Rect kRightEyeSquare(489, 606, 10, 10);
// The second slice finds the right eye 70 units lower than the first.
const engine::Rect kSecondSliceRightEyeSquare(486, 536, 10, 10);

// One eye patch: the dark circle it covers, where it lies and where it flies.
struct PatchRow {
    int tool;
    int darkCircleSide;
    engine::Rect target;
    engine::Vec2 laidAt;
    engine::Vec2 fliesTo;
};

// tool21_complete takes row 0 as the left patch and tool22_complete row 1 as the right one, so the
// rows must keep this order even though patchRow searches by tool.
const std::array<PatchRow, 2> kPatches{{
    {kLeftEyePatch, 0, {305, 577, 50, 50}, {309, 521}, {-1500, 466}},
    {kRightEyePatch, 1, {500, 577, 50, 50}, {497, 523}, {1500, 465}},
}};

const PatchRow* patchRow(int tool) {
    for (const PatchRow& row : kPatches) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

// Flies a finished piece off the face and collapses it.
void flyOff(engine::Sprite* piece, engine::Vec2 to) {
    // The sequence runs its steps in turn, so the scale drops to 0 only after the 0.3 s flight.
    piece->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.3f, to),
                                 engine::CallFunc::create([piece]() { piece->setScale(0); })));
}

constexpr uint8_t kFinishedIconOpacity = 150;

// A finished step's icon comes back dimmed: usable no more.
void dimIconLater(engine::Sprite* icon) {
    // The delay equals the 0.3 s flight in flyOff, so the icon reappears when the piece is gone.
    icon->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                             engine::CallFunc::create([icon]() {
                                                 icon->setScale(1);
                                                 icon->setOpacity(kFinishedIconOpacity);
                                             })));
}

}  // namespace

// --- cucumber slices --------------------------------------------------------

void Spa_View::cucumberPickUp(int tool) {
    playEffectOnce("Cucumber pick out.mp3");
    toolBegan(tool, false);
}

void Spa_View::cucumberMove(int tool) {
    engine::Sprite* slice = toolInHand[tool];
    if (slice == nullptr) return;
    const engine::Rect box = slice->getBoundingBox();
    const engine::Rect& rightSquare =
        tool == kCucumber1 ? kRightEyeSquare : kSecondSliceRightEyeSquare;

    int* eye = nullptr;
    engine::Vec2 laidAt;
    // The left eye is tried first; a slice over an eye already covered falls through to the
    // right-eye test and stays in the hand if that fails too. With leftEyeCucumber at 2, touching
    // the left square alone does nothing.
    if (box.intersectsRect(kLeftEyeSquare) && leftEyeCucumber == 0) {
        eye = &leftEyeCucumber;
        laidAt = {309, 545};
    } else if (box.intersectsRect(rightSquare) && rightEyeCucumber == 0) {
        eye = &rightEyeCucumber;
        laidAt = {494, 545};
    } else {
        return;
    }

    slice->setLocalZOrder(slice->getLocalZOrder() - 1);
    playEffectOnce("Cucumber put.mp3");
    *eye = kEyeCovered;
    // An action still running on the slice would fight the 0.2 s move to the eye.
    slice->stopAllActions();
    slice->runAction(engine::MoveTo::create(0.2f, laidAt));
    slice->setTag(kSliceOnEye);
    // With currentTool at 0 the slice is no longer the tool in hand; toolEnd is left to
    // Remove_Cucumber, which ends both slices together.
    currentTool = 0;
    EyeClose();
}

void Spa_View::cucumberShowerPickUp(int tool) {
    // The same shower as the masks': loop sound, water and collider.
    showerPickUp(tool);
}

void Spa_View::cucumberShowerMove(int /*tool*/) {
    showerParticle->setPosition(touchPoint.x - 80, touchPoint.y + 290);
    showerCollider->setPosition(touchPoint.x - 70, touchPoint.y - 10);
    EyeClose();

    const engine::Rect spray = showerCollider->getBoundingBox();
    const bool onLeft = spray.intersectsRect(kLeftEyeSquare);
    const bool onRight = spray.intersectsRect(kRightEyeSquare);
    const bool first = toolInHand[kCucumber1]->getTag() == kSliceOnEye;
    const bool second = toolInHand[kCucumber2]->getTag() == kSliceOnEye;
    // One hit is enough for both slices: with only the left eye covered, spray on either eye
    // square takes the slice off.
    if ((onLeft || onRight) && (first || second)) {
        playEffectOnce("Cucumber pick out.mp3");
        Remove_Cucumber();
    }

    // Both tags are 30 only if Remove_Cucumber found both eyes covered. After washing off a single
    // slice the tags are 0, so the step isn't counted and the slices can be laid again.
    if (toolInHand[kCucumber1]->getTag() != kSliceTakenOff ||
        toolInHand[kCucumber2]->getTag() != kSliceTakenOff) {
        return;
    }
    toolInHand[kCucumber1]->setTag(kSliceFree);
    toolInHand[kCucumber2]->setTag(kSliceFree);
    EyeOpen();
    if (toolDone[kCucumberShower] == 0) {
        toolDone[kCucumberShower] = 1;
        particleSetup->ResetParticle(false, {389, 543}, 0.1f);
        RandomVocal();
    }
}

void Spa_View::Remove_Cucumber() {
    // Read before the eye marks are cleared below; afterwards both would be 0 and the wash could
    // never count as complete.
    const bool bothCovered = leftEyeCucumber == kEyeCovered && rightEyeCucumber == kEyeCovered;
    const int tag = bothCovered ? kSliceTakenOff : kSliceFree;
    toolInHand[kCucumber1]->setTag(tag);
    toolInHand[kCucumber2]->setTag(tag);
    toolEnd(kCucumber1, false);
    toolEnd(kCucumber2, false);
    toolInHand[kCucumber1]->setLocalZOrder(30);
    toolInHand[kCucumber2]->setLocalZOrder(30);
    leftEyeCucumber = 0;
    rightEyeCucumber = 0;
}

// --- eye patches ------------------------------------------------------------

void Spa_View::eyePatchMove(int tool) {
    const PatchRow* row = patchRow(tool);
    engine::Sprite* patch = toolInHand[tool];
    if (row == nullptr || patch == nullptr) return;
    if (!spaProbe(touchPoint, 0, 70, 50, 50).intersectsRect(row->target)) return;
    // The target may still be under the finger on later moves, so the tag stops a laid patch from
    // being laid and scheduled again.
    if (patch->getTag() == kPieceLaid) return;

    patch->setTag(kPieceLaid);
    patch->setLocalZOrder(20);
    patch->setPosition(row->laidAt);
    currentTool = 0;
    ShowOnShare();
    // A short pause lets the patch settle before the next one can be laid.
    Touch_Disable();
    scheduleOnce([this](float) { Touch_Enable(); }, 0.7f, kTouchEnableKey);
    // Runs after each laid patch, in either order, and does nothing until both are down. At 0.5 s
    // it comes before touch returns at 0.7 s, so the patches are already flying when the player
    // can act again.
    scheduleOnce([this](float) { tool22_complete(); }, 0.5f, kTool22CompleteKey);
}

void Spa_View::tool22_complete() {
    const PatchRow& right = kPatches[1];
    if (toolInHand[kRightEyePatch]->getTag() != kPieceLaid ||
        toolInHand[kLeftEyePatch]->getTag() != kPieceLaid) {
        return;
    }
    ShowOnShare();
    tool21_complete();
    playEffectOnce("tape apply.mp3");
    playVoice("WELL DONE NO MORE DARK CIRCLES .mp3");
    toolDone[kRightEyePatch] = 1;
    flyOff(toolInHand[kRightEyePatch], right.fliesTo);
    darkCircle[right.darkCircleSide]->setVisible(false);
    particleSetup->ResetParticle(false, {384 * POSX(), 512 * POSY()}, 0.2f);
    dimIconLater(toolIcon[kRightEyePatch]);
    dimIconLater(toolIcon[kEyeCreamPlate]);
}

void Spa_View::tool21_complete() {
    const PatchRow& left = kPatches[0];
    playEffectOnce("tape apply.mp3");
    toolDone[kLeftEyePatch] = 1;
    flyOff(toolInHand[kLeftEyePatch], left.fliesTo);
    darkCircle[left.darkCircleSide]->setVisible(false);
    dimIconLater(toolIcon[kLeftEyePatch]);
    dimIconLater(toolIcon[kEyeCreamPlate]);
}

// Sets the dimmed look straight from toolDone, without the delay or the rescaling of dimIconLater.
// One finished patch is enough to dim the shared cream plate.
void Spa_View::dimFinishedPieceIcons() {
    for (const PatchRow& row : kPatches) {
        if (toolDone[row.tool] == 0) continue;
        toolIcon[row.tool]->setOpacity(kFinishedIconOpacity);
        toolIcon[kEyeCreamPlate]->setOpacity(kFinishedIconOpacity);
    }
    if (toolDone[kNoseStrip] != 0) toolIcon[kNoseStrip]->setOpacity(kFinishedIconOpacity);
}

// --- nose strip -------------------------------------------------------------

void Spa_View::noseStripPickUp(int tool) {
    playVoice("REMOVE THE BLACK HEADS .mp3");
    roundHint[7]->RoundHint_small({397, 542}, 0);
    toolBegan(tool, true);
}

void Spa_View::noseStripMove(int tool) {
    engine::Sprite* strip = toolInHand[tool];
    if (strip == nullptr) return;
    const engine::Rect noseTarget(401, 541, 50, 50);
    if (!spaProbe(touchPoint, 0, 80, 5, 5).intersectsRect(noseTarget)) return;
    if (strip->getTag() == kPieceLaid) return;

    roundHint[7]->HideRoundHint();
    strip->setTag(kPieceLaid);
    strip->setLocalZOrder(25);
    strip->setPosition(399, 521);
    currentTool = 0;
    ShowOnShare();
    Touch_Disable();
    scheduleOnce([this](float) { Touch_Enable(); }, 1.0f, kTouchEnableKey);
    // The hand hint stays until noseStripPeel hides it; laying the strip does not set toolDone,
    // the peel does.
    handHint->BlinkHint({420, 500}, 1);
}

// Expects a strip that has been laid: the tag is not checked here, so the caller has to choose the
// moment.
void Spa_View::noseStripPeel() {
    engine::Sprite* strip = toolInHand[kNoseStrip];
    playEffectOnce("tape apply.mp3");
    toolDone[kNoseStrip] = 1;
    handHint->HideHint();
    flyOff(strip, {1500, 432});
    blackheadOverlay->setVisible(false);
    playVoice("WOW BLACK HEADS ARE GONE NOW .mp3");
    particleSetup->ResetParticle(false, {389 * POSX(), 432 * POSY()}, 0.2f);
    dimIconLater(toolIcon[kNoseStrip]);
}
