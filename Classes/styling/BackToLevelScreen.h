#pragma once

namespace engine {
class Node;
}  // namespace engine

// What a scene still had coming goes with it when it leaves: every pending
// timer of the scene and the burst its celebration layer had yet to play,
// which would otherwise sound and sparkle over the round fade to the next
// scene. A celebration layer that is not the scene's own is left alone.
void dropPendingWork(engine::Node* scene, engine::Node* celebration);

// What the back key does in the makeup and dress-up scenes: every sound
// stops, the scene's pending work goes (a pending navigate among it, so the
// back key wins over a button tap), the sounds are stopped once more, and
// the level screen comes in through a one-second round fade.
void leaveForLevelScreen(engine::Node* scene, engine::Node* celebration);
