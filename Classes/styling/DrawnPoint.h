#pragma once

#include "engine/base/geometry.h"

namespace engine {
class Node;
}  // namespace engine

// Where a node's position is drawn, as a point of another node's space: the
// look pictures sit on squeezed character layers, while their sparkles go on
// other layers of the scene.
engine::Vec2 drawnPointIn(const engine::Node* space, const engine::Node* node);
