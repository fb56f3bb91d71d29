#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"
#include "frame/LanguageSelection.h"

namespace engine {
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
struct Event;
}  // namespace engine
class ParticleSetup;
class SettingPanel;

// The title scene: character, rocking title, play button to the level scene,
// language button and the gear menu.
class MainScreen : public engine::Layer {
public:
    static engine::Scene* createScene();
    static MainScreen* create();
    bool init();

    void EnabledKeyBack();
    void showCustomPopup();
    void Start_Vocal();
    void TitleEnable();
    void Touch_Enable();
    void DoEyeBlink();
    void Effect();
    void Tap_Sound();
    void navigate();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);

    bool isTitleBusy = false;
    engine::Sprite* characterSprite = nullptr;
    engine::Sprite* eyesClosedSprite = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* languageButton = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* titleShine = nullptr;
    engine::Vec2 touchPoint;
    engine::ParticleSystem* titleParticles = nullptr;

    // Kept alive here so a key can still tell whether it is on the layer.
    engine::RefPtr<LanguageSelection> MultiLanguage;
    SettingPanel* Main_setting = nullptr;
    ParticleSetup* ParticleObj = nullptr;

private:
    void buildLayout();
    void pulseButton(engine::Sprite* button);
    void openLanguageOverlay();
    void startPlay();
    void squashTitle();
};
