/*
 * Plays a fixed list of taps and key presses through the headless game and keeps, for each scene
 * name met, the draw list with the most quads. captureBusiestFrames boots the application and
 * hands its result vector to playTour, which steps the engine frame by frame and lets sample look
 * at every fifth one. That vector carries the results from one sample to the next.
 */
#include "bench/scene_tour.h"

#include <functional>

#include "engine/director/director.h"
#include "engine/director/scene_name.h"
#include "engine/director/startup.h"
#include "engine/host/application_run.h"
#include "engine/host/frame_driver.h"
#include "engine/host/host_services.h"

namespace {

using engine::Vec2;

// One step of the tour: what the finger does, then how long to watch.
struct TourStep {
    std::function<void()> act;
    double watchSeconds;
};

constexpr long kFramesBetweenSamples = 5;

// Records nothing while no scene runs or while the scene's name contains "Transition", so a fade
// does not count as a scene of its own.
void sample(std::vector<SceneFrame>& frames) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) return;
    std::string name = engine::sceneDisplayName(scene);
    if (name.find("Transition") != std::string::npos) return;
    DrawList list;
    director->drawScene(list);
    for (SceneFrame& f : frames) {
        if (f.scene != name) continue;
        // Strictly larger, so the earliest of equally full frames stays.
        if (list.size() > f.frame.size()) f.frame = list;
        return;
    }
    frames.push_back({name, list});
}

void playTour(std::vector<SceneFrame>& frames) {
    auto tap = [](float x, float y) { return [=] { engine::tapAt({x, y}); }; };
    auto back = [] { engine::pressKey(6); };
    auto nothing = [] {};
    // Points in design units, as the headless tour script uses them.
    const std::vector<TourStep> tour = {
        {nothing, 1.0},       {tap(399, 409), 4.5},  // splash, then the title
        {tap(557, 411), 3.0},                        // the level screen
        {tap(302, 732), 4.0}, {back, 2.5},           // hair salon
        {tap(486, 739), 4.0}, {back, 2.5},           // spa
        {tap(302, 510), 4.0}, {back, 2.5},           // makeup
        {tap(490, 510), 4.0}, {back, 2.5},           // dress-up
    };
    for (const TourStep& step : tour) {
        step.act();
        long frameCount = engine::framesFor(step.watchSeconds);
        // A watch of 12 frames samples at i = 0, 5 and 10, that is after its frames 1, 6 and 11.
        for (long i = 0; i < frameCount; ++i) {
            engine::stepFrames(1);
            if (i % kFramesBetweenSamples == 0) sample(frames);
        }
    }
}

}  // namespace

std::vector<SceneFrame> captureBusiestFrames(const std::string& assetDir) {
    engine::HostConfig config;
    config.assetDirs = {assetDir};
    config.seed = 1;
    std::vector<SceneFrame> frames;
    // When startup fails the tour is skipped and the result stays empty; stopApplication runs
    // either way.
    if (engine::startApplication(engine::makeHostServices(config), game_app_init)) playTour(frames);
    engine::stopApplication();
    return frames;
}
