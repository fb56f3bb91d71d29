// long_game_memory: the resident memory of a long simulated game in each
// activity. The game is booted as game-headless boots it (event log streamed,
// here to /dev/null, not kept), the flood's road leads to the activity and its
// random input plays there for the given simulated minutes; RSS is sampled at
// even steps. `--retain` keeps the log's lines in memory as well, as the hosts
// did before, to show the difference. Not a timed test: it reports, see
// README.md.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/startup.h"
#include "engine/host/application_run.h"
#include "engine/host/host_services.h"
#include "engine/platform/event_log.h"
#include "scene_flood.h"

namespace {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

struct Sample {
    double minutes;
    double rssMiB;
    size_t keptLines;
};

std::vector<Sample> playLongGame(const std::string& scene, const std::string& assets,
                                 double minutes, int samples, bool retain) {
    std::string data = (std::filesystem::temp_directory_path() / "memory-data-XXXXXX").string();
    if (!::mkdtemp(data.data())) return {};
    std::ofstream sink("/dev/null");
    engine::HostConfig config;
    config.assetDirs = {assets};
    config.dataDir = data;
    config.logStream = &sink;
    config.retainLogLines = retain;
    std::vector<Sample> curve;
    if (engine::startApplication(engine::makeHostServices(config), game_app_init)) {
        SceneFlood flood(scene, 1);
        flood.reachTarget();
        engine::Director* director = engine::Director::getInstance();
        const double start = director->getTotalTime();
        for (int i = 0; i <= samples; ++i) {
            const double until = start + minutes * 60 * i / samples;
            while (director->getTotalTime() < until) flood.randomEvent();
            curve.push_back({(director->getTotalTime() - start) / 60, residentMiB(),
                             engine::eventLog().lines().size()});
        }
    }
    engine::stopApplication();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return curve;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = GAME_ASSET_DIR;
    double minutes = 120;
    int samples = 8;
    bool retain = false;
    std::vector<std::string> scenes = {"HairSalon", "Spa_View", "MakeupView", "DressupView"};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--retain")) {
            retain = true;
        } else if (!std::strcmp(argv[i], "--minutes") && i + 1 < argc) {
            minutes = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--samples") && i + 1 < argc) {
            samples = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) {
            scenes = {argv[++i]};  // one activity alone: its own process's curve
        } else if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) {
            assets = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: long_game_memory [--minutes M] [--samples N] [--retain] "
                         "[--scene NAME] [--assets DIR]\n");
            return 2;
        }
    }
    if (!(minutes > 0) || samples < 1) return 2;
    std::printf("scene        minutes  rss_mib  kept_lines\n");
    for (const std::string& scene : scenes) {
        for (const Sample& s : playLongGame(scene, assets, minutes, samples, retain)) {
            std::printf("%-12s %7.1f %8.1f %11zu\n", scene.c_str(), s.minutes, s.rssMiB,
                        s.keptLines);
        }
        std::fflush(stdout);
    }
    return 0;
}
