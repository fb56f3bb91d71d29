/*
 * Swings a node between absolute angles, so its starting rotation never shifts the swing.
 */
#include "styling/Wobble.h"

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

void runWobble(engine::Node* node) {
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(0.3f, 5), engine::RotateTo::create(0.3f, -5))));
}
