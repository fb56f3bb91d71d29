#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/GameGlobals.h"
#include "styling/DressupCategory.h"
#include "styling/DressupView.h"
#include "support/styling_scene_fixture.h"

// The dress-up scene running as the first scene, with the chosen look set
// before it is built.
class DressupSceneTest : public StylingSceneTest {
protected:
    void SetUp() override { resetGameGlobals(); }

    // Built and stepped until its own input timer has switched input on.
    void openDressup() {
        openDressupAtOnce();
        advance(2.05);
    }
    // Built and stepped one frame: input is still off.
    void openDressupAtOnce() {
        view = openAsFirstScene<DressupView>();
        ASSERT_NE(view, nullptr);
    }

    static bool collapsed(const engine::Node* node) {
        return node->getScaleX() == 0 && node->getScaleY() == 0;
    }

    // A tap a little off the slot's centre of item `item` of the category.
    void tapThumb(int category, int item) {
        const engine::Vec2 slot = dressupSlotOfItem(*dressupCategory(category), item);
        tap(slot.x + 3, slot.y - 4);
    }
    void tapTool(int tool) { tap(93 + 5, kToolY[tool] + 6); }
    void tapNextArrow() { tap(717, 144); }
    void tapPreviousArrow() { tap(718, 884); }
    void tapDone() { tap(650, 955); }
    void tapMenu() { tap(68, 975); }
    void tapHome() { tap(71, 955); }

    // The category's thumbnails shown at full scale, by item number.
    std::vector<int> shownThumbs(int category) {
        std::vector<int> shown;
        DressupView::ThumbArray& thumbs = view->thumbsOf(category);
        for (int item = 1; item <= dressupCategory(category)->items; ++item) {
            if (thumbs[item]->getScaleX() == 1 && thumbs[item]->getScaleY() == 1) {
                shown.push_back(item);
            }
        }
        return shown;
    }

    int sceneChangesLogged(size_t since) {
        int changes = 0;
        for (const std::string& line : linesSince(since)) {
            changes += line == "transition TransitionRoundFade 1.0";
        }
        return changes;
    }

    static constexpr float kToolY[kDressupCategoryCount + 1] = {0, 842, 701, 560, 419, 278, 135};

    DressupView* view = nullptr;
};
