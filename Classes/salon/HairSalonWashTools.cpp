// Shampoo, towel, comb, shower and dryer strokes, and the bubbles and water
// drops they leave on the hair.
//
// Every stroke takes the finger point in the salon layer's own space, the
// space the strands are drawn in, so the tools hit what the player sees even
// while the scene is squashed for the banner.

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "salon/HairSalon.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kHangingRotation = 180.0f;
constexpr int kFirstBubbleTag = 5000;
constexpr int kFirstDropTag = 2000;
constexpr float kDryerDepthBase = 1800.0f;
// Drops that run into this band over the face are washed away by the shower.
const engine::Rect kDropWashRect(230, 574, 308, 80);

uint32_t randomDraw() {
    return engine::randomSource().next32();
}

// A fresh fraction in [0, 1].
float fraction() {
    return static_cast<float>(randomDraw()) / 4294967295.0f;
}

// 0.3 to 0.6 s: the length of one step of a bubble's or drop's pulse.
float pulseStepDuration() {
    return static_cast<float>(0.3 + 0.3 * fraction());
}

// Removes, through `remove`, every child of `batch` tagged from `firstTag` on
// whose box passes `hits`. Tags are unique, so one pass over the children
// finds the same nodes as a look-up of every tag handed out.
template <class Hits, class Remove>
void removeTaggedChildren(engine::SpriteBatchNode* batch, int firstTag, int nextTag, Hits hits,
                          Remove remove) {
    if (batch == nullptr) return;
    std::vector<engine::Node*> doomed;
    for (engine::Node* child : batch->getChildren()) {
        const int tag = child->getTag();
        if (tag >= firstTag && tag < nextTag && hits(child->getBoundingBox())) {
            doomed.push_back(child);
        }
    }
    for (engine::Node* child : doomed) remove(child);
}

}  // namespace

void HairSalon::Shampoo_Method(engine::Vec2 p) {
    shampooHand->setPosition(p.x, p.y + 50 * POSY());
    if (p.x >= 600 * POSX()) return;

    // Only the first front strand under the finger gets a bubble; the test is
    // the hit alone, so hidden strands and stubs take bubbles too.
    for (int k = 0; k < frontCount; ++k) {
        if (!strandHit(FrontHair[k], p)) continue;
        const float a = averageDesignFactor();
        auto* bubble = engine::Sprite::createWithTexture(bubbleBatch->getTexture());
        bubble->setPosition(p);
        bubble->setTag(nextBubbleTag);
        bubbleBatch->addChild(bubble);
        bubble->setScale(0);
        const float grow = pulseStepDuration();
        const float shrink = pulseStepDuration();
        bubble->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(grow, 0.9f * a), engine::ScaleTo::create(shrink, 0.7f * a))));
        ++nextBubbleTag;
        return;
    }
}

namespace {

// The drag rule of the towel and the comb: the strand takes the drag's
// direction, offset by any turn it has had since its rotation was recorded.
void turnAlongDrag(HairSalon& salon, const HairSalon::StrandSide& side, int k, engine::Vec2 p) {
    const engine::Vec2 b = salon.touchBeganPoint;
    side.dragAngle[k] = std::atan2(p.x - b.x, p.y - b.y) * kDegreesPerRadian;
    engine::Sprite* strand = side.strands[k];
    strand->setRotation(strand->getRotation() + (side.dragAngle[k] - side.previousRotation[k]));
    salon.SetPreviousRotation();
}

void turnTouchedStrandsAlongDrag(HairSalon& salon, engine::Vec2 p) {
    for (const HairSalon::StrandSide& side : {salon.frontSide(), salon.backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (strandHit(strand, p) && usableStrand(strand)) turnAlongDrag(salon, side, k, p);
        }
    }
}

}  // namespace

void HairSalon::Towel_Method(engine::Vec2 p) {
    towelSprite->setPosition(p.x, p.y + 55);
    turnTouchedStrandsAlongDrag(*this, p);

    const engine::Rect towel = towelSprite->getBoundingBox();
    auto underTowel = [&towel](const engine::Rect& box) { return box.intersectsRect(towel); };
    removeTaggedChildren(bubbleBatch, kFirstBubbleTag, nextBubbleTag, underTowel,
                         [this](engine::Node* n) { RemoveChildBubble(n); });
    removeTaggedChildren(dropBatch, kFirstDropTag, nextDropTag, underTowel,
                         [this](engine::Node* n) { RemoveChildDrop(n); });
}

