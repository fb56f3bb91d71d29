#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace engine {

class EventListenerTouchOneByOne;

// An image button: shows the normal picture, the pressed one while a touch
// that began on it is over it, the disabled one when disabled.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 const std::string& disabled, Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 Callback callback);
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              Callback callback);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void selected();
    void unselected();
    bool isSelected() const { return selected_; }
    void activate();  // fires the callback when enabled

    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return pressed_; }
    Sprite* getDisabledImage() const { return disabled_; }
    void setNormalImage(const std::string& picture);

private:
    void updateImagesVisibility();

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A layer of menu items. It claims (and swallows) only touches that begin on a
// visible, enabled item; the item fires when that touch ends on it.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItemImage*>& items);
    bool init();
    void addItem(MenuItemImage* item) { addChild(item); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;

private:
    MenuItemImage* itemForTouch(const class Touch* touch);

    EventListenerTouchOneByOne* listener_ = nullptr;
    MenuItemImage* selectedItem_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
