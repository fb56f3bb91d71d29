// The loop ledger over a random flood of a few thousand events in each
// scene: whatever the fingers do, every looping effect stops with its touch
// and before the next scene.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "frame/LevelScreen.h"
#include "frame/MainScreen.h"
#include "frame/TransitionRoundFade.h"
#include "loop_ledger.h"
#include "salon/HairSalon.h"
#include "spa/Spa_View.h"
#include "styling/DressupView.h"
#include "styling/MakeupView.h"
#include "support/game_fixture.h"
#include "touch_flood.h"

namespace {

constexpr int kEventsPerScene = 3000;

struct FloodedScene {
    std::string name;
    engine::Scene* (*create)();
    bool (*shown)(GameSession&);
    // Points worth pressing often: the arrows to the later panel pages, and
    // where the spa's small tool icons are.
    std::vector<engine::Vec2> hotSpots;
    // The salon's and the spa's leave buttons along the top edge are kept out
    // of reach, so that the flood stays long enough to use every page's tools.
    float pressCeiling;
};

// The spa's page arrows, the next one more often (the flood should reach the
// last pages), and the places of its tool icons, on whatever page.
std::vector<engine::Vec2> spaHotSpots() {
    std::vector<engine::Vec2> spots(12, {718, 200});
    spots.insert(spots.end(), 6, {50, 200});
    for (int tool = 1; tool <= kSpaToolCount; ++tool) spots.push_back(spaToolInfo(tool).iconAt);
    return spots;
}

// Test names and messages show the scene by its name.
void PrintTo(const FloodedScene& scene, std::ostream* out) {
    *out << scene.name;
}

template <class T>
bool shows(GameSession& game) {
    return game.layerAs<T>() != nullptr;
}

const FloodedScene kScenes[] = {
    {"MainScreen", &MainScreen::createScene, &shows<MainScreen>, {}, 1024},
    {"LevelScreen", &LevelScreen::createScene, &shows<LevelScreen>, {}, 1024},
    {"HairSalon", &HairSalon::createScene, &shows<HairSalon>, {{718, 80}, {50, 80}}, 880},
    // The salon once more with its menu and next buttons in reach and pressed
    // often: it leaves with fingers down, strokes under way, over a trip to
    // the background or the back key, and no loop may outlast it.
    {"HairSalonLeaving",
     &HairSalon::createScene,
     &shows<HairSalon>,
     {{70, 950}, {700.45f, 950}, {718, 80}},
     1024},
    {"Spa_View", &Spa_View::createScene, &shows<Spa_View>, spaHotSpots(), 880},
    {"MakeupView", &MakeupView::createScene, &shows<MakeupView>, {}, 1024},
    {"DressupView", &DressupView::createScene, &shows<DressupView>, {}, 1024},
};

class FloodLoops : public GameFixture, public ::testing::WithParamInterface<FloodedScene> {
protected:
    // In through the round fade, as the game enters its scenes; input comes
    // on when the fade is over.
    void enter(const FloodedScene& scene) {
        replaceThroughRoundFade(scene.create());
        advance(1.2);
    }
};

TEST_P(FloodLoops, EveryLoopStopsWithItsTouchAndBeforeTheNextScene) {
    const FloodedScene& scene = GetParam();
    ASSERT_TRUE(boot());
    step();
    LoopLedger ledger(*this);
    TouchFlood flood(*this, ledger, 20270101u + static_cast<uint32_t>(scene.name.size()),
                     scene.hotSpots, scene.pressCeiling);
    enter(scene);
    for (int event = 0; event < kEventsPerScene; ++event) {
        flood.playOne();
        if (!scene.shown(*this)) {
            // The flood found a way out; let the change finish and come back.
            flood.liftAll();
            advance(2.5);
            enter(scene);
        }
    }
    flood.liftAll();
    advance(1.0);
    for (const std::string& fault : ledger.faults()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Scenes, FloodLoops, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<FloodedScene>& param) {
                             return param.param.name;
                         });

}  // namespace
