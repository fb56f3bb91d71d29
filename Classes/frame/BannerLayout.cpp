#include "frame/BannerLayout.h"

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_defaults.h"

void applyBannerLayout(engine::Scene* running, engine::Scene* next) {
    if (running) {
        running->stopAllActions();
        running->setScaleY(1.0f);
    }
    if (!next) return;
    auto& defaults = engine::userDefaults();
    const bool bottom = defaults.getBoolForKey("Ad_Gravity_Bottom");
    next->setAnchorPoint(bottom ? engine::Vec2(0.5f, 1.0f) : engine::Vec2(0.5f, 0.0f));
    next->setScaleY(1.0f);
    next->setScaleY(defaults.getFloatForKey("Scale_Ratio"));
}

void applyFirstSceneStep(engine::Scene* running, engine::Scene* next) {
    auto& defaults = engine::userDefaults();
    if (!defaults.getBoolForKey("AdView")) return;
    if (running) {
        running->stopAllActions();
        running->setScaleY(1.0f);
    }
    if (next && defaults.getBoolForKey("isAdLoaded")) {
        next->setScaleY(defaults.getFloatForKey("AdScaleRatio"));
    }
}

void installBannerLayout() {
    auto* director = engine::Director::getInstance();
    director->setReplaceSceneHook(applyBannerLayout);
    director->setFirstSceneHook(applyFirstSceneStep);
}
