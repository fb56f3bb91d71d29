/*
 * Turns touches into button presses. From onEnter to onExit a Menu keeps one touch listener; a
 * touch that begins on an item makes it selectedItem_, moves switch its pressed look on and off,
 * and the end of the touch activates it if still over it. While selectedItem_ is set, a second
 * touch is refused. MenuItemImage knows nothing of touches: it swaps its pictures and runs its
 * callback.
 */
#include "engine/scene/menu.h"

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"
#include "engine/events/touch.h"

namespace engine {

// --- MenuItemImage -----------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, Callback callback) {
    return createAutoreleased<MenuItemImage>(normal, pressed, disabled, std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     Callback callback) {
    return create(normal, pressed, "", std::move(callback));
}

namespace {

// The item's pictures sit at its origin, so the item's content rectangle is
// the picture's.
Sprite* addImage(Node* item, const std::string& picture) {
    // A state without a picture leaves its pointer null, and updateImagesVisibility then falls
    // back to the normal picture.
    if (picture.empty()) return nullptr;
    Sprite* sprite = Sprite::create(picture);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    item->addChild(sprite);
    return sprite;
}

}  // namespace

bool MenuItemImage::init(const std::string& normal, const std::string& pressed,
                         const std::string& disabled, Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    setNormalImage(normal);
    pressed_ = addImage(this, pressed);
    disabled_ = addImage(this, disabled);
    // setNormalImage already made this call, but before the pressed and disabled sprites existed;
    // without a second one nothing would hide them.
    updateImagesVisibility();
    return true;
}

void MenuItemImage::setNormalImage(const std::string& picture) {
    if (normal_ != nullptr) removeChild(normal_, true);
    normal_ = addImage(this, picture);
    // The touch area follows the normal picture alone; the pressed and disabled ones do not change
    // it.
    setContentSize(normal_ != nullptr ? normal_->getContentSize() : Size{});
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Dropping the selection here means that enabling the item again shows the normal picture, not
    // a stale pressed one.
    if (!enabled_) selected_ = false;
    updateImagesVisibility();
}

void MenuItemImage::selected() {
    if (!enabled_) return;
    selected_ = true;
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    selected_ = false;
    updateImagesVisibility();
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItemImage> keep(this);  // the callback may tear the menu down
    // Calling a copy lets the callback replace callback_ through setCallback without destroying
    // the function that is running.
    Callback callback = callback_;
    callback(this);
}

void MenuItemImage::updateImagesVisibility() {
    const bool showDisabled = !enabled_ && disabled_ != nullptr;
    const bool showPressed = enabled_ && selected_ && pressed_ != nullptr;
    if (normal_ != nullptr) normal_->setVisible(!showDisabled && !showPressed);
    if (pressed_ != nullptr) pressed_->setVisible(showPressed);
    if (disabled_ != nullptr) disabled_->setVisible(showDisabled);
}

// --- Menu --------------------------------------------------------------------

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithArray(const std::vector<MenuItemImage*>& items) {
    Menu* menu = create();
    if (menu == nullptr) return nullptr;
    // Items get the z-orders 0, 1, 2... in the order given.
    int z = 0;
    for (MenuItemImage* item : items) {
        if (item != nullptr) menu->addChild(item, z++);
    }
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    // A layer is placed by its bottom-left corner, so this moves the menu's origin to the middle
    // of the window: in a window 800 wide, an item at x = 0 appears at 400.
    setPosition(win.width / 2, win.height / 2);
    return true;
}

namespace {

// Visible itself and through every ancestor.
bool isShownOnScreen(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

}  // namespace

MenuItemImage* Menu::itemForTouch(const Touch* touch) {
    const Vec2 point = convertTouchToNodeSpace(touch);
    // getChildren sorts by z-order, so walking it backwards meets the item drawn last before those
    // it covers.
    const std::vector<Node*>& children = getChildren();
    // Topmost first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item == nullptr || !item->isEnabled() || !isShownOnScreen(item)) continue;
        // getBoundingBox is in the parent's space, here the menu's, which is why the touch was
        // converted to the menu's space and not the item's.
        if (item->getBoundingBox().containsPoint(point)) return item;
    }
    return nullptr;
}

void Menu::onEnter() {
    Layer::onEnter();
    if (listener_ != nullptr) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled_ || !isShownOnScreen(this) || selectedItem_ != nullptr) return false;
        MenuItemImage* item = itemForTouch(touch);
        if (item == nullptr) return false;
        selectedItem_ = item;
        // The reference keeps the item valid until the touch ends, even if it is removed from the
        // menu meanwhile.
        selectedItem_->retain();
        item->selected();
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        if (selectedItem_ == nullptr) return;
        if (itemForTouch(touch) == selectedItem_) {
            selectedItem_->selected();
        } else {
            selectedItem_->unselected();
        }
    };
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        if (selectedItem_ == nullptr) return;
        // The local reference takes over before the member's is released. selectedItem_ is cleared
        // before activate because the callback may remove the menu, and onExit would then release
        // the item again.
        RefPtr<MenuItemImage> item(selectedItem_);
        selectedItem_->release();
        selectedItem_ = nullptr;
        item->unselected();
        if (enabled_ && itemForTouch(touch) == item.get()) item->activate();
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        if (selectedItem_ == nullptr) return;
        selectedItem_->unselected();
        selectedItem_->release();
        selectedItem_ = nullptr;
    };
    if (EventDispatcher* events = Director::getInstance()->getEventDispatcher()) {
        events->addEventListenerWithSceneGraphPriority(listener_, this);
    }
}

void Menu::onExit() {
    if (listener_ != nullptr) {
        if (EventDispatcher* events = Director::getInstance()->getEventDispatcher()) {
            events->removeEventListener(listener_);
        }
        listener_->release();
        listener_ = nullptr;
    }
    // The menu is leaving in mid-touch and its listener is gone, so no end or cancel will come to
    // drop this reference.
    if (selectedItem_ != nullptr) {
        selectedItem_->unselected();
        selectedItem_->release();
        selectedItem_ = nullptr;
    }
    Layer::onExit();
}

}  // namespace engine
