/*
 * Runs the salon's tool panel: turning its pages, picking a tool or dye bottle, and putting the
 * rest back in place. A lifted finger reaches tryPanelTap, which hands it to turnPage, tapTool or
 * tapBottle; each of these calls ResetAllFlag first, then marks its own choice, and calls
 * Check_Shadow last. Selection shows in two places that must agree: toolSelected, which the
 * strokes read, and the endless wobble on the icon, which makes it count as not idle.
 */
#include "engine/actions/actions.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "salon/HairSalon.h"

namespace {

// Parking points of the overlays, in raw layer units far outside the window.
constexpr engine::Vec2 kShampooHandPark{645564, 564564};
// Overlays are moved out of sight instead of hidden, so a stroke only has to set a position to
// bring one back.
constexpr engine::Vec2 kTowelPark{64445564, 5645464};
constexpr engine::Vec2 kShowerHeadPark{4545, 564564};
constexpr engine::Vec2 kShowerParticlePark{545, 5645464};
constexpr engine::Vec2 kDryerParticlePark{4545, 564564};
constexpr engine::Vec2 kMagicParticlePark{4545, 564564};
constexpr engine::Vec2 kToolColliderPark{454564, 5454};
constexpr engine::Vec2 kHintHandPark{4545654, 564654};

constexpr engine::Vec2 kSelectedAnchor{0.5f, 0.3f};
constexpr engine::Vec2 kCentreAnchor{0.5f, 0.5f};
constexpr engine::Vec2 kShowerIconAnchor{0.7f, 0.85f};

const char* const kPanelTapSound = "HV_tap button.mp3";

// Doubles as the test for "not selected": the wobble never ends, so a selected icon is never idle
// until ResetAllFlag stops its actions.
bool idle(const engine::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

// Builds a fresh action per call, so both parts of a bottle can run one each. A full swing takes
// two seconds.
engine::Action* wobble() {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(1.0f, -10), engine::RotateTo::create(1.0f, 10)));
}

void startWobble(engine::Node* node) {
    node->runAction(wobble());
}

// The target is worked out from where the node stands now, so the node must be back home first;
// otherwise repeated selections would climb up the screen.
void lift(engine::Node* node, float designUnits) {
    const engine::Vec2 to = node->getPosition() + engine::Vec2(0, designUnits * POSY());
    node->runAction(engine::MoveTo::create(0.3f, to));
}

}  // namespace

// Most of the visible rise comes from the anchor: with the position kept, moving it from 0.5 to
// 0.3 raises a picture drawn 100 units high by 20, while the lift adds one design unit.
void HairSalon::runSelectAnimation(engine::Node* node) {
    startWobble(node);
    lift(node, 1);
    node->setAnchorPoint(kSelectedAnchor);
}

// Selecting by an arrow (and at creation): the icon wobbles and rises.
void HairSalon::selectTool(int tool) {
    toolSelected[tool] = true;
    runSelectAnimation(toolIcon[tool]);
    toolShadow[tool]->setVisible(false);
}

// All dyes share the one colour tool; which bottle was picked survives only as selectedColor,
// taken from the tint of its second part. Both parts get the same animation so they move as one.
void HairSalon::selectBottle(int bottle) {
    toolSelected[kColourTool] = true;
    runSelectAnimation(bottlePart2[bottle]);
    runSelectAnimation(bottlePart1[bottle]);
    const engine::Color3B dye = bottlePart2[bottle]->getColor();
    selectedColor = {dye.r, dye.g, dye.b};
}

// A page holds either six bottles in a row from firstBottle or a list of tools, in which 0 marks
// an empty slot.
void HairSalon::showPage(int page, bool visible) {
    const PanelPage& info = panelPageInfo(page);
    if (info.firstBottle > 0) {
        for (int j = info.firstBottle; j < info.firstBottle + 6; ++j) {
            bottlePart2[j]->setVisible(visible);
            bottlePart1[j]->setVisible(visible);
        }
        return;
    }
    for (int tool : info.items) {
        if (tool > 0) toolIcon[tool]->setVisible(visible);
    }
}

// Tags run up to, but not including, the next one to be given out. Numbers whose node has already
// gone find nothing and are skipped.
void HairSalon::removeBubblesAndDrops() {
    for (int tag = 5000; tag < nextBubbleTag; ++tag) {
        if (engine::Node* bubble = bubbleBatch->getChildByTag(tag)) RemoveChildBubble(bubble);
    }
    for (int tag = 2000; tag < nextDropTag; ++tag) {
        if (engine::Node* drop = dropBatch->getChildByTag(tag)) RemoveChildDrop(drop);
    }
}

