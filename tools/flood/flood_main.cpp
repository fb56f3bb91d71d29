// flood: the scene-aware random flood. Boots the game as the headless host
// does, takes a known road to a scene and plays random input there (see
// scene_flood.h). A run that fails (a sanitizer stop, a command that fails)
// is replayed from the seed printed first; --script-out keeps the commands as
// a script for game-headless.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/startup.h"
#include "engine/host/application_run.h"
#include "engine/host/host_services.h"
#include "scene_flood.h"

namespace {

struct Options {
    std::string assets = GAME_ASSET_DIR;
    std::string scene;
    uint64_t seed = 1;
    long events = 3000;
    std::string scriptOut;
};

bool parseNumber(const char* text, unsigned long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text, &end, 10);
    return *text != '\0' && *text != '-' && *end == '\0' && errno != ERANGE;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        unsigned long long n = 0;
        if (arg == "--scene") {
            options.scene = argv[i + 1];
        } else if (arg == "--assets") {
            options.assets = argv[i + 1];
        } else if (arg == "--script-out") {
            options.scriptOut = argv[i + 1];
        } else if (arg == "--seed" && parseNumber(argv[i + 1], n)) {
            options.seed = n;
        } else if (arg == "--events" && parseNumber(argv[i + 1], n)) {
            options.events = static_cast<long>(n);
        } else {
            return false;
        }
    }
    for (int i = 0; i < SceneFlood::kSceneCount; ++i) {
        if (options.scene == SceneFlood::kScenes[i]) return argc % 2 == 1;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: flood --scene NAME [--seed N] [--events N] [--assets DIR] "
                     "[--script-out FILE]\n  NAME: SplashScreen MainScreen LevelScreen HairSalon "
                     "Spa_View MakeupView DressupView\n");
        return 2;
    }
    // First, so a run stopped by a sanitizer still says how to replay it.
    std::fprintf(stderr,
                 "flood: %s seed %llu, %ld events (replay: flood --scene %s --seed %llu --events "
                 "%ld --script-out FILE; then game-headless FILE)\n",
                 options.scene.c_str(), static_cast<unsigned long long>(options.seed),
                 options.events, options.scene.c_str(),
                 static_cast<unsigned long long>(options.seed), options.events);

    std::string pattern = (std::filesystem::temp_directory_path() / "flood-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "flood: cannot make a temporary data folder\n");
        return 2;
    }
    std::ofstream script;
    if (!options.scriptOut.empty()) script.open(options.scriptOut, std::ios::trunc);

    // As game-headless runs a script by default: seed 1, a fresh data folder,
    // the log not kept.
    engine::HostConfig config;
    config.assetDirs = {options.assets};
    config.dataDir = pattern;
    config.retainLogLines = false;
    int status = 0;
    if (!engine::startApplication(engine::makeHostServices(config), game_app_init)) {
        std::fprintf(stderr, "flood: the game did not launch\n");
        status = 3;
    } else {
        SceneFlood flood(options.scene, options.seed, script.is_open() ? &script : nullptr);
        if (!flood.reachTarget()) {
            std::fprintf(stderr, "flood: no road to %s\n", options.scene.c_str());
            status = 1;
        }
        for (long i = 0; i < options.events && status == 0; ++i) {
            if (!flood.randomEvent()) status = 1;
        }
        std::fprintf(stderr,
                     "flood: %s seed %llu: %ld events, %ld in the scene, %.1f s simulated, %s\n",
                     options.scene.c_str(), static_cast<unsigned long long>(options.seed),
                     options.events, flood.eventsInTarget(),
                     engine::Director::getInstance()->getTotalTime(), status ? "FAILED" : "ok");
    }
    engine::stopApplication();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return status;
}
