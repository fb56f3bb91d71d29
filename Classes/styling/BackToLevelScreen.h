#pragma once

namespace engine {
class Node;
}  // namespace engine

// What the back key does in the makeup and dress-up scenes: every sound
// stops, the scene's pending work goes (dropPendingWork; a pending navigate
// among it, so the back key wins over a button tap), the sounds are stopped
// once more, and the level screen comes in through a one-second round fade.
void leaveForLevelScreen(engine::Node* scene, engine::Node* celebration);