void HairSalon::turnPage(int delta) {
    const int page = panelPage + delta;
    if (page < 1 || page > kPanelPages) return;

    // Must come before the new selection, since it clears toolSelected and stops the wobbles.
    ResetAllFlag();
    playEffectOnce(kPanelTapSound);
    removeBubblesAndDrops();
    engine::Sprite* arrow = delta > 0 ? nextPageArrow : previousPageArrow;
    arrow->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.15f, 0.9f * POSX(), 0.9f * POSY()),
                                 engine::ScaleTo::create(0.15f, POSX(), POSY())));
    (delta > 0 ? previousPageArrow : nextPageArrow)->setVisible(true);

    // panelPage still names the old page here, so it is hidden before the number changes.
    showPage(panelPage, false);
    panelPage = page;
    showPage(panelPage, true);
    const PanelPage& info = panelPageInfo(panelPage);
    if (info.defaultBottle > 0) {
        selectBottle(info.defaultBottle);
    } else {
        selectTool(info.defaultTool);
    }
    // The arrow opposite the tapped one was shown above; at either end of the panel the arrow
    // leading nowhere is hidden.
    if (panelPage == kPanelPages) nextPageArrow->setVisible(false);
    if (panelPage == 1) previousPageArrow->setVisible(false);
    Check_Shadow();
}

void HairSalon::parkToolOverlays() {
    shampooHand->setPosition(kShampooHandPark);
    towelSprite->setPosition(kTowelPark);
    showerHead->setPosition(kShowerHeadPark);
    showerParticle->setPosition(kShowerParticlePark);
    dryerParticle->setPosition(kDryerParticlePark);
    magicParticle->setPosition(kMagicParticlePark);
}

// A stroke may have resized the collider, so its scale is restored along with the parking.
void HairSalon::parkToolCollider() {
    toolCollider->setScale(averageDesignFactor());
    toolCollider->setPosition(kToolColliderPark);
}

void HairSalon::parkHintHand(uint8_t opacity) {
    hintHand->stopAllActions();
    // The hint blinks by hiding and showing the hand, and a blink ends on
    // the visibility it started from: a hint stopped in a hidden half of its
    // blink would leave every later hint's hand hidden for the whole visit.
    hintHand->setVisible(true);
    hintHand->setPosition(kHintHandPark);
    hintHand->setOpacity(opacity);
}

// Shadows lie under visible icons at rest. Call it after the new wobble has started, or the
// selected icon would still count as idle and keep its shadow.
void HairSalon::Check_Shadow() {
    for (int i = 1; i <= kToolCount; ++i) {
        toolShadow[i]->setVisible(toolIcon[i]->isVisible() && idle(toolIcon[i]));
    }
    for (int j = 1; j <= kBottleCount; ++j) {
        bottleShadow[j]->setVisible(bottlePart2[j]->isVisible() && idle(bottlePart2[j]));
    }
}

// Leaves nothing selected and everything at home, but does not refresh shadow visibility; callers
// do that through Check_Shadow.
void HairSalon::ResetAllFlag() {
    // Strands the shower left hanging at exactly 180 swing by a degree, so
    // the shower can act on them again.
    for (int k = 0; k < frontCount; ++k) {
        if (FrontHair[k]->getRotation() == 180) {
            FrontHair[k]->runAction(engine::RotateTo::create(5.0f, 181));
        }
    }
    for (int k = 0; k < backCount; ++k) {
        if (BackHair[k]->getRotation() == 180) {
            BackHair[k]->runAction(engine::RotateTo::create(5.0f, 179));
        }
    }

    parkHintHand(0);
    hintAllowed = true;
    parkToolOverlays();

    // Actions stop before positions are set, because a lift still running would pull the icon away
    // from home again.
    for (int i = 1; i <= kToolCount; ++i) {
        toolIcon[i]->stopAllActions();
        toolIcon[i]->setRotation(0);
    }
    for (int j = 1; j <= kBottleCount; ++j) {
        bottlePart2[j]->stopAllActions();
        bottlePart1[j]->stopAllActions();
    }
    for (int i = 1; i <= kToolCount; ++i) {
        const engine::Vec2 home = hairToolInfo(i).home;
        toolIcon[i]->setPosition(home.x * POSX(), home.y * POSY());
    }
    for (int j = 1; j <= kBottleCount; ++j) {
        const engine::Vec2 home = bottleHome(j);
        bottlePart2[j]->setPosition(home.x * POSX(), home.y * POSY());
    }
    for (int j = 1; j <= kBottleCount; ++j) {
        const engine::Vec2 at = bottlePart2[j]->getPosition();
        bottlePart1[j]->setPosition(at);
        for (engine::Sprite* part : {bottlePart2[j], bottlePart1[j]}) {
            part->setAnchorPoint(kCentreAnchor);
            part->setRotation(0);
        }
        bottleShadow[j]->setScale(0.9f);
        // A bottle with a content height of 308 gets its shadow 100 units below its position.
        bottleShadow[j]->setPosition(at.x, at.y - bottlePart2[j]->getContentSize().height / 3.08f);
    }
    for (int i = 1; i <= kToolCount; ++i) {
        // The shower's icon keeps the anchor its last selection gave it; its rotation was already
        // zeroed above.
        if (i == kShower) continue;
        toolIcon[i]->setRotation(0);
        toolIcon[i]->setAnchorPoint(kCentreAnchor);
    }
    // Needs the icons at home already, as each shadow takes its x from its icon.
    for (int i = 1; i <= kToolCount; ++i) {
        toolShadow[i]->setScale(1);
        toolShadow[i]->setPosition(toolIcon[i]->getPositionX() + hairToolInfo(i).shadowOffset,
                                   50 * POSY());
    }
    toolSelected.fill(false);
    loopSoundArmed = true;
}

