#pragma once

namespace engine {
class Node;
}  // namespace engine

// The endless wobble that marks what is chosen in the makeup and dress-up
// scenes (a worn item's thumbnail, the dress-up scene's selected tool): 0.3 s
// to 5 degrees, 0.3 s to -5, for ever. It runs untagged beside the node's
// other actions.
void runWobble(engine::Node* node);
