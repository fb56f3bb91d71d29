/*
 * Probes that read the game's global look settings, the record of played effects and the running
 * scene, so that tests can check an activity from outside.
 */
#include "support/scene_fixture.h"

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame/GameGlobals.h"
#include "styling/ChosenLook.h"

void SceneTest::launchSettings() {
    btn_scaleY = 0.8f;
    isIphone5 = true;
}

std::vector<int> SceneTest::chosenLook() {
    std::vector<int> items;
    // Each slot's info points at the game's own variable, so this reads the live value and
    // setChosenLook writes it.
    for (int s = 0; s < kLookSlotCount; ++s) items.push_back(*lookSlotInfo(LookSlot(s)).value);
    return items;
}

void SceneTest::setChosenLook(const std::vector<int>& items) {
    // Stops at the shorter of the two, so surplus items are ignored.
    for (size_t s = 0; s < items.size() && s < size_t{kLookSlotCount}; ++s) {
        *lookSlotInfo(LookSlot(s)).value = items[s];
    }
}

std::string SceneTest::pictureOf(const engine::Node* node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : "";
}

unsigned SceneTest::lastPlayId(const std::string& file) {
    // Later plays overwrite earlier ones, which leaves the id of the latest.
    unsigned id = 0;
    for (const auto& played : playedEffects()) {
        if (played.file == file) id = played.id;
    }
    return id;
}

bool SceneTest::isPlaying(const std::string& file) {
    const unsigned id = lastPlayId(file);
    // An id of 0 means never played, so the audio engine isn't asked about it.
    return id != 0 && audio().isEffectPlaying(id);
}

std::vector<std::string> SceneTest::answersToAFingerHeldIntoTheLevelScreen(float x, float y) {
    // Marked before the finger is lifted, so the check below accepts only a level screen logged
    // from here on.
    const size_t since = mark();
    std::vector<std::string> answers;
    for (const std::string& line : liftHeldFingerOverTheFade(x, y)) {
        if (line.starts_with("effect ") || line.starts_with("log dev:")) answers.push_back(line);
    }
    EXPECT_TRUE(logged("scene LevelScreen", since));
    return answers;
}

engine::TransitionScene* SceneTest::transition() {
    engine::Scene* running = runningScene();
    // The static cast relies on isTransition having answered true.
    return running && running->isTransition() ? static_cast<engine::TransitionScene*>(running)
                                              : nullptr;
}