// A tapped icon: the shower's rises higher and keeps hanging from its handle.
void HairSalon::tapTool(int tool) {
    ResetAllFlag();
    playEffectOnce(kPanelTapSound);
    toolSelected[tool] = true;
    startWobble(toolIcon[tool]);
    toolShadow[tool]->setVisible(false);
    if (tool == kShower) {
        lift(toolIcon[kShower], 35);
        toolIcon[kShower]->setAnchorPoint(kShowerIconAnchor);
    } else {
        lift(toolIcon[tool], 1);
        toolIcon[tool]->setAnchorPoint(kSelectedAnchor);
    }
    loopSoundArmed = true;
    Check_Shadow();
}

// A tapped bottle wobbles in place.
void HairSalon::tapBottle(int bottle) {
    ResetAllFlag();
    playEffectOnce(kPanelTapSound);
    startWobble(bottlePart2[bottle]);
    startWobble(bottlePart1[bottle]);
    toolSelected[kColourTool] = true;
    const engine::Color3B dye = bottlePart2[bottle]->getColor();
    selectedColor = {dye.r, dye.g, dye.b};
    bottlePart2[bottle]->setAnchorPoint(kSelectedAnchor);
    bottlePart1[bottle]->setAnchorPoint(kSelectedAnchor);
    bottleShadow[bottle]->setVisible(false);
    Check_Shadow();
}

// Returns true when the tap was used up. A finger that has been stroking hair is refused, so
// lifting it over an icon does not switch tools.
bool HairSalon::tryPanelTap() {
    if (toolInUse) return false;
    // The arrow's 0.3 s press animation makes it not idle, so a quick second tap cannot turn two
    // pages.
    if (nextPageArrow->getBoundingBox().containsPoint(touchPoint) && idle(nextPageArrow) &&
        panelPage < kPanelPages && nextPageArrow->isVisible()) {
        turnPage(+1);
        return true;
    }
    if (previousPageArrow->getBoundingBox().containsPoint(touchPoint) && idle(previousPageArrow) &&
        panelPage > 1 && previousPageArrow->isVisible()) {
        turnPage(-1);
        return true;
    }
    for (int i = 1; i <= kToolCount; ++i) {
        // Icons of other pages keep their boxes while hidden, hence the visibility test. The
        // selected icon is not idle, so tapping it again does nothing.
        if (toolIcon[i]->getBoundingBox().containsPoint(touchPoint) && idle(toolIcon[i]) &&
            toolIcon[i]->isVisible()) {
            tapTool(i);
            return true;
        }
    }
    for (int j = 1; j <= kBottleCount; ++j) {
        if (bottlePart2[j]->getBoundingBox().containsPoint(touchPoint) && idle(bottlePart2[j]) &&
            bottlePart2[j]->isVisible()) {
            tapBottle(j);
            return true;
        }
    }
    return false;
}

// Ignores both points and does not wrap the result: 100 gives 370.
float HairSalon::changingAngleAccordingToCoordinateSystem(engine::Vec2, engine::Vec2, float angle) {
    return angle + 270;
}
