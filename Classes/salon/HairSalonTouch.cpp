#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/services.h"
#include "engine/events/touch.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/NodeHelpers.h"
#include "salon/HairSalon.h"

namespace {

// Travel, in layer units, between two strokes of one touch.
constexpr float kStrokeTravel = 10;
constexpr int kButtonsOnTop = 10000;
// The action tag of a strand's flutter under the dryer.
constexpr int kFlutterTag = 7201;

engine::FiniteTimeAction* loopFrames(const char* first, const char* second, float delay) {
    engine::Animation animation;
    animation.frames = {first, second};
    animation.delayPerUnit = delay;
    return engine::Animate::create(animation);
}

engine::Action* runForever(engine::Node* node, engine::FiniteTimeAction* action) {
    return node->runAction(engine::RepeatForever::create(action));
}

}  // namespace

int HairSalon::selectedTool() const {
    for (int tool = kShampoo; tool <= kColourTool; ++tool) {
        if (toolSelected[tool]) return tool;
    }
    return 0;
}

void HairSalon::updateTouchPoint(engine::Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
    menuButton->setLocalZOrder(kButtonsOnTop);
    nextButton->setLocalZOrder(kButtonsOnTop);
}

// Holding the dryer: the strands flutter, the face puffs and the blower hums.
void HairSalon::startBlow() {
    unschedule(kEyeAnimationKey);
    const double stubWidth = 0.05 * static_cast<double>(averageDesignFactor());
    for (StrandSide side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (static_cast<double>(strand->getScaleX()) <= stubWidth) continue;
            const char* picture = strandPicture(side.styles[k]);
            const char* blowPicture = strandBlowPicture(side.styles[k]);
            if (picture == nullptr) continue;
            const float u = static_cast<float>(engine::randomSource().next32()) / 4294967295.0f;
            // A second finger's blow takes the place of the first one's.
            strand->stopAllActionsByTag(kFlutterTag);
            runForever(strand, loopFrames(picture, blowPicture, 0.05f + 0.15f * u))
                ->setTag(kFlutterTag);
        }
    }
    eyelashSprite->setVisible(true);
    eyelashSprite->stopAllActions();
    runForever(eyelashSprite, loopFrames("salon_eyeani_3.png", "salon_eyeani_4.png", 0.05f));
    lipsSprite->stopAllActions();
    runForever(lipsSprite, loopFrames("blow_.png", "lipsblow_2.png", 0.05f));
    eyebrowSprite->stopAllActions();
    runForever(eyebrowSprite, loopFrames("Bloweywbrow.png", "eyeboewBlow_2.png", 0.05f));
    if (loopSoundArmed) startWorkSound(hairToolInfo(kDryer).workSound);
}

// The work sound is armed again on its own timer, even while one plays: the
// playing loop is stopped before its id is replaced, or nothing could stop it.
void HairSalon::startWorkSound(const char* file) {
    replaceLoopEffect(toolLoopSoundId, file);
    loopSoundArmed = false;
}

void HairSalon::endBlow() {
    eyelashSprite->stopAllActions();
    eyelashSprite->setTexture("salon_eyeani_1.png");
    lipsSprite->stopAllActions();
    lipsSprite->setTexture("HV_Lips_Normal.png");
    eyebrowSprite->stopAllActions();
    eyebrowSprite->setTexture("HV_Eyebrow_Normal.png");
    loopSoundArmed = true;
}

bool HairSalon::isStrokeTouch(const engine::Touch* touch) const {
    return strokeTouch == touch->getId();
}

bool HairSalon::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The stroke goes on from this finger; one still down from before drives
    // it no more.
    strokeTouch = touch->getId();
    updateTouchPoint(touch);
    touchBeganPoint = lastAppliedPoint = touchPoint;
    if (toolSelected[kDryer]) startBlow();
    if (toolSelected[kComb]) toolCollider->setPosition(touchPoint);

    // A stroke hides both buttons until its touch ends; a second finger
    // must not leave the salon through a button that is not on the screen.
    if (menuButton->isVisible() && menuButton->getBoundingBox().containsPoint(touchPoint) &&
        menuButton->getOpacity() == 255) {
        TapSound();
        menuButton->setOpacity(254);
        ScaleInOutEffectOnce(menuButton);
        nextButton->setOpacity(254);
        scheduleOnce([this](float) { replaceScene(); }, 0.5f, kReplaceSceneKey);
    }
    // The next button keeps opacity 255; replaceScene reads that as "on to
    // the spa".
    if (nextButton->isVisible() && nextButton->getBoundingBox().containsPoint(touchPoint) &&
        nextButton->getOpacity() == 255 && nextButton->getNumberOfRunningActions() == 0) {
        TapSound();
        ScaleInOutEffectOnce(nextButton);
        scheduleOnce([this](float) { replaceScene(); }, 0.5f, kReplaceSceneKey);
    }
    return true;
}

