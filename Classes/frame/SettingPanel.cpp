/*
 * Builds the gear menu and runs its buttons: a tap arrives in ActionOnSettingPanel, which chooses
 * the action by the item's tag. The four buttons slide down from the gear to open and back to it
 * to close, and isPanelOpen tells which comes next. The two switches keep their state in the
 * globals music and effects, which setSettingPanel reads to choose the pictures. setSettingPanel
 * must run before the other methods, as they use the items without checking them.
 */
#include "frame/SettingPanel.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/render/software/render_texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/NodeHelpers.h"
#include "frame/demoClass.h"

namespace {
constexpr const char* kEnabledPanelKey = "SettingPanel::EnabledPanel";
constexpr const char* kShareDoneKey = "SettingPanel::Share_Manage_Click";
constexpr const char* kScreenshotName = "Image_Save.png";

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}
}  // namespace

SettingPanel* SettingPanel::create() {
    return engine::createAutoreleased<SettingPanel>();
}

bool SettingPanel::init() {
    return Layer::init();
}

void SettingPanel::setSettingPanel(bool, bool, int) {
    const float height = engine::Director::getInstance()->getWinSize().height;
    for (int i = 0; i < 5; ++i) {
        const std::string picture = "Setting_" + std::to_string(i + 1) + "_1.png";
        auto* item = engine::MenuItemImage::create(
            picture, picture, [this](engine::Ref* sender) { ActionOnSettingPanel(sender); });
        // Scale 0 hides the buttons until openPanel gives them a size; the gear alone is scaled
        // right after the loop.
        item->setScale(0, 0);
        // The tag is kGearTag plus the index, so item 2 has tag 1002, which is kEffectsTag.
        // Reordering the items means changing the tag constants as well.
        item->setTag(kGearTag + i);
        item->setPosition(55 * POSX(), height - 60 * POSY());
        settingItems[i] = item;
    }
    settingItems[0]->setScale(POSX(), POSY() * btn_scaleY);

    // Items 1 to 4 first and the gear last, so the gear is drawn above the
    // buttons stacked under it.
    settingMenu = engine::Menu::create();
    const int order[5] = {1, 2, 3, 4, 0};
    for (int z = 0; z < 5; ++z) settingMenu->addChild(settingItems[order[z]], z);
    settingMenu->setPosition(0, 0);
    addChild(settingMenu);

    // The items are built with their "_1" pictures, so a switch that is already off needs its "_2"
    // picture here.
    if (music == 0) settingItems[1]->setNormalImage("Setting_2_2.png");
    if (effects == 0) settingItems[2]->setNormalImage("Setting_3_2.png");
    DisabledPanel();
    isPanelOpen = 0;
}

void SettingPanel::EnabledPanel() {
    // The loop starts at 1 because the gear must keep answering while the buttons are off.
    for (int k = 1; k <= 4; ++k) settingItems[k]->setEnabled(true);
}

void SettingPanel::DisabledPanel() {
    for (int k = 1; k <= 4; ++k) settingItems[k]->setEnabled(false);
}

void SettingPanel::Share_Manage_Click() {
    // Ends the lock that shareScreenshot sets, four seconds after the tap.
    isShare = false;
    settingMenu->setEnabled(true);
}

void SettingPanel::pulseItem(engine::MenuItemImage* item) {
    // Only the width changes, to 0.9 and back. The targets are absolute, so repeated taps do not
    // make the item drift in size.
    const float sy = POSY() * btn_scaleY;
    item->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.9f * POSX(), sy),
                                             engine::ScaleTo::create(0.1f, POSX(), sy)));
}

void SettingPanel::ActionOnSettingPanel(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItemImage*>(sender);
    if (!item) return;
    tappedTag = item->getTag();
    // While the language popup is open a tap is recorded in tappedTag but does nothing else.
    if (isMultiLanguagePopupOpen) return;
    switch (tappedTag) {
        case kGearTag:
            // The gear answers only once the last button's slide has ended.
            if (settingItems[4]->getNumberOfRunningActions() != 0) return;
            pulseItem(settingItems[0]);
            if (isPanelOpen == 0) {
                openPanel();
            } else {
                closePanel();
            }
            break;
        case kMusicTag:
            toggleMusic();
            break;
        case kEffectsTag:
            toggleEffects();
            break;
        case kShareTag:
            if (!isShare) shareScreenshot();
            break;
        default:
            break;
    }
}

