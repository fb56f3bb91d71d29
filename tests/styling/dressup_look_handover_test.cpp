// The look chosen in the dress-up scene is the one the makeup scene shows
// when the player goes back to it, and what the makeup scene left is worn here.

#include "engine/director/director.h"
#include "styling/MakeupView.h"
#include "support/dressup_scene_fixture.h"

namespace {

class DressupLookHandoverTest : public DressupSceneTest {};

TEST_F(DressupLookHandoverTest, HairEarringsAndNecklaceChosenHereShowInTheMakeupScene) {
    openDressup();
    tapThumb(kDressupHair, 3);
    advance(0.6);
    tapTool(kDressupNecless);
    advance(0.1);
    tapThumb(kDressupNecless, 2);
    advance(0.6);
    tapTool(kDressupDress);
    advance(0.1);
    tapThumb(kDressupDress, 4);
    advance(0.6);
    ASSERT_EQ(SetHair, 3);
    ASSERT_EQ(SetNecless, 2);
    ASSERT_EQ(setDress, 4);

    engine::Director::getInstance()->replaceScene(MakeupView::createScene());
    advance(0.1);
    EXPECT_NE(spriteShowing("Makeup_Hair3.png"), nullptr);
    EXPECT_NE(spriteShowing("Makeup_Necless2.png"), nullptr);
    EXPECT_EQ(setDress, 4) << "the makeup scene has no dress and leaves it alone";
}

TEST_F(DressupLookHandoverTest, AnItemTakenOffHereLeavesTheMakeupDefault) {
    SetHair = 5;  // left by the makeup scene
    openDressup();
    tapNextArrow();
    advance(0.5);
    tapThumb(kDressupHair, 5);
    advance(0.6);
    ASSERT_EQ(SetHair, 0);
    engine::Director::getInstance()->replaceScene(MakeupView::createScene());
    advance(0.1);
    EXPECT_EQ(spriteShowing("Makeup_Hair5.png"), nullptr);
    EXPECT_NE(spriteShowing("Makeup_defulthair.png"), nullptr);
}

}  // namespace