void HairSalon::applySelectedTool() {
    const int tool = selectedTool();
    if (tool == 0) return;
    const HairToolInfo& info = hairToolInfo(tool);

    menuButton->setVisible(false);
    nextButton->setVisible(false);
    if (tool == kShampoo) {
        closeEyes();
        schedule([this](float) { closeEyes(); }, 0, kCloseEyesKey);
    } else if (tool == kShower) {
        toolIcon[kShower]->setVisible(false);
        showerHead->setPosition(touchPoint);
        engine::devLog("aaaaaaaaaaaa %d", loopSoundArmed ? 1 : 0);
    } else if (tool == kDryer) {
        dryerParticle->setPosition(touchPoint);
        // The air follows the second front strand's direction before this
        // stroke turns it.
        if (frontCount > 1) dryerParticle->setRotation(FrontHair[1]->getRotation());
    }

    (this->*info.stroke)(touchPoint);
    toolInUse = true;

    if (info.voice > 0 && !voicePlayed[info.voice] && voicesOn) {
        voicePlayed[info.voice] = true;
        playEffectOnce(info.voiceClip);
    }
    const bool inRubBand = touchPoint.y >= 370 * POSY() && touchPoint.y <= 900 * POSY();
    if (tool == kShampoo && !inRubBand) {
        loopSoundArmed = true;
        engine::audio().stopEffect(toolLoopSoundId);
    } else if (loopSoundArmed) {
        startWorkSound(info.workSound);
    }
}

void HairSalon::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!isStrokeTouch(touch)) return;
    updateTouchPoint(touch);
    if (isMultiLanguagePopupOpen) return;
    if (lastAppliedPoint.distance(touchPoint) < kStrokeTravel) return;
    lastAppliedPoint = touchPoint;
    applySelectedTool();
    if (toolInUse) {
        menuButton->setVisible(false);
        nextButton->setVisible(false);
        hintAllowed = false;
        parkHintHand(255);
    }
}

void HairSalon::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isStrokeTouch(touch)) return;
    strokeTouch.reset();
    updateTouchPoint(touch);
    finishTouch(TouchEnd::lifted);
}

void HairSalon::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (!isStrokeTouch(touch)) return;
    strokeTouch.reset();
    updateTouchPoint(touch);
    finishTouch(TouchEnd::cancelled);
}

void HairSalon::finishTouch(TouchEnd end) {
    unschedule(kCloseEyesKey);
    openEyes();
    schedule([this](float) { EyeAnimation(); }, 3.0f, kEyeAnimationKey);

    engine::audio().stopEffect(toolLoopSoundId);
    menuButton->setVisible(true);
    nextButton->setVisible(true);
    loopSoundArmed = false;
    if (isMultiLanguagePopupOpen) return;

    if (end != TouchEnd::leaving) {
        engine::devLog("touch ended at %.2f, %.2f", touchPoint.x, touchPoint.y);
    }
    if (panelPage == 1) {
        toolIcon[kShower]->setVisible(true);
        openEyes();
    }
    for (int k = 0; k < backCount; ++k) BackHair[k]->stopAllActions();
    for (int k = 0; k < frontCount; ++k) FrontHair[k]->stopAllActions();
    if (toolSelected[kDryer]) endBlow();

    // Only a lifted finger can tap the panel: a cancelled touch was taken
    // away by the platform or lifted while input was off, wherever it ended.
    if (end == TouchEnd::lifted && tryPanelTap()) return;

    parkToolOverlays();
    toolInUse = false;
    loopSoundArmed = true;
    parkToolCollider();
}

// The salon is leaving with a stroke still held: it is finished as a cancel
// finishes it, so no tool goes on working over the round fade, but no touch
// has ended and none is logged.
void HairSalon::finishHeldStroke() {
    if (!strokeTouch) return;
    strokeTouch.reset();
    finishTouch(TouchEnd::leaving);
}
