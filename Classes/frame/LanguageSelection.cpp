/*
 * Shows the language choice as an overlay layer on top of a scene. init builds a backdrop, a close
 * button and the language buttons, whose taps all arrive in Button_TouchMethod and are told apart
 * by tag. Closing removes the layer and brings the promotion button back; choosing stores the
 * language and shortly afterwards replaces the whole scene with a new title scene.
 * isMultiLanguagePopupOpen is true from init until one of these, or until the layer leaves the
 * scene in another way.
 */
#include "frame/LanguageSelection.h"

#include <string>

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"
#include "engine/platform/log.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_defaults.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/MainScreen.h"
#include "frame/NodeHelpers.h"
#include "frame/SceneInput.h"
#include "frame/demoClass.h"

// Each row holds x and y in design points and a language ID. The row index is also the button's
// tag and the number in its picture's name: row 0 puts Language_0.png at (180, 740) and selects ID
// 54. Reordering rows therefore pairs pictures with other languages.
const LanguageSelection::LanguageButton
    LanguageSelection::languageForButton[LanguageSelection::kLanguageButtons] = {
        {180, 740, 54}, {380, 740, 19}, {580, 740, 10}, {180, 570, 15},
        {380, 570, 41}, {580, 570, 29}, {180, 400, 26}, {380, 400, 34},
        {580, 400, 2},  {180, 250, 21}, {380, 240, 13}};

LanguageSelection* LanguageSelection::create() {
    return engine::createAutoreleased<LanguageSelection>();
}

// Wraps the button in a menu of its own and hands that menu back through the pointer. The item
// sits at the menu's origin, so callers place a button by moving its menu and size it by scaling
// the item. The same picture serves for the normal and the pressed state.
engine::MenuItemImage* LanguageSelection::addButton(const std::string& picture, int tag,
                                                    engine::Menu** menu) {
    auto* item = engine::MenuItemImage::create(
        picture, picture, [this](engine::Ref* sender) { Button_TouchMethod(sender); });
    item->setTag(tag);
    item->setPosition(0, 0);
    *menu = engine::Menu::create();
    (*menu)->addChild(item);
    addChild(*menu, 0);
    return item;
}

bool LanguageSelection::init() {
    if (!Layer::init()) return false;
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    isMultiLanguagePopupOpen = true;
    demoClass::QELPromotion_HideMoreButton();

    winSize = engine::Director::getInstance()->getWinSize();
    engine::devLog("winSize.height====%f", winSize.height);
    // Has to come before shift is taken from it; the shift is added to window positions as it is,
    // without a design factor.
    I5_Height = isIphone5 ? 44 : 0;
    designScaleX = winSize.width / 768;
    designScaleY = winSize.height / 1024;
    const float shift = static_cast<float>(I5_Height);

    backdropItem = addButton("Complete_PopupBg.png", kBackdropTag, &backdropMenu);
    backdropItem->setScale(designScaleX, designScaleY);
    backdropMenu->setPosition(winSize.width / 2, winSize.height / 2);
    auto* box = engine::Sprite::create("PopUp_Box.png");
    const engine::Size backdropSize = backdropItem->getContentSize();
    // The box is a child of the backdrop item, so its position is in the backdrop's own units and
    // it is scaled along with the backdrop.
    box->setPosition(backdropSize.width / 2, backdropSize.height / 2 + shift);
    backdropItem->addChild(box);

    closeItem = addButton("PopUp_Close.png", kCloseTag, &closeMenu);
    closeItem->setScale(POSX(), POSY() * btn_scaleY);
    // In a 768 x 1024 window with a shift of 44 this is (675, 894).
    closeMenu->setPosition(675 * designScaleX, 850 * designScaleY + shift);

    for (int tag = 0; tag < kLanguageButtons; ++tag) {
        auto* item =
            addButton("Language_" + std::to_string(tag) + ".png", tag, &languageMenus[tag]);
        // With factors of 1 and btn_scaleY at 0.8, the scale is 0.6 across and 0.48 up.
        item->setScale(POSX() * 0.6f, POSY() * btn_scaleY * 0.6f);
        languageItems[tag] = item;
    }
    for (int tag = 0; tag < kLanguageButtons; ++tag) {
        const LanguageButton& button = languageForButton[tag];
        languageMenus[tag]->setPosition(button.x * designScaleX, button.y * designScaleY + shift);
    }

    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->setAccelerometerEnabled(true);
    dispatcher->addEventListenerWithSceneGraphPriority(
        engine::EventListenerAcceleration::create(
            [this](engine::Acceleration* a, engine::Event* e) { OnAcceleration(a, e); }),
        this);
    addKeyReleaseListener(this, [this](int keyCode) { onKeyReleased(keyCode, nullptr); });
    // Under the buttons, over everything else of the scene: it swallows what
    // the buttons leave. The backdrop alone would let a second finger
    // through while a first one rests on it (a menu holds one touch at a
    // time), and that finger would reach the scene below.
    addTouchListener(
        this, [this](engine::Touch* t) { return onTouchBegan(t, nullptr); },
        [this](engine::Touch* t) { onTouchMoved(t, nullptr); },
        [this](engine::Touch* t) { onTouchEnded(t, nullptr); })
        ->setSwallowTouches(true);
    return true;
}

