/*
 * Gives each new scene the window size the director reports at construction, with a centred anchor
 * and corner placement.
 */
#include "engine/scene/scene.h"

#include "engine/director/director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    return Node::init();
}

}  // namespace engine
