#include "scene_flood.h"

#include <cstdio>
#include <sstream>

#include "engine/director/director.h"
#include "engine/director/scene_name.h"
#include "engine/scene/scene.h"
#include "hosts/headless/script.h"
#include "hosts/headless/script_runner.h"

namespace {

// The level screen's door for each activity and the points of the buttons on
// the road (design units, as the tour scripts use them).
struct Door {
    const char* scene;
    const char* tap;
};
constexpr Door kDoors[] = {
    {"HairSalon", "tap 302 732"},
    {"Spa_View", "tap 486 739"},
    {"MakeupView", "tap 302 510"},
    {"DressupView", "tap 490 510"},
};
constexpr const char* kSplashPlay = "tap 399 409";
constexpr const char* kTitlePlay = "tap 557 411";

// Texts the Java side might send as a banner report, fit or not.
constexpr const char* kBannerTexts[] = {"91", "0",   "-1",         "150", " 7 ",
                                        "",   "abc", "2147483648", "99",  "1e3"};
// Points far outside the screen: touch handlers convert them to ints.
constexpr const char* kFarPoints[] = {"1e30 100", "-1e30 -1e30", "100 3e9", "-3e9 500", "384 1e38"};

std::string format(const char* pattern, double a, double b) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

}  // namespace

const char* const SceneFlood::kScenes[] = {"SplashScreen", "MainScreen", "LevelScreen", "HairSalon",
                                           "Spa_View",     "MakeupView", "DressupView"};
const int SceneFlood::kSceneCount = sizeof kScenes / sizeof kScenes[0];

SceneFlood::SceneFlood(std::string target, uint64_t seed, std::ostream* script)
    : target_(std::move(target)), state_(seed * 0x9E3779B97F4A7C15ull + 1), script_(script) {}

std::string SceneFlood::runningSceneName() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->isTransition()) return {};
    return engine::sceneDisplayName(scene);
}

bool SceneFlood::inTarget() const {
    return runningSceneName() == target_;
}

// splitmix64: the same events for the same seed on every machine.
uint64_t SceneFlood::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SceneFlood::uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int SceneFlood::below(int n) {
    return static_cast<int>(next() % static_cast<uint64_t>(n));
}

// Mostly on the screen, a little beyond its edges.
std::string SceneFlood::point() {
    return format("%.1f %.1f", uniform(-20, 788), uniform(-20, 1044));
}

bool SceneFlood::play(const std::string& line) {
    if (script_) *script_ << line << std::endl;  // flushed: kept if the run dies
    std::istringstream in(line);
    ParsedScript parsed = parseScript(in);
    if (parsed.error) {
        std::fprintf(stderr, "flood: bad command \"%s\": %s\n", line.c_str(),
                     parsed.error->message.c_str());
        return false;
    }
    if (auto error = runScript(parsed.commands)) {
        std::fprintf(stderr, "flood: \"%s\" failed: %s\n", line.c_str(), error->message.c_str());
        return false;
    }
    return true;
}

bool SceneFlood::stepTowardTarget() {
    const std::string here = runningSceneName();
    if (here.empty()) return play("wait 0.5");  // a transition runs
    // A banner report may have squashed the scene so its buttons are out of
    // reach: full height first (99 gives a ratio of 1).
    if (!play("native ScaleMyView 99") || !play("wait 0.6")) return false;
    if (here == "SplashScreen") return play(kSplashPlay) && play("wait 4.5");
    if (target_ == "SplashScreen") return false;  // left for good
    if (here == "MainScreen") {
        // The back key closes the language overlay and the gear menu is
        // closed by its own button; the play button is tried after both.
        return play("key back") && play("wait 1.5") && play(kTitlePlay) && play("wait 3");
    }
    if (here == "LevelScreen") {
        if (target_ == "MainScreen") return play("key back") && play("wait 3");
        for (const Door& door : kDoors) {
            if (target_ == door.scene) return play("wait 1") && play(door.tap) && play("wait 4");
        }
        return false;
    }
    return play("key back") && play("wait 3");  // an activity returns to the level screen
}

bool SceneFlood::reachTarget() {
    for (int attempt = 0; attempt < 8 && !inTarget(); ++attempt) {
        if (!stepTowardTarget()) return inTarget();
    }
    return inTarget();
}

bool SceneFlood::randomEvent() {
    if (inTarget()) ++eventsInTarget_;
    const int roll = below(100);
    bool ok = true;
    if (roll < 36) {
        ok = play("tap " + point());
    } else if (roll < 58) {
        ok = play("drag " + point() + " " + point() + format(" %.2f", uniform(0, 1.5), 0));
    } else if (roll < 68) {
        ok = play("down " + point());
        for (int i = below(4); i > 0 && ok; --i) ok = play("move " + point()) && play("wait 0.05");
        ok = ok && play("up " + point());
    } else if (roll < 80) {
        ok = play(format("wait %.2f", uniform(0, 1.0), 0));
    } else if (roll < 83) {
        ok = play("key back");
    } else if (roll < 85) {
        ok = play(format("key %.0f", below(200), 0));
    } else if (roll < 89) {
        ok = play("background") && play(format("wait %.2f", uniform(0, 0.5), 0)) &&
             play("foreground");
    } else if (roll < 93) {
        ok = play(std::string("native ScaleMyView ") + kBannerTexts[below(10)]);
    } else if (roll < 96) {
        static const char* const kOthers[] = {"isAdColonyAdAvailable", "AdColonyVideoShown",
                                              "CamaraCallback", "saveShareCallback"};
        ok = play(std::string("native ") + kOthers[below(4)]);
    } else {
        ok = play(std::string("tap ") + kFarPoints[below(5)]);
    }
    if (ok && !inTarget()) reachTarget();
    return ok;
}
