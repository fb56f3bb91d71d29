/*
 * Builds a salon layout in memory and opens the hair salon on it. The strand roots become nested
 * value maps, which the view config receives before the scene is created. Tests then reach the
 * running layer through a pointer that stays null until the salon has been opened.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/value.h"
#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/scene/sprite.h"
#include "frame/GameGlobals.h"
#include "salon/HairSalon.h"
#include "salon/HairSalonViewConfig.h"
#include "support/scene_fixture.h"

// Layouts for the salon, built in memory so each test states its strands.
struct SalonLayout {
    std::vector<engine::Vec2> front;
    std::vector<engine::Vec2> back;

    // Roots spread over the drawn head: enough for the default hairstyle.
    static SalonLayout standard(int frontCount = 130, int backCount = 81) {
        // Front roots fill rows of 26, 10 apart, with rows 12 apart; integer division picks the
        // row. Root 27 is column 1 of row 1, at (260, 652), and the default 130 make five full
        // rows.
        SalonLayout layout;
        for (int k = 0; k < frontCount; ++k) {
            layout.front.push_back(
                {250.0f + static_cast<float>(k % 26) * 10, 640.0f + (k / 26) * 12});
        }
        // Back roots fill rows of 27, 11 apart, with rows 40 apart: root 28 lies at (241, 600),
        // and the default 81 make three full rows.
        for (int k = 0; k < backCount; ++k) {
            layout.back.push_back(
                {230.0f + static_cast<float>(k % 27) * 11, 560.0f + (k / 27) * 40});
        }
        return layout;
    }

    // Splits the roots into two maps, one for x and one for y, both keyed by the root's index as
    // text ("0", "1", ...), so the two halves of a root share a key.
    static engine::ValueMap group(const std::vector<engine::Vec2>& roots) {
        engine::ValueMap xs, ys;
        for (size_t k = 0; k < roots.size(); ++k) {
            xs[std::to_string(k)] = engine::Value(static_cast<double>(roots[k].x));
            ys[std::to_string(k)] = engine::Value(static_cast<double>(roots[k].y));
        }
        return {{"PosX", engine::Value(xs)}, {"PosY", engine::Value(ys)}};
    }

    static engine::Value point(double x, double y) {
        return engine::Value(
            engine::ValueMap{{"PosX", engine::Value(x)}, {"PosY", engine::Value(y)}});
    }

    engine::ValueMap dictionary() const {
        return {
            {"Character_EyeWhitePart", point(384, 737)},
            {"Character_EyeLance1", point(340, 737)},
            {"Character_EyeLance2", point(428, 737)},
            {"Character_Body", point(384, 577)},
            {"Character_EyeBrow", point(384, 782)},
            {"Character_Lips", point(384, 657)},
            {"Character_EyeLash", point(384, 745)},
            {"Character_EyeAnimation", point(384, 737)},
            {"FrontHair", engine::Value(group(front))},
            {"BackHair", engine::Value(group(back))},
        };
    }
};

// A hair salon running as the first scene, with input switched on as the
// round fade that brings it in would do.
class SalonSceneTest : public SceneTest {
protected:
    // The layout must be handed over before createScene, and the layer can be looked up only once
    // the scene runs. A failed assertion leaves just this method, not the test that called it.
    void openSalon(const SalonLayout& layout = SalonLayout::standard()) {
        startEngine();
        launchSettings();
        HairSalonViewConfig::InitializeWith(layout.dictionary());
        runScene(HairSalon::createScene());
        salon = layerAs<HairSalon>();
        ASSERT_NE(salon, nullptr);
        engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    }

    // Returns 0 when no tool is selected. If several are, the test is marked as failed and the
    // last one is returned.
    int selectedTool() const {
        int found = 0;
        for (int tool = kShampoo; tool <= kColourTool; ++tool) {
            if (salon->toolSelected[tool]) {
                EXPECT_EQ(found, 0) << "two tools selected";
                found = tool;
            }
        }
        return found;
    }

    // A drag well inside the rub band, over the hair, in small steps.
    void dragOverHair(float fromY = 700, float toY = 600) { drag(300, fromY, 420, toY, 0.5); }

    HairSalon* salon = nullptr;
};
