#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Menu;
class MenuItemImage;
class Ref;
}  // namespace engine

// The title scene's gear menu: a gear that slides out a music switch, a
// sound-effects switch, a share button and a fifth button without a function.
class SettingPanel : public engine::Layer {
public:
    static constexpr int kGearTag = 1000;
    static constexpr int kMusicTag = 1001;
    static constexpr int kEffectsTag = 1002;
    static constexpr int kShareTag = 1003;
    static constexpr int kFifthTag = 1004;

    static SettingPanel* create();
    bool init();

    // Builds the items; the title scene passes (false, false, 0), the only
    // layout there is.
    void setSettingPanel(bool, bool, int);
    void ActionOnSettingPanel(engine::Ref* sender);
    void EnabledPanel();
    void DisabledPanel();
    void Share_Manage_Click();

    int tappedTag = 0;
    int isPanelOpen = 0;
    engine::MenuItemImage* settingItems[5] = {};
    engine::Menu* settingMenu = nullptr;

private:
    void pulseItem(engine::MenuItemImage* item);
    void openPanel();
    void closePanel();
    void toggleMusic();
    void toggleEffects();
    void shareScreenshot();
};
