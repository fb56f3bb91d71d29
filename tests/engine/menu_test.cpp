/*
 * Drives a menu with touches in screen coordinates and checks which item fires. An item fires when
 * the touch both begins and ends on it, and shows its pressed picture only while the finger is
 * over it. The fixture builds a new scene, layer, menu and item for each test, and fired_ counts
 * the item's callbacks. The remaining tests change the menu, the input or the scene around a
 * touch, to see what stops an item from firing and which touches reach listeners below the menu.
 */
#include "engine/scene/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

// A running scene with a layer and a menu of one item at the window centre.
// The pictures are not among the assets, so the item shows the 64 x 64
// placeholder: it covers (352..416, 480..544) on the screen.
class MenuTest : public GameFixture {
protected:
    void SetUp() override {
        startEngine();  // before making nodes: starting drains the autorelease pool
        runScene(Scene::create());
        layer_ = Layer::create();
        runningScene()->addChild(layer_);
        item_ =
            MenuItemImage::create("button.png", "button_pressed.png", [this](Ref*) { ++fired_; });
        // The menu keeps its default place, the centre of the 768 x 1024 window, and the item sits
        // at the menu's origin. With its anchor in the middle it reaches 32 to each side of (384,
        // 512).
        menu_ = Menu::createWithArray({item_});
        layer_->addChild(menu_);
    }

    // Plain pointers: the scene tree keeps these nodes alive, so a test that removes one must not
    // use its pointer afterwards.
    Layer* layer_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemImage* item_ = nullptr;
    int fired_ = 0;
};

TEST_F(MenuTest, ItemSizeIsItsPictureAndItSitsAtTheMenuOrigin) {
    EXPECT_EQ(item_->getContentSize(), Size(64, 64));
    EXPECT_EQ(item_->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(menu_->getPosition(), Vec2(384, 512));
    EXPECT_EQ(item_->getLocalZOrder(), 0);
}

TEST_F(MenuTest, ItemFiresOnlyWhenTheTouchBeganAndEndedOnIt) {
    struct Case {
        std::string name;
        Vec2 down, up;
        int fired;
    } cases[] = {
        {"tap on it", {384, 512}, {384, 512}, 1},
        {"tap on its edge", {416, 544}, {416, 544}, 1},
        {"began on it, ended off", {384, 512}, {600, 512}, 0},
        {"began off, ended on it", {600, 512}, {384, 512}, 0},
        {"began on it, moved about, ended on it", {370, 500}, {400, 530}, 1},
        {"off", {10, 10}, {10, 10}, 0},
    };
    for (const Case& c : cases) {
        fired_ = 0;
        down(c.down.x, c.down.y);
        step(1);
        // Every case passes through (600, 600), which is off the item. Even the plain taps
        // therefore check that an item left and entered again still fires.
        move(600, 600);
        move(c.up.x, c.up.y);
        up(c.up.x, c.up.y);
        step(1);
        EXPECT_EQ(fired_, c.fired) << c.name;
    }
}

// Input switched off under a finger on an item (a back key, a scene that
// pauses input): the finger lifted then lets the item go without firing it,
// and the menu answers the next tap.
TEST_F(MenuTest, AnItemHeldWhenInputGoesOffIsLetGoUnfiredAndTheMenuAnswersAgain) {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    down(384, 512);
    events->setEnabled(false);
    up(384, 512);
    EXPECT_FALSE(item_->isSelected());
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
    events->setEnabled(true);
    // Checked only after input is back on, so an ending that was held over and delivered late
    // would be noticed too.
    EXPECT_EQ(fired_, 0);
    tap(384, 512);
    EXPECT_EQ(fired_, 1);
}

TEST_F(MenuTest, PressedPictureShowsWhileTheTouchIsOverTheItem) {
    down(384, 512);
    EXPECT_TRUE(item_->getSelectedImage()->isVisible());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
    // The finger stays down but x = 600 is past the item's right edge at 416, so the item is let
    // go. Coming back selects it again within the same touch.
    move(600, 512);
    EXPECT_FALSE(item_->getSelectedImage()->isVisible());
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
    move(384, 512);
    EXPECT_TRUE(item_->isSelected());
    up(384, 512);
    EXPECT_FALSE(item_->isSelected());
    EXPECT_EQ(fired_, 1);
}

TEST_F(MenuTest, NothingFiresWhenTheItemCannotBeHit) {
    struct Case {
        std::string name;
        // Lambdas without captures convert to a plain function pointer, which is why the nodes
        // come in as arguments.
        void (*prepare)(Layer*, Menu*, MenuItemImage*);
    } cases[] = {
        {"menu disabled", [](Layer*, Menu* m, MenuItemImage*) { m->setEnabled(false); }},
        {"item disabled", [](Layer*, Menu*, MenuItemImage* i) { i->setEnabled(false); }},
        {"item hidden", [](Layer*, Menu*, MenuItemImage* i) { i->setVisible(false); }},
        {"ancestor hidden", [](Layer* l, Menu*, MenuItemImage*) { l->setVisible(false); }},
        {"collapsed to scale 0", [](Layer*, Menu*, MenuItemImage* i) { i->setScale(0); }},
    };
    for (const Case& c : cases) {
        c.prepare(layer_, menu_, item_);
        fired_ = 0;
        tap(384, 512);
        EXPECT_EQ(fired_, 0) << c.name;
        // Undoes every preparation, whichever one ran, so that each case starts from a usable item
        // and tests one obstacle alone.
        layer_->setVisible(true);
        menu_->setEnabled(true);
        item_->setEnabled(true);
        item_->setVisible(true);
        item_->setScale(1);
    }
    // Shows that the zeros above came from the preparations and not from an item that had stopped
    // working.
    tap(384, 512);
    EXPECT_EQ(fired_, 1) << "usable again";
}

TEST_F(MenuTest, MenuDisabledDuringTheTouchDoesNotFire) {
    down(384, 512);
    // The touch began on an enabled menu, so the state has to count at the end of the touch as
    // well.
    menu_->setEnabled(false);
    up(384, 512);
    EXPECT_EQ(fired_, 0);
}

TEST_F(MenuTest, MenuSwallowsOnlyTouchesThatBeginOnAnItem) {
    // A scene listener under the menu (the layer is drawn below its menu).
    int sceneTouches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&sceneTouches](Touch*, Event*) {
        ++sceneTouches;
        return true;
    };
    // The listener takes its priority from the layer's place in the scene. The menu is drawn above
    // the layer and is asked first, so the listener sees just what the menu declines.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          layer_);
    tap(384, 512);
    EXPECT_EQ(sceneTouches, 0);
    EXPECT_EQ(fired_, 1);
    // This point is outside 352..416, so the menu does not claim the touch and it goes on to the
    // layer.
    tap(100, 100);
    EXPECT_EQ(sceneTouches, 1);
    EXPECT_EQ(fired_, 1);
}

