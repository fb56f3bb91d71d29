#include <cmath>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/saturate.h"
#include "engine/director/services.h"
#include "engine/events/touch.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/log.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/HintAnimation.h"
#include "spa/Spa_View.h"

namespace {

// The tools that can be picked up, in the order their icons are tested, with
// their own pick-up and per-move work. Showers also need their icon and the
// shower in hand idle, so one still flying back cannot be taken.
struct ToolHandling {
    int tool;
    void (Spa_View::*pickUp)(int tool);
    void (Spa_View::*move)(int tool);
    bool needsIdle;
    float followHeight;  // how far above the finger the tool is held, design units
};

const ToolHandling kToolHandling[] = {
    {kYellowBrush, &Spa_View::brushPickUp, &Spa_View::brushStroke, false, 30},
    {kYellowShower, &Spa_View::showerPickUp, &Spa_View::showerMove, true, 30},
    {kYellowTowel, &Spa_View::towelPickUp, &Spa_View::towelMove, false, 30},
    {kRedBrush, &Spa_View::brushPickUp, &Spa_View::brushStroke, false, 30},
    {kRedShower, &Spa_View::showerPickUp, &Spa_View::showerMove, true, 30},
    {kRedTowel, &Spa_View::towelPickUp, &Spa_View::towelMove, false, 30},
    {kCucumber1, &Spa_View::cucumberPickUp, &Spa_View::cucumberMove, false, 30},
    {kCucumber2, &Spa_View::cucumberPickUp, &Spa_View::cucumberMove, false, 30},
    {kCucumberShower, &Spa_View::cucumberShowerPickUp, &Spa_View::cucumberShowerMove, true, 30},
    {kPimplePin, &Spa_View::pimplePinPickUp, &Spa_View::pimplePinMove, false, 30},
    {kDotRemover, &Spa_View::dotRemoverPickUp, &Spa_View::dotRemoverMove, false, 30},
    {kTweezers, &Spa_View::tweezersPickUp, &Spa_View::tweezersMove, false, 30},
    {kLeftEyePatch, &Spa_View::plainPickUp, &Spa_View::eyePatchMove, false, 60},
    {kRightEyePatch, &Spa_View::plainPickUp, &Spa_View::eyePatchMove, false, 60},
    {kNoseStrip, &Spa_View::noseStripPickUp, &Spa_View::noseStripMove, false, 60},
    {kSpray, &Spa_View::sprayPickUp, &Spa_View::sprayMove, false, 30},
    {kSteamer, &Spa_View::steamerPickUp, &Spa_View::steamerMove, false, 30},
    {kGlowSponge, &Spa_View::glowSpongePickUp, &Spa_View::glowSpongeMove, false, 60},
    {kShinerSponge, &Spa_View::shinerSpongePickUp, &Spa_View::shinerSpongeMove, false, 60},
};

const ToolHandling* handlingOf(int tool) {
    for (const ToolHandling& row : kToolHandling) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

bool isIdle(const engine::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

bool isCucumberSlice(int tool) {
    return tool == kCucumber1 || tool == kCucumber2;
}

// The action tag of a put-down tool's flight home.
constexpr int kToolReturnTag = 7301;

}  // namespace

engine::Vec2 Spa_View::layerPoint(engine::Touch* touch) const {
    return convertTouchToNodeSpace(touch);
}

bool Spa_View::isWorkingTouch(const engine::Touch* touch) const {
    return workingTouch == touch->getId();
}

bool Spa_View::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Only one tool is ever in hand: one still held by an earlier touch that
    // never ended (a second finger, a lost end) goes back first, exactly as
    // that touch's end would have sent it. From now on this touch works the
    // scene; the earlier one, still down, works nothing.
    if (currentTool != 0) putDownHeldTool();
    workingTouch = touch->getId();
    touchPoint = layerPoint(touch);
    const engine::Vec2 pagePoint = pageLayer[panelPage]->convertTouchToNodeSpace(touch);
    // Every touch restarts the wash, which a finished painting stopped.
    unscheduleUpdate();
    scheduleUpdate();

    bool slicePicked = false;
    if (!tryPageArrows()) {
        const int picked = tryToolPickUp(pagePoint);
        slicePicked = isCucumberSlice(picked);
        if (picked == 0) tryNoseStripPeel();
    }
    if (!slicePicked) tryButtons();
    return true;
}

int Spa_View::tryToolPickUp(engine::Vec2 pagePoint) {
    for (const ToolHandling& row : kToolHandling) {
        engine::Sprite* icon = toolIcon[row.tool];
        if (!icon->getBoundingBox().containsPoint(pagePoint) || icon->getOpacity() != 255) continue;
        if (row.needsIdle && (!isIdle(icon) || !isIdle(toolInHand[row.tool]))) continue;
        (this->*row.pickUp)(row.tool);
        return row.tool;
    }
    return 0;
}

bool Spa_View::tryNoseStripPeel() {
    engine::Sprite* strip = toolInHand[kNoseStrip];
    // A strip lies on the nose exactly at x 399; one flying off has moved.
    const bool laid = strip->getPositionX() == 399 * POSX();
    if (!strip->getBoundingBox().containsPoint(touchPoint) || !laid || !isIdle(strip)) {
        return false;
    }
    noseStripPeel();
    return true;
}

// A button hidden by a piece laid under a finger still down answers no other
// finger until that one lifts.
void Spa_View::tryButtons() {
    if (menuButton->getBoundingBox().containsPoint(touchPoint) && menuButton->isVisible() &&
        isIdle(menuButton)) {
        menuTap();
    } else if (nextButton->getBoundingBox().containsPoint(touchPoint) && nextButton->isVisible() &&
               nextButton->getOpacity() == 255) {
        nextTap();
    }
}

void Spa_View::plainPickUp(int tool) {
    toolBegan(tool, true);
}

void Spa_View::toolBegan(int tool, bool) {
    if (tool < 1 || tool > kSpaToolCount || toolInHand[tool] == nullptr) return;
    Tap_Sound();
    HideOnShare();
    currentTool = tool;
    // An icon can be hit while it still grows in (a page just shown) and,
    // after a quick page change and back, while its tool still flies home
    // from a put-down: neither may go on, or the flight would carry the tool
    // off the finger and the icon would come back with the tool in hand.
    toolInHand[tool]->stopAllActionsByTag(kToolReturnTag);
    toolIcon[tool]->stopAllActions();
    toolInHand[tool]->setPosition(touchPoint);
    toolIcon[tool]->setScale(0);
    if (isCucumberSlice(tool)) {
        toolInHand[tool]->setScale(1.0f, 0.8f);
    } else {
        toolInHand[tool]->setScale(1.0f);
    }
}

void Spa_View::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!isWorkingTouch(touch)) return;
    touchPoint = layerPoint(touch);
    const ToolHandling* row = handlingOf(currentTool);
    if (row == nullptr) return;
    toolInHand[currentTool]->setPosition(touchPoint.x, touchPoint.y + row->followHeight * POSX());
    (this->*row->move)(currentTool);
}

