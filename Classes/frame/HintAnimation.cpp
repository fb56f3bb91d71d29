/*
 * Creates the hint sprites once in init and afterwards only moves, fades and animates them.
 * BlinkHint and RoundHint_small first stop the earlier actions of their own sprite, so a new hint
 * replaces a running one. Hiding parks the hand and ring with opacity 0, which is why each hint
 * has to raise the opacity again through its own actions.
 */
#include "frame/HintAnimation.h"

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"

using engine::Vec2;

namespace {
const Vec2 kParkedAtCreation(1000000, 1000000);
const Vec2 kParkedAfterHide(10000, 100000);
const Vec2 kSpareParked(10000, 10000);
constexpr int kRingTopZ = 100000;

engine::Sprite* makeParkedSprite(engine::Node* parent, const char* picture, float scale) {
    auto* sprite = engine::Sprite::create(picture);
    sprite->setScale(scale);
    sprite->setPosition(kParkedAtCreation);
    parent->addChild(sprite);
    sprite->setOpacity(0);
    return sprite;
}

// Without the stop, a running blink or fade would carry on and raise the opacity again after it is
// set to 0.
void park(engine::Sprite* sprite) {
    sprite->stopAllActions();
    sprite->setPosition(kParkedAfterHide);
    sprite->setOpacity(0);
}
}  // namespace

HintAnimation* HintAnimation::create() {
    return engine::createAutoreleased<HintAnimation>();
}

bool HintAnimation::init() {
    if (!Layer::init()) return false;
    const float a = averageDesignFactor();
    handSprite = makeParkedSprite(this, "Common_Indication_Hand.png", a);
    ringSprite = makeParkedSprite(this, "Common_Indication_Round.png", a);

    spareHandSprite = engine::Sprite::create("Common_Indication_Hand.png");
    spareHandSprite->setAnchorPoint(Vec2(0, 1));
    spareHandSprite->setScale(a);
    spareHandSprite->setVisible(false);
    addChild(spareHandSprite);
    spareHandSprite2 = createSprite(this, "Common_Indication_Hand.png", kSpareParked, 20);
    return true;
}

void HintAnimation::BlinkHint(Vec2 p, int count) {
    handSprite->stopAllActions();
    handSprite->setRotation(static_cast<float>(hintAngle));
    // Show only turns the visible flag on; the opacity stays as it was and is raised by the FadeIn
    // below.
    handSprite->runAction(engine::Show::create());
    handSprite->setPosition(p);
    if (count <= 0) {
        // No blink asked for: the hand must not stay frozen at the opacity a
        // blink it interrupted had reached.
        handSprite->setOpacity(0);
        return;
    }
    // One round takes 0.5 + 0.5 + 0.3 + 0.2 = 1.5 s, so a count of 3 runs for 4.5 s.
    auto* blink =
        engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(0.5f),
                                 engine::FadeOut::create(0.3f), engine::DelayTime::create(0.2f));
    // The count is above 0 here thanks to the early return; a negative one would turn into a huge
    // unsigned repeat count.
    handSprite->runAction(engine::Repeat::create(blink, static_cast<unsigned>(count)));
}

void HintAnimation::RoundHint_small(Vec2 p, float delay) {
    const float a = averageDesignFactor();
    ringSprite->setScale(0.5f * a);
    ringSprite->stopAllActions();
    ringSprite->setLocalZOrder(kRingTopZ);
    // Runs side by side with the endless pulse below, which starts at the call and not after the
    // delay. A parked ring has opacity 0, so it stays unseen until the delay is over: with a delay
    // of 1 it is fully opaque at about 1.01 s.
    ringSprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                   engine::FadeTo::create(0.01f, 255),
                                                   engine::ScaleTo::create(0.0f, 0.4f * a)));
    ringSprite->setRotation(static_cast<float>(hintAngle));
    ringSprite->runAction(engine::Show::create());
    ringSprite->setPosition(p);
    // A cycle lasts 1.02 s and swings the scale between 0.1 and 0.4 of the average design factor.
    auto* pulse = engine::Sequence::create(
        engine::ScaleTo::create(0.5f, 0.1f * a), engine::DelayTime::create(0.01f),
        engine::ScaleTo::create(0.5f, 0.4f * a), engine::DelayTime::create(0.01f));
    ringSprite->runAction(engine::RepeatForever::create(pulse));
}

void HintAnimation::HideRoundHint() {
    park(ringSprite);
}

void HintAnimation::HideHint() {
    park(handSprite);
    park(ringSprite);
    // The spare hands are moved away but keep their opacity and visible flag; the second also gets
    // its centre anchor back, in case an activity changed it.
    spareHandSprite->stopAllActions();
    spareHandSprite->setPosition(kSpareParked);
    if (spareHandSprite2) {
        spareHandSprite2->stopAllActions();
        spareHandSprite2->setPosition(kSpareParked);
        spareHandSprite2->setAnchorPoint(Vec2(0.5f, 0.5f));
    }
}
