#include "frame/BannerLayout.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/platform/log.h"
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

namespace {

// The stored first-scene ratio when it is a number in (0, 1]. Anything else
// (absent, not a number, out of range) would squash the scene to nothing or
// beyond the window, so it means no banner; the stored value is left alone.
std::optional<float> storedFirstSceneRatio() {
    const engine::Value stored = engine::userDefaults().getValueForKey("AdScaleRatio");
    const bool number =
        stored.type() == engine::Value::Type::Real || stored.type() == engine::Value::Type::Integer;
    const double ratio = number ? stored.asDouble() : 0.0;
    // A positive ratio too small for a float would still squash to nothing.
    if (number && ratio <= 1.0 && static_cast<float>(ratio) > 0.0f) {
        return static_cast<float>(ratio);
    }
    std::string shown = stored.isNull() ? "absent" : "not a number";
    if (number) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", ratio);
        shown = text;
    }
    engine::engineLog("stored AdScaleRatio (" + shown +
                      ") is no ratio in (0, 1]: the first scene keeps its full height");
    return std::nullopt;
}

}  // namespace

void applyFirstSceneStep(engine::Scene* running, engine::Scene* next) {
    auto& defaults = engine::userDefaults();
    if (!defaults.getBoolForKey("AdView")) return;
    if (running) {
        running->stopAllActions();
        running->setScaleY(1.0f);
    }
    if (next && defaults.getBoolForKey("isAdLoaded")) {
        if (const std::optional<float> ratio = storedFirstSceneRatio()) next->setScaleY(*ratio);
    }
}

void installBannerLayout() {
    auto* director = engine::Director::getInstance();
    director->setReplaceSceneHook(applyBannerLayout);
    director->setFirstSceneHook(applyFirstSceneStep);
}
