/*
 * Supplies a random draw, a timed sound gate and two touch-point helpers; the gate's state is
 * simply whether the given node has a running action.
 */
#include "spa/SpaToolSupport.h"

#include "engine/actions/actions.h"
#include "engine/director/services.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "frame/DesignSpace.h"

bool spaOneInNine() {
    return engine::randomSource().lrand48() % 9 == 0;
}

bool spaTakeSoundGate(engine::Node* gate, float seconds) {
    if (gate == nullptr || gate->getNumberOfRunningActions() != 0) return false;
    gate->stopAllActions();
    gate->runAction(engine::Sequence::create(engine::DelayTime::create(seconds)));
    return true;
}

engine::Vec2 spaScaledOffset(engine::Vec2 p, float dx, float dy) {
    return {p.x + dx * POSX(), p.y + dy * POSY()};
}

// Unlike spaScaledOffset, this adds the offset and size as given, without POSX or POSY.
engine::Rect spaProbe(engine::Vec2 p, float dx, float dy, float w, float h) {
    return {p.x + dx, p.y + dy, w, h};
}
