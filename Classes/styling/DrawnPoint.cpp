/*
 * Goes through world space, because a node's position is given in its parent's coordinates;
 * without a parent it counts as world.
 */
#include "styling/DrawnPoint.h"

#include "engine/scene/node.h"

engine::Vec2 drawnPointIn(const engine::Node* space, const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    const engine::Vec2 world =
        parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space->convertToNodeSpace(world);
}
