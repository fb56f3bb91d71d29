// Touches and keys of the makeup scene, and the eyes that follow the finger.
// Whether a control answers is read off the node itself: its box, whether it
// runs an action (the pulse a tapped control plays is also its lock), its
// opacity.

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/base/saturate.h"
#include "engine/events/touch.h"
#include "engine/platform/log.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "frame/SceneInput.h"
#include "styling/BackToLevelScreen.h"
#include "styling/MakeupView.h"

namespace {

constexpr uint8_t kDimmed = 150;

bool isIdle(const engine::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

bool hits(const engine::Node* node, engine::Vec2 point) {
    return node->getBoundingBox().containsPoint(point);
}

bool arrowAnswers(const engine::Node* arrow, engine::Vec2 point) {
    return hits(arrow, point) && isIdle(arrow) && arrow->getOpacity() > kDimmed;
}

// Grow a little and back, then rest: the control is busy until it is over.
void pulseOnce(engine::Node* node, float half, engine::Vec2 growth, float rest) {
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(half, sx + growth.x, sy + growth.y),
        engine::ScaleTo::create(half, sx, sy), engine::DelayTime::create(rest)));
}

void arrowPulse(engine::Node* arrow, float rest) {
    pulseOnce(arrow, 0.4f, {0.1f * POSX(), 0.1f * POSY()}, rest);
}

void leavingButtonPulse(engine::Node* button) {
    pulseOnce(button, 0.5f, {0.1f * POSX(), 0.1f * POSX()}, 3.0f);
}

}  // namespace

bool MakeupView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    takeTouchPoint(touch);
    tryPagingArrowTap();
    tryLeavingButtonTap();
    tryCategoryIconTap();
    tryThumbnailTap();
    return true;
}

// The point in the scene layer's space, and in each side panel's.
void MakeupView::takeTouchPoint(engine::Touch* touch) {
    touchPoint = touch->getLocation();
    for (int c = 1; c <= kMakeupCategoryCount; ++c) {
        panelTouchPoint[c] = sidePanel[c]->convertToNodeSpace(touchPoint);
    }
    touchPoint = convertToNodeSpace(touchPoint);
}

// The tool bar's two arrows, then the side panel's (unless its paging is
// locked); the first that answers takes the touch.
void MakeupView::tryPagingArrowTap() {
    if (arrowAnswers(toolNextArrow, touchPoint)) {
        OtherBtn_Sound();
        arrowPulse(toolNextArrow, 0.1f);
        barNextTapped = true;
        barPreviousTapped = false;
        ++toolPage;
        BottemNextPrevAction();
    } else if (arrowAnswers(toolPreviousArrow, touchPoint)) {
        OtherBtn_Sound();
        arrowPulse(toolPreviousArrow, 0.1f);
        barNextTapped = false;
        barPreviousTapped = true;
        --toolPage;
        BottemNextPrevAction();
    } else if (arrowAnswers(sidePreviousArrow, touchPoint) && !isSidePagingLocked) {
        OtherBtn_Sound();
        arrowPulse(sidePreviousArrow, 0.5f);
        sideNextTapped = false;
        SideNextPrevAction();
    } else if (arrowAnswers(sideNextArrow, touchPoint) && !isSidePagingLocked) {
        OtherBtn_Sound();
        arrowPulse(sideNextArrow, 0.5f);
        sideNextTapped = true;
        SideNextPrevAction();
    }
}

// The menu button (back to the level screen) or the next button (on to the
// dress-up); either leaves half a second later.
void MakeupView::tryLeavingButtonTap() {
    if (hits(menuButton, touchPoint) && isIdle(menuButton)) {
        playEffectOnce("Other button.mp3");
        navigateTarget = 1;
        leavingButtonPulse(menuButton);
        scheduleOnce([this](float) { navigate(); }, 0.5f, kNavigateKey);
    } else if (hits(nextButton, touchPoint) && nextButton->isVisible() &&
               nextButton->getOpacity() == 255) {
        // Marked used: the next button answers once in a visit.
        nextButton->setOpacity(254);
        playEffectOnce("Other button.mp3");
        navigateTarget = 2;
        leavingButtonPulse(nextButton);
        scheduleOnce([this](float) { navigate(); }, 0.5f, kNavigateKey);
    }
}

// A category's icon on the tool bar opens its side panel at the first page.
void MakeupView::tryCategoryIconTap() {
    for (int c = 1; c <= kMakeupCategoryCount; ++c) {
        if (hits(toolIcon[c], touchPoint) && isIdle(sidePanel[c]) && isIdle(toolIcon[c]) &&
            c != currentCategory) {
            Tap_Sound();
            currentCategory = c;
            PanelTapEffect();
            sideNextArrow->setOpacity(255);
            sidePreviousArrow->setOpacity(kDimmed);
            sidePage = 0;
        }
    }
}

// A shown thumbnail of any side panel puts its item on the character.
void MakeupView::tryThumbnailTap() {
    for (int c = 1; c <= kMakeupCategoryCount; ++c) {
        for (int i = 1; i <= kMakeupItemCount; ++i) {
            engine::Sprite* thumb = thumbnail(c, i);
            if (hits(thumb, panelTouchPoint[c]) && thumb->getScaleX() > 0 &&
                isIdle(sideNextArrow) && isIdle(sidePreviousArrow)) {
                selectedItemOf(c) = i;
                runCategoryAction(c);
                break;
            }
        }
    }
}

void MakeupView::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = convertToNodeSpace(touch->getLocation());
    doEyeRotationMove();
}

void MakeupView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    doEyeRotationEnd();
    touchPoint = convertToNodeSpace(touch->getLocation());
    engine::devLog("MakeupView: touch ended at %d, %d",
                   engine::saturatingInt(std::round(touchPoint.x)),
                   engine::saturatingInt(std::round(touchPoint.y)));
}

// The point is taken in the scene layer's space, as it is, although the
// eyeballs sit on the squeezed character layer: the eyes move a hundredth of
// the way towards the finger.
void MakeupView::doEyeRotationMove() {
    eyeBallSprite->setPosition(eyeBallHome + (touchPoint - eyeBallHome) * 0.01f);
}

void MakeupView::doEyeRotationEnd() {
    eyeBallSprite->setPosition(eyeBallHome);
}

void MakeupView::EnabledKeyBack() {
    addKeyReleaseListener(this, [this](int keyCode) { onKeyReleased(keyCode, nullptr); });
}

void MakeupView::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode == kBackKey) leaveForLevelScreen(this, Particlemakeup);
}
