#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

// The dress-up scene, for now only its entry: screen name and the back key.
class DressupView : public engine::Layer {
public:
    static engine::Scene* createScene();
    static DressupView* create();
    bool init();
};
