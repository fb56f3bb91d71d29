#pragma once

namespace engine {
class Scene;
}

// The scene of an activity by its number: 1 hair salon, 2 spa, 3 makeup,
// 4 dress-up; null for any other number.
engine::Scene* createActivityScene(int level);
