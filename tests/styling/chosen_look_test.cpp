/*
 * Checks the table that ties each look slot to its global int and its pictures, and then that the
 * look is carried or cleared from scene to scene. The first fixture reads the table and the
 * globals without starting an engine; the second starts the game and builds real scenes, which
 * take their pictures from those same globals. Since the globals outlive a test, both fixtures
 * clear the look before and after each one. A global at 0 means nothing is chosen: the slot then
 * shows its default picture, or nothing where the default is null.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/render/texture.h"
#include "frame/GameGlobals.h"
#include "spa/Spa_View.h"
#include "styling/ChosenLook.h"
#include "styling/DressupView.h"
#include "styling/MakeupView.h"
#include "support/game_fixture.h"

namespace {

struct SlotCase {
    LookSlot slot;
    int* global;
    int item;
    const char* makeupPicture;  // "" = the makeup scene shows no picture
    const char* dressupPicture;
};

class ChosenLookTest : public ::testing::Test {
protected:
    void SetUp() override { clearChosenLook(); }
    void TearDown() override { clearChosenLook(); }
};

TEST_F(ChosenLookTest, ItemPicturesOfEverySlotInBothScenes) {
    // The item numbers are handed straight to lookPicture and not written to the globals. They
    // differ from row to row, and 10 and 11 cover names with two digits.
    const SlotCase cases[] = {
        {kLookHair, &SetHair, 10, "Makeup_Hair10.png", "dressup_useHair10.png"},
        {kLookEyeBall, &SetEyeBall, 2, "Makeup_EyeBall2.png", "dressup_eyecolor2.png"},
        {kLookLips, &SetLips, 4, "Makeup_Lips4.png", "dressup_lips4.png"},
        {kLookEyeLash, &SetEyeLash, 1, "Makeup_EyeLash1.png", "dressup_eyelash1.png"},
        {kLookEyeShadow, &SetEyeShadow, 3, "Makeup_EyeShadow3.png", "dressup_eyeshadow3.png"},
        {kLookBlush, &SetBlush, 7, "Makeup_Blush7.png", "dressup_blush7.png"},
        {kLookEyering, &SetEyering, 5, "Makeup_Earing5.png", "dressup_earings5.png"},
        {kLookNecless, &SetNecless, 9, "Makeup_Necless9.png", "dressup_useNeckless9.png"},
        {kLookDress, &setDress, 11, "", "dressup_useDress11.png"},
        {kLookPurse, &setpurse, 6, "", "dressup_useBag6.png"},
        {kLookShoes, &setShoes, 8, "", "dressup_useShoes8.png"},
    };
    for (const auto& c : cases) {
        const LookSlotInfo& info = lookSlotInfo(c.slot);
        SCOPED_TRACE(info.globalName);
        // Compares addresses, not values: after SetUp the globals are all cleared, so equal values
        // would not tell one slot from another.
        EXPECT_EQ(info.value, c.global);
        // Dress, purse and shoes have a null makeupPicture, which must not reach lookPicture; it
        // becomes "" to match the table above.
        const std::string makeup =
            info.makeupPicture ? lookPicture(info.makeupPicture, c.item) : "";
        EXPECT_EQ(makeup, c.makeupPicture);
        EXPECT_EQ(lookPicture(info.dressupPicture, c.item), c.dressupPicture);
    }
}

TEST_F(ChosenLookTest, DefaultsAtZeroAreShownOrHidden) {
    EXPECT_STREQ(lookSlotInfo(kLookHair).makeupDefault, "Makeup_defulthair.png");
    EXPECT_STREQ(lookSlotInfo(kLookEyeBall).makeupDefault, "Makeup_def_EyeBall.png");
    EXPECT_STREQ(lookSlotInfo(kLookLips).makeupDefault, "Makeup_defaultLips.png");
    EXPECT_STREQ(lookSlotInfo(kLookEyeLash).makeupDefault, "Makeup_def_Eyelesh.png");
    EXPECT_STREQ(lookSlotInfo(kLookHair).dressupDefault, "dressup_defaultHair.png");
    EXPECT_STREQ(lookSlotInfo(kLookEyeBall).dressupDefault, "dressup_eyecolordefult.png");
    EXPECT_STREQ(lookSlotInfo(kLookLips).dressupDefault, "dressup_lipsdefualt.png");
    EXPECT_STREQ(lookSlotInfo(kLookEyeLash).dressupDefault, "dressup_eyelashdefualt.png");
    for (LookSlot hidden : {kLookEyeShadow, kLookBlush, kLookEyering, kLookNecless}) {
        EXPECT_EQ(lookSlotInfo(hidden).makeupDefault, nullptr) << hidden;
        EXPECT_EQ(lookSlotInfo(hidden).dressupDefault, nullptr) << hidden;
    }
    for (LookSlot hidden : {kLookDress, kLookPurse, kLookShoes}) {
        EXPECT_EQ(lookSlotInfo(hidden).dressupDefault, nullptr) << hidden;
    }
}

TEST_F(ChosenLookTest, CategoriesOfBothScenesMapOntoDistinctSlots) {
    // Listed in category order, so category c is found at index c - 1. The two scenes number
    // differently: category 3 is the blush here but the purse in the dress-up list below.
    const LookSlot makeup[] = {kLookHair,      kLookEyeBall, kLookBlush,   kLookEyeLash,
                               kLookEyeShadow, kLookLips,    kLookEyering, kLookNecless};
    for (int c = 1; c <= 8; ++c) {
        ASSERT_NE(lookSlotOfMakeupCategory(c), nullptr) << c;
        EXPECT_EQ(lookSlotOfMakeupCategory(c)->slot, makeup[c - 1]) << c;
    }
    const LookSlot dressup[] = {kLookHair,    kLookDress, kLookPurse,
                                kLookNecless, kLookShoes, kLookEyering};
    for (int c = 1; c <= 6; ++c) {
        ASSERT_NE(lookSlotOfDressupCategory(c), nullptr) << c;
        EXPECT_EQ(lookSlotOfDressupCategory(c)->slot, dressup[c - 1]) << c;
    }
    // The ends differ: 7 is still a category in the makeup scene (earrings) but already outside in
    // the dress-up scene.
    for (int outside : {-1, 0, 9}) EXPECT_EQ(lookSlotOfMakeupCategory(outside), nullptr);
    for (int outside : {-1, 0, 7}) EXPECT_EQ(lookSlotOfDressupCategory(outside), nullptr);
}

TEST_F(ChosenLookTest, OnlyTheDressTakesItemEleven) {
    struct RangeCase {
        LookSlot slot;
        int value;
        int read;
    };
    const RangeCase cases[] = {
        {kLookDress, 11, 11}, {kLookDress, 12, 0}, {kLookShoes, 10, 10}, {kLookShoes, 11, 0},
        {kLookHair, 11, 0},   {kLookLips, -3, 0},  {kLookBlush, 0, 0},
    };
    for (const auto& c : cases) {
        *lookSlotInfo(c.slot).value = c.value;
        EXPECT_EQ(chosenItem(c.slot), c.read) << lookSlotInfo(c.slot).globalName << " " << c.value;
        *lookSlotInfo(c.slot).value = 0;
    }
}

TEST_F(ChosenLookTest, ClearingEmptiesAllElevenSlots) {
    // Gives 1 to 10 for the first ten slots and 1 again for the eleventh. Staying within 1 to 10
    // matters: an 11 reads as 0 in slots other than the dress, so the check could pass there
    // without any clearing.
    for (int s = 0; s < kLookSlotCount; ++s) *lookSlotInfo(LookSlot(s)).value = 1 + s % 10;
    clearChosenLook();
    for (int s = 0; s < kLookSlotCount; ++s) EXPECT_EQ(chosenItem(LookSlot(s)), 0) << s;
}

}  // namespace

// --- the look carried between scenes -------------------------------------

namespace {

class LookBetweenScenes : public GameFixture {
protected:
    void SetUp() override { clearChosenLook(); }
    // The game is taken down first and the look cleared last, so a value set while the scenes were
    // alive cannot reach the next test.
    void TearDown() override {
        GameFixture::TearDown();
        clearChosenLook();
    }
    // Looks through the direct children for the view and gives nullptr if there is none. It takes
    // the scene as an argument because the spa test builds the makeup scene without running it.
    static MakeupView* makeupOf(engine::Scene* scene) {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* view = dynamic_cast<MakeupView*>(child)) return view;
        }
        return nullptr;
    }
    bool showsVisible(const std::string& picture) {
        for (engine::Sprite* sprite : spritesShowing(picture)) {
            if (sprite->isVisible()) return true;
        }
        return false;
    }
};

TEST_F(LookBetweenScenes, TheSpaClearsTheLookSoTheMakeupSceneStartsBare) {
    startEngine();
    btn_scaleY = 0.8f;
    SetLips = 4;
    SetHair = 2;
    setDress = 11;
    // Building and running the spa is what empties the slots; the makeup scene must be created
    // after it, or it would still find lips 4 and hair 2.
    runScene(Spa_View::createScene());
    for (int s = 0; s < kLookSlotCount; ++s) EXPECT_EQ(chosenItem(LookSlot(s)), 0) << s;
    MakeupView* makeup = makeupOf(MakeupView::createScene());
    ASSERT_NE(makeup, nullptr);
    EXPECT_EQ(makeup->lipsSprite->getTexture()->getName(), "Makeup_defaultLips.png");
    EXPECT_EQ(makeup->hairSprite->getTexture()->getName(), "Makeup_defulthair.png");
}

TEST_F(LookBetweenScenes, EyeShadowChosenInTheMakeupSceneShowsInTheDressUpScene) {
    startEngine();
    btn_scaleY = 0.8f;
    runScene(MakeupView::createScene());
    MakeupView* makeup = layerAs<MakeupView>();
    ASSERT_NE(makeup, nullptr);
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    makeup->currentCategory = kMakeupEyeShadow;
    // Two numberings meet here: currentCategory takes the makeup scene's category, while
    // selectedItem is indexed by look slot.
    makeup->selectedItem[kLookEyeShadow] = 3;
    makeup->EyeShadowAction();
    EXPECT_EQ(SetEyeShadow, 3);
    advance(0.6);
    makeup->navigateTarget = 2;
    makeup->navigate();
    advance(2.0);
    ASSERT_NE(layerAs<DressupView>(), nullptr);
    EXPECT_TRUE(showsVisible("dressup_eyeshadow3.png"));
    EXPECT_EQ(SetEyeShadow, 3);
}

}  // namespace
