/*
 * Runs a there-and-back scale action on a button, and turns a raw 32-bit draw into a fraction.
 */
#include "frame/ButtonPulse.h"

#include "engine/actions/actions.h"
#include "engine/director/services.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "frame/DesignSpace.h"

void pulseFromCurrentScale(engine::Node* button, float halfSeconds) {
    const float sx = button->getScaleX();
    const float sy = button->getScaleY();
    // In a 768 x 1024 window both factors are 1, so a button at 0.6 grows to 0.7 and returns.
    button->runAction(engine::Sequence::create(
        engine::ScaleTo::create(halfSeconds, sx + 0.1f * POSX(), sy + 0.1f * POSY()),
        engine::ScaleTo::create(halfSeconds, sx, sy)));
}

double randomFraction() {
    return static_cast<double>(static_cast<float>(engine::randomSource().next32())) / 4294967295.0;
}
