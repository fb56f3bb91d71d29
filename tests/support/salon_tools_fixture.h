#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/recording/recording_audio.h"
#include "engine/base/value.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "salon/HairSalon.h"
#include "salon/HairSalonViewConfig.h"
#include "support/scene_fixture.h"

// A running hair salon with a handful of strands whose geometry each test
// sets itself: every strand is parked far away, straight, at full size, with
// a 20 x 200 picture, until a test places it.
class SalonToolsTest : public SceneTest {
protected:
    static constexpr int kFront = 3;
    static constexpr int kBack = 2;
    static constexpr float kStrandWidth = 20;
    static constexpr float kStrandHeight = 200;

    void SetUp() override {
        options().seed = 20270101;
        startEngine();
        HairSalonViewConfig::InitializeWith(smallLayout());
        runScene(HairSalon::createScene());
        salon = layerAs<HairSalon>();
        ASSERT_NE(salon, nullptr);
        for (int k = 0; k < salon->frontCount; ++k) park(salon->FrontHair[k]);
        for (int k = 0; k < salon->backCount; ++k) park(salon->BackHair[k]);
        salon->SetPreviousRotation();
    }

    static engine::ValueMap smallLayout() {
        engine::ValueMap front{{"PosX", engine::Value(engine::ValueMap{})},
                               {"PosY", engine::Value(engine::ValueMap{})}};
        engine::ValueMap back = front;
        for (int k = 0; k < kFront; ++k) {
            front["PosX"].asValueMap()[std::to_string(k)] = engine::Value(100.0 + 50 * k);
            front["PosY"].asValueMap()[std::to_string(k)] = engine::Value(500.0);
        }
        for (int k = 0; k < kBack; ++k) {
            back["PosX"].asValueMap()[std::to_string(k)] = engine::Value(400.0 + 50 * k);
            back["PosY"].asValueMap()[std::to_string(k)] = engine::Value(500.0);
        }
        return {{"FrontHair", engine::Value(front)}, {"BackHair", engine::Value(back)}};
    }

    static void park(engine::Sprite* strand) {
        strand->setTextureRect(engine::Rect(0, 0, kStrandWidth, kStrandHeight));
        strand->setPosition(-5000, -5000);
        strand->setRotation(0);
        strand->setScale(1, 1);
        strand->setVisible(true);
    }

    // Puts a strand at a root, upright unless told otherwise.
    static engine::Sprite* place(engine::Sprite* strand, engine::Vec2 root, float rotation = 0,
                                 float scaleX = 1, float scaleY = 1) {
        strand->setPosition(root);
        strand->setRotation(rotation);
        strand->setScale(scaleX, scaleY);
        return strand;
    }

    // Applies one of the salon's strokes at a point.
    void apply(HairStroke stroke, engine::Vec2 p) { std::invoke(stroke, *salon, p); }

    engine::Sprite* front(int k) const { return salon->FrontHair[k]; }
    engine::Sprite* back(int k) const { return salon->BackHair[k]; }

    // A copy of the game's random source: the draws the game takes next.
    static engine::RandomSource upcomingDraws() { return engine::randomSource(); }

    // Children of the salon layer that show a picture of the given texture.
    std::vector<engine::Sprite*> spritesWithTexture(const engine::Sprite* like) const {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : salon->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite == nullptr || sprite->getTexture() != like->getTexture()) continue;
            bool isStrand = false;
            for (int k = 0; k < salon->frontCount; ++k) isStrand |= sprite == salon->FrontHair[k];
            for (int k = 0; k < salon->backCount; ++k) isStrand |= sprite == salon->BackHair[k];
            if (!isStrand) found.push_back(sprite);
        }
        return found;
    }

    HairSalon* salon = nullptr;
};