// Also covers leaving without a tap on a button, for example when the scene is replaced, so the
// flag does not stay true after the overlay is gone.
void LanguageSelection::onExit() {
    isMultiLanguagePopupOpen = false;
    Layer::onExit();
}

void LanguageSelection::OnAcceleration(engine::Acceleration*, engine::Event*) {}

void LanguageSelection::onKeyReleased(int, engine::Event*) {}

bool LanguageSelection::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    // Claiming the touch is what brings the later move and end events here and, as the listener
    // swallows touches, keeps it from the scene below.
    return true;
}

void LanguageSelection::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}

void LanguageSelection::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    engine::devLog("POSX*%0.2f,POSY*%0.2f", touchPoint.x, touchPoint.y);
}

void LanguageSelection::Button_TouchMethod(engine::Ref* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    // A sender that is null or not a node fails the cast and is ignored, and so is a tag that is
    // neither the close tag nor a language row.
    if (!node) return;
    const int tag = node->getTag();
    if (tag == kCloseTag) {
        close();
    } else if (tag >= 0 && tag < kLanguageButtons) {
        chooseLanguage(tag);
    }
}

void LanguageSelection::close() {
    demoClass::QELPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    TapSound();
    // The pop-up comes back only over a title scene whose play button is still untapped; elsewhere
    // it stays hidden.
    if (isMainScreen) demoClass::QELPromotion_ShowHomeScreenPopup(true);
    // Must stay last: removal can release the layer, after which its members may no longer be
    // used.
    removeFromParent();
}

void LanguageSelection::chooseLanguage(int tag) {
    isMultiLanguagePopupOpen = false;
    TapSound();
    // The tag is used as an index without a check, so it must be a valid row, as
    // Button_TouchMethod makes sure. Tag 4, for example, selects ID 41. The global is set before
    // navigate runs, so the new title scene is built with the new language in place.
    LanguageID = languageForButton[tag].languageId;
    auto& defaults = engine::userDefaults();
    defaults.setBoolForKey("IsLocalAppLanguage", true);
    defaults.flush();
    defaults.setIntegerForKey("MyMultiLanguageID", LanguageID);
    defaults.flush();
    demoClass::My_LanguageCodeIs(LanguageID);
    // The scene change waits 0.1 s, so it happens outside the tap's own callback, while this layer
    // and its button are no longer in use by it.
    scheduleOnce([this](float) { navigate(); }, 0.1f, "LanguageSelection::navigate");
}

void LanguageSelection::navigate() {
    // This replacement goes through the hook installed at launch, so applyBannerLayout anchors and
    // scales the new title scene.
    engine::Director::getInstance()->replaceScene(MainScreen::createScene());
}
