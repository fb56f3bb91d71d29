#include "styling/DressupView.h"

#include "engine/scene/scene.h"
#include "frame/ActivityEntry.h"
#include "frame/GameGlobals.h"

engine::Scene* DressupView::createScene() {
    auto* scene = engine::Scene::create();
    if (auto* layer = create()) scene->addChild(layer);
    return scene;
}

DressupView* DressupView::create() {
    return engine::createAutoreleased<DressupView>();
}

bool DressupView::init() {
    if (!Layer::init()) return false;
    enterActivity(this, "ZOLT_DressupView");
    return true;
}
