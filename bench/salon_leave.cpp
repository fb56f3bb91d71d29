/*
 * Plays the game by scripted taps from its start to the salon, rubs in shampoo, and times the one
 * frame in which the transition away from the salon ends. The constructor does the untimed
 * preparation, leave() the measured exit, and the destructor stops the application. All of them
 * work on the one shared Director, so games have to follow one another.
 */
#include "bench/salon_leave.h"

#include <chrono>

#include "engine/director/director.h"
#include "engine/director/startup.h"
#include "engine/host/application_run.h"
#include "engine/host/frame_driver.h"
#include "engine/host/host_services.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transition.h"
#include "salon/HairSalon.h"

namespace {

// Design points, as the replay scripts use them.
constexpr engine::Vec2 kSplashPlay{399, 409}, kTitlePlay{557, 411}, kSalonDoor{302, 732};
constexpr engine::Vec2 kSalonMenu{70, 950};
// Two points over the same front strand, far enough apart that every move
// applies the shampoo.
constexpr engine::Vec2 kRubA{300, 700}, kRubB{312, 700};

HairSalon* runningSalon() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* salon = dynamic_cast<HairSalon*>(child)) return salon;
    }
    return nullptr;
}

bool inTransition() {
    return dynamic_cast<engine::TransitionScene*>(
               engine::Director::getInstance()->getRunningScene()) != nullptr;
}

}  // namespace

SalonLeave::SalonLeave(const char* assetDir, long moves) {
    engine::HostConfig config;
    config.assetDirs = {assetDir};
    config.seed = 1;
    config.retainLogLines = false;
    if (!engine::startApplication(engine::makeHostServices(config), game_app_init)) return;

    engine::advanceSeconds(0.2);
    engine::tapAt(kSplashPlay);
    engine::advanceSeconds(4.0);
    engine::tapAt(kTitlePlay);
    engine::advanceSeconds(3.0);
    engine::tapAt(kSalonDoor);
    engine::advanceSeconds(4.5);
    HairSalon* salon = runningSalon();
    // leave() makes the same check and returns -1 when the salon was not reached.
    if (salon == nullptr) return;

    engine::touchDown(kRubA);
    // The touch starts at kRubA, so the first move goes to kRubB and each later one also changes
    // place by 12 points.
    for (long i = 0; i < moves; ++i) engine::touchMove(i % 2 == 0 ? kRubB : kRubA);
    engine::touchUp(kRubA);
    engine::stepFrames(1);
    // Counted now, while the salon and its batch still exist.
    bubbles_ = static_cast<long>(salon->bubbleBatch->getChildrenCount());
}

SalonLeave::~SalonLeave() {
    // Also runs after a failed start, since the constructor then returns normally.
    engine::stopApplication();
}

double SalonLeave::leave() {
    if (runningSalon() == nullptr) return -1;
    engine::tapAt(kSalonMenu);
    // The fade runs until the level screen takes its place; the salon goes
    // with the transition in that frame.
    for (long frame = 0; frame < engine::framesFor(3.0); ++frame) {
        // Frames before the transition begins are stepped untimed.
        if (!inTransition()) {
            engine::stepFrames(1);
            continue;
        }
        // Every transition frame is timed, but only the one after which no transition is running
        // is returned.
        const auto start = std::chrono::steady_clock::now();
        engine::stepFrames(1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!inTransition()) return took.count();
    }
    return -1;
}
