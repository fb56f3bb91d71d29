#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class Menu;
class MenuItemImage;
class Ref;
class Touch;
struct Acceleration;
struct Event;
}  // namespace engine

// The language overlay laid over the title and level scenes: a full-screen
// backdrop, a close button and eleven language buttons.
class LanguageSelection : public engine::Layer {
public:
    static constexpr int kOverlayZ = 10000000;
    static constexpr int kBackdropTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kLanguageButtons = 11;

    struct LanguageButton {
        float x, y;  // design point
        int languageId;
    };
    // The language of each button, by the button's tag.
    static const LanguageButton languageForButton[kLanguageButtons];

    static LanguageSelection* create();
    bool init();
    // The open-overlay flag goes with the overlay, whichever way it leaves
    // the screen, so no later scene inherits it.
    void onExit() override;

    void Button_TouchMethod(engine::Ref* button);
    void navigate();
    void OnAcceleration(engine::Acceleration* acceleration, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);

    engine::Size winSize;
    float designScaleX = 1;
    float designScaleY = 1;
    engine::MenuItemImage* backdropItem = nullptr;
    engine::Menu* backdropMenu = nullptr;
    engine::MenuItemImage* closeItem = nullptr;
    engine::Menu* closeMenu = nullptr;
    engine::MenuItemImage* languageItems[20] = {};
    engine::Menu* languageMenus[20] = {};
    engine::Vec2 touchPoint;

private:
    engine::MenuItemImage* addButton(const std::string& picture, int tag, engine::Menu** menu);
    void chooseLanguage(int tag);
    void close();
};
