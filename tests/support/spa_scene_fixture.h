#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transition.h"
#include "frame/GameGlobals.h"
#include "spa/Spa_View.h"
#include "support/scene_fixture.h"

// The compliments the spa picks from when a step is done.
inline const std::vector<std::string> kCheers{"AMAZING .mp3", "BEAUTIFUL .mp3", "NICE 1.mp3",
                                              "PERFECT.mp3",  "SUPERB .mp3",    "WONDERFUL .mp3",
                                              "WOW .mp3"};

// A spa running as the first scene. Its timers start as it enters, as they
// would when the round fade brings it in.
class SpaSceneTest : public SceneTest {
protected:
    void openSpa() {
        startEngine();
        launchSettings();
        runScene(Spa_View::createScene());
        spa = layerAs<Spa_View>();
        ASSERT_NE(spa, nullptr);
    }

    // The spa after its opening: input on, page 1 grown in.
    void openReadySpa() {
        openSpa();
        advance(2.7);
    }

    // Centre of a node on the screen (the spa layer's space is the screen's).
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    void tapNode(const engine::Node* node) {
        const engine::Vec2 c = centreOf(node);
        tap(c.x, c.y);
    }
    // Shows a page by tapping the arrows, waiting out each arrow's pulse.
    void showPage(int page) {
        while (spa->panelPage < page) {
            tapNode(spa->nextPageArrow);
            advance(0.45);
        }
        while (spa->panelPage > page) {
            tapNode(spa->previousPageArrow);
            advance(0.45);
        }
    }

    Spa_View* spa = nullptr;
};
