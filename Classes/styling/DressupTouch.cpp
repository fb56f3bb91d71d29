/*
 * Turns the finger's position into button presses, panel taps and eye movement. Each touch event
 * first stores touchPoint in the layer's own space, and the tests that follow read it. The groups
 * of checks in onTouchBegan are independent, so one touch can set off several where boxes overlap.
 * Panel and menu taps finish through timers: one turns input back on, the other leaves the scene.
 */
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/base/saturate.h"
#include "engine/events/touch.h"
#include "engine/platform/log.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "styling/DressupView.h"

namespace {

constexpr uint8_t kUsable = 255;
// The finger point at which the eyes look straight ahead, design units.
constexpr float kEyeReferenceX = 312;
constexpr float kEyeReferenceY = 770;
constexpr float kEyeFollow = 0.0075f;
// Tools whose boxes hold the eyes still while the finger moves over them.
constexpr int kToolsThatHoldTheEyes = 5;

bool holds(const engine::Node* node, engine::Vec2 point) {
    return node->getBoundingBox().containsPoint(point);
}

// A button still running its tap animation counts as busy, which keeps a quick second tap from
// paging twice.
bool idle(const engine::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

}  // namespace

void DressupView::updateTouchPoint(engine::Touch* touch) {
    touchPoint = convertTouchToNodeSpace(touch);
}

bool DressupView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    updateTouchPoint(touch);

    if (holds(doneButton, touchPoint)) {
        finish();
    } else if (holds(homeButton, touchPoint) && homeButton->getOpacity() == kUsable) {
        homeTap();
    }

    if (holds(sideNextArrow, touchPoint) && idle(sideNextArrow) &&
        sideNextArrow->getOpacity() == kUsable) {
        nextPageTap();
    } else if (holds(sidePreviousArrow, touchPoint) && idle(sidePreviousArrow) &&
               sidePreviousArrow->getOpacity() == kUsable) {
        previousPageTap();
    }

    // One touch opens one tool at most; where boxes overlap, the lowest number wins.
    for (int tool = 1; tool <= kDressupCategoryCount; ++tool) {
        if (holds(toolIcon[tool], touchPoint)) {
            MainToolBtnsClick(tool);
            break;
        }
    }

    if (holds(sidePanel, touchPoint)) panelTap();

    if (holds(menuButton, touchPoint) && idle(menuButton) && menuButton->isVisible()) menuTap();
    // The touch is claimed even when nothing was hit, so that the moves after it can steer the
    // eyes.
    return true;
}

void DressupView::panelTap() {
    Touch_Disable();
    scheduleOnce([this](float) { Touch_Enable(); }, 0.5f, kTouchEnableKey);
    // Every thumbnail of the category is tried: 11 for the dress, else 10.
    const DressupCategoryInfo* info = dressupCategory(currentCategory);
    // An unknown category gives a count of 0, while thumbsOf falls back to the hair array, so the
    // call below still receives a real array.
    thumbCount = info != nullptr ? info->items : 0;
    chechBondingBox(thumbsOf(currentCategory));
}

void DressupView::menuTap() {
    Tap_Sound();
    const float sx = menuButton->getScaleX();
    const float sy = menuButton->getScaleY();
    // The button grows for 0.5 s and navigate fires as it peaks. The 3 s tail keeps the button
    // from being idle, 4 s in all, so another tap meanwhile starts nothing.
    menuButton->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.5f, sx + 0.1f * POSX(), sy + 0.1f * POSY()),
        engine::ScaleTo::create(0.5f, sx, sy), engine::DelayTime::create(3.0f)));
    scheduleOnce([this](float) { navigate(); }, 0.5f, kNavigateKey);
}

void DressupView::onTouchMoved(engine::Touch* touch, engine::Event*) {
    updateTouchPoint(touch);
    if (holds(sidePanel, touchPoint)) return;
    for (int tool = 1; tool <= kToolsThatHoldTheEyes; ++tool) {
        if (holds(toolIcon[tool], touchPoint)) return;
    }
    DoEyeRotation();
}

void DressupView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    updateTouchPoint(touch);
    StopEyeRotation();
    engine::devLog("touch ended at %d, %d", engine::saturatingInt(std::round(touchPoint.x)),
                   engine::saturatingInt(std::round(touchPoint.y)));
}

void DressupView::DoEyeRotation() {
    const engine::Vec2 reference = designPoint(kEyeReferenceX, kEyeReferenceY);
    // Measured from the home position, not the present one, so repeated moves do not add up: a
    // finger 200 units right of the reference puts the eyes 1.5 units right, however often this
    // runs.
    eyeBallSprite->setPosition(eyeBallHome + (touchPoint - reference) * kEyeFollow);
}

void DressupView::StopEyeRotation() {
    eyeBallSprite->setPosition(eyeBallHome);
}