void SettingPanel::openPanel() {
    TapSound();
    isPanelOpen = 1;
    DisabledPanel();
    // A timer still pending under this key would keep its first expiry, so it is dropped before a
    // new second is counted.
    unschedule(kEnabledPanelKey);
    scheduleOnce([this](float) { EnabledPanel(); }, 1.0f, kEnabledPanelKey);
    const engine::Vec2 gear = settingItems[0]->getPosition();
    for (int k = 1; k <= 4; ++k) {
        auto* item = settingItems[k];
        // The full scale has to be set before the box is measured: at the initial scale of 0 the
        // height would be 0 and every button would stay on the gear.
        item->setScale(POSX(), POSY() * btn_scaleY);
        item->stopAllActions();
        const float h = item->getBoundingBox().size.height;
        // With a height of 100 the buttons stop 110, 220, 330 and 440 below the gear, leaving a
        // gap of a tenth of the height.
        const engine::Vec2 target(gear.x, gear.y - h * 1.1f * static_cast<float>(k));
        // The slides take 1.2, 1.4, 1.6 and 1.8 seconds. Button 4 ends last, which is why the gear
        // need only look at that one's actions.
        item->runAction(engine::EaseBackOut::create(
            engine::MoveTo::create(1.0f + 0.2f * static_cast<float>(k), target)));
    }
}

void SettingPanel::closePanel() {
    // A timer that fired after this point would turn the buttons back on in a closed panel.
    unschedule(kEnabledPanelKey);
    TapSound();
    isPanelOpen = 0;
    const engine::Vec2 gear = settingItems[0]->getPosition();
    for (int k = 1; k <= 4; ++k) {
        auto* item = settingItems[k];
        // This can cut a pulse short and leave a button narrow; openPanel sets the full scale
        // again before the next slide.
        item->stopAllActions();
        item->setEnabled(false);
        item->runAction(engine::MoveTo::create(1.0f, gear));
    }
}

void SettingPanel::toggleMusic() {
    pulseItem(settingItems[1]);
    auto& audio = engine::audio();
    if (music == 1) {
        music = 0;
        audio.setBackgroundMusicVolume(0.0f);
        TapSound();
        settingItems[1]->setNormalImage("Setting_2_2.png");
    } else {
        music = 1;
        TapSound();
        audio.setBackgroundMusicVolume(1.0f);
        settingItems[1]->setNormalImage("Setting_2_1.png");
    }
}

void SettingPanel::toggleEffects() {
    pulseItem(settingItems[2]);
    auto& audio = engine::audio();
    if (effects == 1) {
        effects = 0;
        settingItems[2]->setNormalImage("Setting_3_2.png");
        audio.setEffectsVolume(0.0f);
    } else {
        effects = 1;
        settingItems[2]->setNormalImage("Setting_3_1.png");
        audio.setEffectsVolume(1.0f);
        // The click is itself an effect, so it comes after the volume is back up. Switching off
        // plays none.
        TapSound();
    }
}

void SettingPanel::shareScreenshot() {
    isShare = true;
    // The timer starts before the capture, so the lock is released even when saving fails and the
    // method returns early.
    scheduleOnce([this](float) { Share_Manage_Click(); }, 4.0f, kShareDoneKey);
    pulseItem(settingItems[3]);
    TapSound();

    auto* director = engine::Director::getInstance();
    director->getTextureCache()->removeAllTextures();
    if (auto* scene = runningScene()) scene->setScaleY(1.0f);
    const engine::Size win = director->getWinSize();
    const int width = static_cast<int>(win.width);
    const int height = static_cast<int>(win.height);
    auto* capture = engine::RenderTexture::create(width, height);
    bool saved = false;
    if (capture) {
        capture->setPosition(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
        // The capture draws the parent, which contains this layer, so the panel is hidden to keep
        // it out of the picture.
        setVisible(false);
        capture->begin();
        if (getParent()) capture->visitNode(getParent());
        capture->end();
    }
    if (auto* scene = runningScene()) scene->setScaleY(ScalePixels / 100);
    if (capture) saved = capture->saveToFile(kScreenshotName);
    setVisible(true);

    // Sharing a file that was not written would hand over a stale or missing
    // picture.
    if (!saved) {
        engine::engineLog("screenshot \"Image_Save.png\" could not be saved; not shared");
        return;
    }
    demoClass::Open_Share_Sheet();
}
