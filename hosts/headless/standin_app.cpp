// A minimal application used only while the game's own start-up code is not
// part of the build: one plain scene with one layer, so the hosts and tests
// can run. It defines the start-up hook and the native callbacks.
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/gl_view.h"
#include "engine/director/startup.h"
#include "engine/platform/log.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "jni/native_callbacks.h"

namespace {

class StandinScreen : public engine::Layer {
public:
    static StandinScreen* create() { return engine::createAutoreleased<StandinScreen>(); }
};

class StandinApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto* director = engine::Director::getInstance();
        if (!director->getOpenGLView()) {
            director->setOpenGLView(engine::GLView::create("standin"));
        }
        director->getOpenGLView()->setDesignResolutionSize(768, 1024,
                                                           engine::ResolutionPolicy::ExactFit);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(StandinScreen::create());
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->pause(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->resume(); }
};

}  // namespace

extern "C" void game_app_init(void* /*jniEnv*/) {
    new StandinApplication();
}

void nativeScaleMyView(const char* text) {
    engine::devLog("ScaleMyView %s", text ? text : "");
}
void nativeIsAdColonyAdAvailable() {
    engine::devLog("isAdColonyAdAvailable");
}
void nativeAdColonyVideoShown() {
    engine::devLog("AdColonyVideoShown");
}
void nativeCamaraCallback() {
    engine::devLog("CamaraCallback");
}
void nativeSaveShareCallback() {
    engine::devLog("saveShareCallback");
}
