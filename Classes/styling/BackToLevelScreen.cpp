/*
 * Silences the effects both before and after dropping the pending work, so a sound begun in
 * between does not play on into the level screen.
 */
#include "styling/BackToLevelScreen.h"

#include "engine/audio/audio_engine.h"
#include "engine/director/services.h"
#include "engine/scene/node.h"
#include "frame/LevelScreen.h"
#include "frame/NodeHelpers.h"
#include "frame/TransitionRoundFade.h"

void leaveForLevelScreen(engine::Node* scene, engine::Node* celebration) {
    engine::audio().stopAllEffects();
    dropPendingWork(scene, celebration);
    engine::audio().stopAllEffects();
    replaceThroughRoundFade(LevelScreen::createScene());
}
