#include "spa/Spa_View.h"

#include "engine/scene/scene.h"
#include "frame/ActivityEntry.h"
#include "frame/GameGlobals.h"

engine::Scene* Spa_View::createScene() {
    auto* scene = engine::Scene::create();
    if (auto* layer = create()) scene->addChild(layer);
    return scene;
}

Spa_View* Spa_View::create() {
    return engine::createAutoreleased<Spa_View>();
}

bool Spa_View::init() {
    if (!Layer::init()) return false;
    enterActivity(this, "ZOLT_Spa_View");
    clearChosenLook();
    I5_Height = isIphone5 ? 44 : 0;
    return true;
}
