#include "frame/ActivityEntry.h"

#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/scene/layer.h"
#include "frame/GoogleAnalytics.h"
#include "frame/LevelScreen.h"
#include "frame/SceneInput.h"
#include "frame/TransitionRoundFade.h"
#include "frame/demoClass.h"

void enterActivity(engine::Layer* layer, const char* screenName) {
    GoogleAnalytics::sendScreen(screenName);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    engine::audio().stopAllEffects();
    layer->scheduleOnce(
        [layer](float) {
            addKeyReleaseListener(layer, [](int keyCode) {
                if (keyCode == kBackKey) returnToLevelScreen();
            });
        },
        1.0f, "EnabledKeyBack");
}

void returnToLevelScreen() {
    engine::audio().stopAllEffects();
    replaceThroughRoundFade(LevelScreen::createScene());
}
