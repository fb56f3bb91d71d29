#pragma once

#include "engine/scene/scene.h"

// A new scene holding one layer made by the layer class's own create(). When
// the layer cannot be made the scene comes back empty, so a caller that
// replaces the running scene still gets a scene to show.
template <class Layer>
engine::Scene* createSceneWith() {
    engine::Scene* scene = engine::Scene::create();
    Layer* layer = Layer::create();
    if (scene != nullptr && layer != nullptr) scene->addChild(layer);
    return scene;
}
