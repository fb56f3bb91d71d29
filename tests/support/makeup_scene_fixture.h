#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "frame/GameGlobals.h"
#include "frame/SceneInput.h"
#include "styling/MakeupView.h"
#include "support/styling_scene_fixture.h"

// A makeup scene running as the first scene, with input switched on as the
// round fade that brings it in would do. Points are design points (the
// window is 768 x 1024, both design factors 1).
class MakeupSceneTest : public StylingSceneTest {
protected:
    // Every test starts with nothing chosen, whatever ran before it.
    void SetUp() override {
        clearChosenLook();
        whichLevel = 0;
    }
    void TearDown() override {
        StylingSceneTest::TearDown();
        clearChosenLook();
        whichLevel = 0;
    }

    void openMakeup() {
        makeup = openAsFirstScene<MakeupView>();
        ASSERT_NE(makeup, nullptr);
        setInput(true);
    }

    // Opens the scene and lets the opening voice's busy time run out, so the
    // next application may speak.
    void openMakeupAfterTheOpeningVoice() {
        openMakeup();
        advance(4.5);
    }

    static void setInput(bool on) { setInputEnabled(on); }
    static bool isCheeringClip(const std::string& file) {
        static const std::set<std::string> clips = {
            "AMAZING .mp3", "BEAUTIFUL .mp3", "GORGEOUS .mp3", "NICE 1.mp3",
            "PERFECT.mp3",  "SUPERB .mp3",    "WOW .mp3",      "LOOKING GOOD .mp3"};
        return clips.count(file) > 0;
    }
    // Voice clips among the files: everything but clicks and sparkles.
    static std::vector<std::string> voicesOf(const std::vector<std::string>& files) {
        std::vector<std::string> voices;
        for (const auto& f : files) {
            if (f != "Tap Button.mp3" && f != "Other button.mp3" && f != "particle 1.mp3" &&
                f != "particle.mp3")
                voices.push_back(f);
        }
        return voices;
    }

    // The window point at the centre of a node.
    static engine::Vec2 onScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    void tapNode(const engine::Node* node) {
        const engine::Vec2 p = onScreen(node);
        tap(p.x, p.y);
    }

    // Taps thumbnail k of the category shown; it must be on the page shown.
    void tapThumb(int category, int item) { tapNode(makeup->thumbnail(category, item)); }
    // Taps the thumbnail and waits out the input pause and the side lock.
    void chooseItem(int category, int item) {
        tapThumb(category, item);
        advance(0.8);
    }
    // Pages the bar to the tool's page, taps the tool and waits for its panel.
    void openCategory(int category) {
        const int page = (category - 1) / 2;
        while (makeup->toolPage < page) {
            tapNode(makeup->toolNextArrow);
            advance(1.0);
        }
        while (makeup->toolPage > page) {
            tapNode(makeup->toolPreviousArrow);
            advance(1.0);
        }
        if (makeup->currentCategory != category) {
            tapNode(makeup->toolIcon[category]);
            advance(1.0);
        }
        ASSERT_EQ(makeup->currentCategory, category);
    }
    void tapSideNext() {
        tapNode(makeup->sideNextArrow);
        advance(1.4);
    }

    MakeupView* makeup = nullptr;
};