// Every lifted finger logs where it lifted; only the working touch's end
// puts the tool down and brings the buttons back.
void Spa_View::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = layerPoint(touch);
    engine::devLog("%d %d", engine::saturatingInt(std::round(point.x)),
                   engine::saturatingInt(std::round(point.y)));
    if (!isWorkingTouch(touch)) return;
    workingTouch.reset();
    touchPoint = point;
    putDownHeldTool();
}

// The platform took the touch away (the app went to the background), or the
// finger lifted while input was off: a tool in hand is put down as a lifted
// finger puts it down, so nothing goes on working without a finger. A touch
// that holds no tool has laid its piece (a slice, a patch, the strip, which
// pauses input for it) or taken none: only the buttons its pick-up hid come
// back, and the hint that laying the strip showed keeps pointing at it.
// Any other touch's cancel changes nothing.
void Spa_View::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!isWorkingTouch(touch)) return;
    if (currentTool != 0) {
        onTouchEnded(touch, event);
    } else {
        workingTouch.reset();
        ShowOnShare();
    }
}

void Spa_View::putDownHeldTool() {
    for (int i = 1; i <= kSpaPimpleCount; ++i) roundHint[i]->HideRoundHint();
    handHint->HideHint();
    ShowOnShare();
    glowRubCount = 0;
    shineRubCount = 0;
    unschedule(kSteamComplitionKey);
    toolEnd(currentTool, true);
}

void Spa_View::toolEnd(int tool, bool full) {
    if (currentTool != kCucumberShower) ShowOnShare();
    engine::Sprite* inHand = tool >= 1 && tool <= kSpaToolCount ? toolInHand[tool] : nullptr;
    if (inHand != nullptr) {
        // A slice lying on an eye keeps the eyes closed.
        if (toolInHand[kCucumber1]->getTag() == 0 && toolInHand[kCucumber2]->getTag() == 0) {
            EyeOpen();
        }
        engine::Sprite* icon = toolIcon[tool];
        engine::Action* flight = engine::Sequence::create(
            engine::MoveTo::create(0.5f, icon->getPosition()), engine::Place::create(parkedPoint()),
            engine::ScaleTo::create(0.0f, 0.0f));
        flight->setTag(kToolReturnTag);
        inHand->runAction(flight);
        const float a = averageDesignFactor();
        icon->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                 engine::ScaleTo::create(0.0f, a)));
    }
    if (!full) return;
    for (engine::Node* node :
         {static_cast<engine::Node*>(pickCollider), static_cast<engine::Node*>(brushCollider),
          static_cast<engine::Node*>(brushSprite)}) {
        node->setPosition(parkedPoint());
    }
    showerParticle->setPosition(parkedPoint());
    showerParticle->stopSystem();
    showerParticle->setLocalZOrder(-30);
    showerCollider->setPosition(parkedPoint());
    steamParticle->setPosition(parkedPoint());
    glowParticle->setPosition(parkedPoint());
    shineParticle->setPosition(parkedPoint());
    engine::audio().stopEffect(toolLoopSoundId);
    currentTool = 0;
}
