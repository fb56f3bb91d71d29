#include "touch_flood.h"

#include <vector>

#include "engine/scene/node.h"
#include "loop_ledger.h"
#include "support/game_fixture.h"

namespace {

constexpr float kWidth = 768, kHeight = 1024;
// The tool panels of the salon and the spa run along the bottom edge.
constexpr float kPanelTop = 260;
constexpr float kSmallNode = 250;

}  // namespace

engine::Vec2 TouchFlood::anyPoint() {
    const float top = pick(5) < 2 ? kPanelTop : kHeight;
    return {between(0, kWidth), between(0, top)};
}

engine::Vec2 TouchFlood::nodeCentre() {
    std::vector<engine::Vec2> centres;
    for (engine::Node* node : game_.allNodes()) {
        const engine::Node* parent = node->getParent();
        if (parent == nullptr || !node->isVisible()) continue;
        const engine::Rect box = node->getBoundingBox();
        // Icons, arrows and buttons; not the backgrounds and layers.
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        if (box.size.width > kSmallNode || box.size.height > kSmallNode) continue;
        const engine::Vec2 c = parent->convertToWorldSpace({box.getMidX(), box.getMidY()});
        if (c.x >= 0 && c.x <= kWidth && c.y >= 0 && c.y <= kHeight) centres.push_back(c);
    }
    if (centres.empty()) return anyPoint();
    return centres[static_cast<size_t>(pick(static_cast<int>(centres.size())))];
}

engine::Vec2 TouchFlood::pressPoint() {
    const int kind = pick(8);
    if (kind < 5 && kind >= 3 && !hotSpots_.empty()) {
        return hotSpots_[static_cast<size_t>(pick(static_cast<int>(hotSpots_.size())))];
    }
    engine::Vec2 at = kind < 3 ? nodeCentre() : anyPoint();
    if (at.y > pressCeiling_) at.y = between(0, pressCeiling_);
    return at;
}

void TouchFlood::press(int finger, engine::Vec2 at) {
    ledger_.fingerDown(finger);
    fingerAt_[finger] = at;
    game_.down(at.x, at.y, finger);
}

void TouchFlood::lift(int finger) {
    if (!ledger_.isDown(finger)) return;
    game_.up(fingerAt_[finger].x, fingerAt_[finger].y, finger);
    ledger_.fingerLifted(finger);
}

void TouchFlood::liftAll() {
    for (int finger : {0, 1}) lift(finger);
}

void TouchFlood::playOne() {
    // The second finger joins now and then; most of the work is the first's.
    const int finger = pick(10) == 0 ? 1 : 0;
    const int roll = pick(1000);
    if (roll < 250) {
        // A press, also on a finger still down (it begins again).
        press(finger, pressPoint());
    } else if (roll < 600) {
        if (!ledger_.isDown(finger)) return;
        engine::Vec2& at = fingerAt_[finger];
        at = pick(5) == 0 ? anyPoint() : at + engine::Vec2(between(-60, 60), between(-60, 60));
        game_.move(at.x, at.y, finger);
        game_.step(pick(3));
    } else if (roll < 800) {
        lift(finger);
    } else if (roll < 900) {
        game_.step(1 + pick(10));
    } else if (roll < 950) {
        // A pause or a still hold: long enough for timed steps to finish.
        game_.advance(between(0.2f, 3.5f));
    } else if (roll < 980) {
        // A tap of the same finger (a finger still down begins again).
        const engine::Vec2 at = pressPoint();
        ledger_.fingerDown(finger);
        game_.down(at.x, at.y, finger);
        game_.step();
        game_.up(at.x, at.y, finger);
        ledger_.fingerLifted(finger);
    } else if (roll < 999) {
        // The platform cancels every finger on the way to the background.
        game_.background();
        ledger_.allFingersLifted();
        game_.advance(between(0.1f, 1.0f));
        game_.foreground();
    } else {
        game_.keyBack();
    }
}
