#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "frame/LanguageSelection.h"

namespace engine {
class Scene;
class Sprite;
class ParticleSystem;
class Touch;
struct Event;
}  // namespace engine
class ParticleSetup;

// The level-choice scene: four doors, one per activity, a home button back to
// the title scene and a language button.
class LevelScreen : public engine::Layer {
public:
    static engine::Scene* createScene();
    static LevelScreen* create();
    bool init();

    void Touch_Disable();
    void Touch_Enable();
    void SettouchEnableWithDuration(float seconds);
    void Tap_Sound();
    void DisplayAdd();
    void EnabledKeyBack();
    void Redirect();
    void NavigateToMain();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);

    engine::Sprite* cloudSprites[4] = {};
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* levelDoors[5] = {};
    engine::Sprite* buildingBack = nullptr;
    engine::Sprite* buildingDoor = nullptr;
    engine::Sprite* levelTitle = nullptr;
    engine::Sprite* treeSprites[3] = {};
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* languageButton = nullptr;
    engine::Vec2 touchPoint;
    engine::ParticleSystem* skyParticles = nullptr;
    engine::Layer* buildingLayer = nullptr;
    ParticleSetup* ParticleObj1 = nullptr;
    // Kept alive here so a key can still tell whether it is on the layer.
    engine::RefPtr<LanguageSelection> MultiLanguage1;

private:
    void buildClouds();
    void pulseButton(engine::Sprite* button, engine::Vec2 restingScale);
    engine::Vec2 layerPoint(engine::Touch* touch) const;
};