TEST_F(MenuTest, ItemsAreHitThroughASquashedScene) {
    runningScene()->setAnchorPoint({0.5f, 1.0f});
    // With the top edge fixed, y becomes 512 + 0.5 * y on the screen. The item's 480..544 turns
    // into 752..784, so a tap at its old place misses.
    runningScene()->setScaleY(0.5f);
    // The item's centre is now at 1024 - 0.5 * 512 = 768 on the screen.
    tap(384, 512);
    EXPECT_EQ(fired_, 0);
    tap(384, 768);
    EXPECT_EQ(fired_, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // The menu leaves the tree while it is still handling the touch that fired the item, so
    // neither may be needed through the parent after the callback.
    item_->setCallback([this](Ref*) {
        ++fired_;
        menu_->removeFromParent();
    });
    tap(384, 512);
    step(2);
    EXPECT_EQ(fired_, 1);
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
    tap(384, 512);
    EXPECT_EQ(fired_, 1);
}

TEST_F(MenuTest, LaterItemsAreOnTopAndAnsweredFirst) {
    std::vector<int> fired;
    MenuItemImage* first =
        MenuItemImage::create("a.png", "", [&fired](Ref*) { fired.push_back(1); });
    MenuItemImage* second =
        MenuItemImage::create("b.png", "", [&fired](Ref*) { fired.push_back(2); });
    // The place in the array sets the z order: the first item gets 0 and the second 1, which puts
    // the second on top.
    Menu* menu = Menu::createWithArray({first, second});
    menu->setPosition(0, 0);
    first->setPosition(100, 100);
    second->setPosition(120, 100);  // overlaps the first
    layer_->addChild(menu);
    EXPECT_EQ(second->getLocalZOrder(), 1);
    // The items cover x 68..132 and 88..152. At 110 both are under the finger and the upper one
    // answers; at 80 there is only the first.
    tap(110, 100);
    tap(80, 100);
    EXPECT_EQ(fired, (std::vector<int>{2, 1}));
}

}  // namespace
