/*
 * Brings the game up and moves it in and out of the background. Launch runs in a fixed order:
 * view, language, text dictionary, stored banner defaults, display settings, scene hooks, and last
 * the splash scene, which relies on what came before. The background and foreground handlers
 * mirror each other, with the sound switches deciding which volumes come back.
 */
#include "frame/GameApplication.h"

#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/gl_view.h"
#include "engine/director/services.h"
#include "engine/platform/device.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"
#include "frame/BannerLayout.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/JavaClasses.h"
#include "frame/LanguageTable.h"
#include "frame/SalonEntry.h"
#include "frame/SpineHousekeeping.h"
#include "frame/SplashScreen.h"
#include "frame/demoClass.h"

GameApplication* GameApplication::getGameApplication() {
    return dynamic_cast<GameApplication*>(engine::Application::getInstance());
}

void GameApplication::glContextAttributes() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::Application::setGLContextAttrs(attrs);
}

bool GameApplication::onLaunch() {
    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    // A view that already exists is kept; one is created only when the director has none.
    if (!view) {
        view = engine::GLView::create("AndroidSampleProject");
        director->setOpenGLView(view);
    }

    LanguageID = currentLanguageId();
    demoClass::My_LanguageCodeIs(LanguageID);

    auto& defaults = engine::userDefaults();
    rewriteSpineHousekeeping(defaults);
    towerPositions = engine::fileUtils().getValueMapFromFile("MultiLanguage.plist");
    rewriteSpineHousekeeping(defaults);

    initializeHairSalonLayout();

    // Written at each launch, so a ratio stored in an earlier run is not applied by
    // applyBannerLayout: scenes keep their full height until another value is stored.
    defaults.setFloatForKey("Scale_Ratio", 1.0f);
    defaults.flush();
    defaults.setBoolForKey("Ad_Gravity_Bottom", true);
    defaults.flush();

    GoogleAnalytics::setTrackerWithTrackingId("UA-13572468-1");

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);

    isIphone5 = true;
    // Reads the flag set just above, so the order matters; with it true the result is 0.8.
    btn_scaleY = isIphone5 ? 0.8f : 1.0f;

    // The hooks must be in place before runWithScene, or the splash scene would miss the
    // first-scene step.
    installBannerLayout();
    director->runWithScene(SplashScreen::createScene());
    return true;
}

void GameApplication::onEnterBackground() {
    auto& audio = engine::audio();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0.0f);
    audio.setBackgroundMusicVolume(0.0f);
    auto* director = engine::Director::getInstance();
    director->stopAnimation();
    director->pause();
}

void GameApplication::onEnterForeground() {
    auto* director = engine::Director::getInstance();
    director->startAnimation();
    director->resume();
    auto& audio = engine::audio();
    audio.resumeAllEffects();
    // Both volumes were set to 0 on entering the background, so a sound whose switch is not 1
    // stays silent after the return.
    if (music == 1) audio.setBackgroundMusicVolume(1.0f);
    if (effects == 1) audio.setEffectsVolume(1.0f);
}

int GameApplication::deviceLanguageId() {
    return languageIdForCode(engine::device().getCurrentLanguageCode());
}

void GameApplication::ShowFullScreenAd() {
    callJavaStatic(java_classes::kEngineActivity, "showInterstitialAd", java_classes::kNoArguments);
}