void HairSalon::CombMethod(engine::Vec2 p) {
    toolCollider->setPosition(p);
    turnTouchedStrandsAlongDrag(*this, p);
}

namespace {

// A water drop on a hanging strand, somewhere along its full picture length.
// Front drops pulse and creep down for ever; back drops pulse once and stay.
void addDrop(HairSalon& salon, engine::Sprite* strand, bool front) {
    const float a = averageDesignFactor();
    const engine::Vec2 root = strand->getPosition();
    const float height = strand->getContentSize().height;
    const float along = static_cast<float>(randomDraw()) / 4294967296.0f;

    auto* drop = engine::Sprite::createWithTexture(salon.dropBatch->getTexture());
    drop->setPosition(root.x, root.y - along * height * POSY());
    drop->setTag(salon.nextDropTag);
    salon.dropBatch->addChild(drop);
    drop->setScale(0);

    const float grow = pulseStepDuration();
    const float shrink = pulseStepDuration();
    const float restSize = static_cast<float>(randomDraw()) / 4294967296.0f;
    auto* pulse = engine::Sequence::create(engine::ScaleTo::create(grow, 0.9f * a),
                                           engine::ScaleTo::create(shrink, restSize * a));
    if (front) {
        const float creep = 3 * (static_cast<float>(randomDraw()) / 4294967296.0f) + 2;
        const float restart = static_cast<float>(randomDraw()) / 4294967296.0f;
        drop->runAction(engine::RepeatForever::create(pulse));
        drop->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(grow + shrink, {0, -creep}),
            engine::Place::create({root.x, root.y - restart * height * POSY()}))));
    } else {
        drop->runAction(pulse);
    }
    ++salon.nextDropTag;
}

}  // namespace

void HairSalon::Shower_Method(engine::Vec2 p) {
    const float a = averageDesignFactor();
    // The horizontal offsets follow POSY, as the shower picture was laid out.
    toolCollider->setPosition(p.x - 120 * POSY(), p.y + 11 * POSY() + I5_Height);
    toolCollider->setScale(4 * a);
    showerParticle->setPosition(p.x - 90 * POSY(), p.y + 115 * POSY() + I5_Height);

    const engine::Rect spray = toolCollider->getBoundingBox();
    removeTaggedChildren(
        bubbleBatch, kFirstBubbleTag, nextBubbleTag,
        [&spray](const engine::Rect& box) { return box.intersectsRect(spray); },
        [this](engine::Node* n) { RemoveChildBubble(n); });

    for (const StrandSide& side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (!strandBox(strand).intersectsRect(spray) || !usableStrand(strand)) continue;
            if (strand->getRotation() == kHangingRotation) continue;
            strand->setRotation(kHangingRotation);
            if (randomDraw() % 3 == 1) addDrop(*this, strand, side.front);
        }
    }

    removeTaggedChildren(
        dropBatch, kFirstDropTag, nextDropTag,
        [](const engine::Rect& box) { return box.intersectsRect(kDropWashRect); },
        [this](engine::Node* n) { RemoveChildDrop(n); });
    SetPreviousRotation();
}

void HairSalon::BlowerMethod(engine::Vec2 p) {
    // Every usable strand points away from the dryer, wherever it is; front
    // strands nearer the dryer are drawn over farther ones.
    for (const StrandSide& side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            const engine::Vec2 root = strand->getPosition();
            if (usableStrand(strand)) {
                const float angle = std::atan2(p.y - root.y, p.x - root.x) * kDegreesPerRadian;
                strand->setRotation(changingAngleAccordingToCoordinateSystem(root, p, -angle));
            }
            if (!side.front) continue;
            const float depth = kDryerDepthBase - root.distance(p);
            if (depth >= 1) reorderChild(strand, static_cast<int>(depth));
        }
    }
}

void HairSalon::RemoveChildBubble(engine::Node* node) {
    // With clean-up, so the bubble's endless pulse ends with it instead of
    // keeping the removed bubble alive in the action manager.
    if (node != nullptr && bubbleBatch != nullptr) bubbleBatch->removeChild(node, true);
}

void HairSalon::RemoveChildDrop(engine::Node* node) {
    if (node != nullptr && dropBatch != nullptr) dropBatch->removeChild(node, true);
}

void HairSalon::RemoveChildSeq(engine::Node* node) {
    if (node != nullptr) removeChild(node, false);
}
