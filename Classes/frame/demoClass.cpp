/*
 * Calls the app's static Java methods through the bridge and fits the running scene's height to
 * ScalePixels. The Java wrappers supply a class, a method and a signature and leave the lookup,
 * call and release to callJavaStatic. They ignore its result, so a method that is not found is
 * passed over silently.
 */
#include "frame/demoClass.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_defaults.h"
#include "frame/GameApplication.h"
#include "frame/GameGlobals.h"
#include "frame/JavaClasses.h"

namespace jc = java_classes;

// False means that the method was not found. True says only that the call was made; whatever Java
// returned is not passed on.
bool callJavaStatic(const char* classPath, const char* method, const char* signature) {
    auto& bridge = engine::javaBridge();
    auto found = bridge.findStaticMethod(classPath, method, signature);
    if (!found) return false;
    bridge.callStatic(*found);
    // Released at once: the engine thread lives as long as the app, so a kept
    // local reference per call would pile up.
    bridge.releaseClass(*found);
    return true;
}

bool callJavaStatic(const char* classPath, const char* method, const char* signature,
                    const char* argument) {
    auto& bridge = engine::javaBridge();
    auto found = bridge.findStaticMethod(classPath, method, signature);
    if (!found) return false;
    bridge.callStatic(*found, argument);
    bridge.releaseClass(*found);
    return true;
}

void demoClass::QELPromotion_ShowMoreButton() {
    callJavaStatic(jc::kAppActivity, "showMore", jc::kReturnsActivity);
}

void demoClass::QELPromotion_HideMoreButton() {
    callJavaStatic(jc::kAppActivity, "hideMore", jc::kReturnsActivity);
}

void demoClass::QELPromotion_ShowHomeScreenPopup(bool show) {
    callJavaStatic(jc::kAppActivity, show ? "mainScreenTrue" : "mainScreenFalse",
                   jc::kReturnsActivity);
}

void demoClass::My_LanguageCodeIs(int id) {
    // The string is kept in a local so that the pointer from c_str() stays valid during the call.
    const std::string text = std::to_string(id);
    callJavaStatic(jc::kAppActivity, "call_multilang", jc::kTakesString, text.c_str());
}

void demoClass::Open_Share_Sheet() {
    // The name must match kScreenshotName in the settings panel, which writes the file before
    // calling this.
    callJavaStatic(jc::kAndroidJNI, "SaveImageAndroidJNI", jc::kTakesString, "Image_Save.png");
}

void demoClass::ShowFullScreenAd() {
    if (auto* app = GameApplication::getGameApplication()) app->ShowFullScreenAd();
}

void demoClass::CallActivityGetInstance() {
    callJavaStatic(jc::kAppActivity, "getInstance", jc::kReturnsActivity);
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // A report before the first scene runs has nothing to fit; the launch
    // writes the ratio afresh anyway.
    if (!scene) return;
    auto& defaults = engine::userDefaults();
    float ratio;
    if (defaults.getBoolForKey("Ad_Gravity_Bottom")) {
        // Scaling works around the anchor: with the top edge fixed, a ratio of 0.9 frees the
        // lowest tenth of the height. The other branch fixes the bottom edge and frees space at
        // the top.
        scene->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        ratio = ScalePixels / 100;
    } else {
        scene->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // This is one hundredth less than in the other branch, for example 0.89 instead of 0.9.
        ratio = static_cast<float>(static_cast<double>(ScalePixels / 100) - 0.01);
    }
    engine::devLog("Scale : %f", ratio);
    // A scene already at the ratio is neither animated again nor written to storage.
    if (scene->getScaleY() != ratio) {
        // The animation starts from full height each time, even when the scene was already scaled
        // to another ratio.
        scene->setScaleY(1.0f);
        scene->runAction(engine::ScaleTo::create(0.5f, 1.0f, ratio));
        defaults.setFloatForKey("Scale_Ratio", ratio);
        defaults.flush();
    }
}
