#include "styling/BackToLevelScreen.h"

#include "engine/audio/audio_engine.h"
#include "engine/director/services.h"
#include "engine/scene/node.h"
#include "frame/LevelScreen.h"
#include "frame/TransitionRoundFade.h"

void leaveForLevelScreen(engine::Node* scene) {
    engine::audio().stopAllEffects();
    scene->unscheduleAllCallbacks();
    engine::audio().stopAllEffects();
    replaceThroughRoundFade(LevelScreen::createScene());
}
