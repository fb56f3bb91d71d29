#pragma once

#include "engine/scene/node.h"

namespace engine {

// The root of a scene graph. Like a layer it covers the window, is placed by
// its bottom-left corner and scales about its anchor (the centre unless
// changed).
class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init();
    bool isScene() const override { return true; }
    // A transition scene reports true; plain scenes false.
    virtual bool isTransition() const { return false; }
};

}  // namespace engine
