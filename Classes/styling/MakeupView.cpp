#include "styling/MakeupView.h"

#include "engine/scene/scene.h"
#include "frame/ActivityEntry.h"
#include "frame/GameGlobals.h"

engine::Scene* MakeupView::createScene() {
    auto* scene = engine::Scene::create();
    if (auto* layer = create()) scene->addChild(layer);
    return scene;
}

MakeupView* MakeupView::create() {
    return engine::createAutoreleased<MakeupView>();
}

bool MakeupView::init() {
    if (!Layer::init()) return false;
    enterActivity(this, "ZOLT_MakeupView");
    whichLevel = 3;
    return true;
}
