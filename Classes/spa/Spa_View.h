#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

// The spa scene, for now only its entry: screen name, cleared look, the tall-screen shift and the
// back key.
class Spa_View : public engine::Layer {
public:
    static engine::Scene* createScene();
    static Spa_View* create();
    bool init();
};
