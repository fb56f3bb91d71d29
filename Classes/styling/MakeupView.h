#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

// The makeup scene, for now only its entry: screen name, whichLevel = 3 and the back key.
class MakeupView : public engine::Layer {
public:
    static engine::Scene* createScene();
    static MakeupView* create();
    bool init();
};
