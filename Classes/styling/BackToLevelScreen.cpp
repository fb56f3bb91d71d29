#include "styling/BackToLevelScreen.h"

#include "engine/audio/audio_engine.h"
#include "engine/director/services.h"
#include "engine/scene/node.h"
#include "frame/LevelScreen.h"
#include "frame/TransitionRoundFade.h"

void dropPendingWork(engine::Node* scene, engine::Node* celebration) {
    scene->unscheduleAllCallbacks();
    if (celebration != nullptr && celebration->getParent() == scene) {
        celebration->unscheduleAllCallbacks();
    }
}

void leaveForLevelScreen(engine::Node* scene, engine::Node* celebration) {
    engine::audio().stopAllEffects();
    dropPendingWork(scene, celebration);
    engine::audio().stopAllEffects();
    replaceThroughRoundFade(LevelScreen::createScene());
}
