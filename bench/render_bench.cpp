// Frame and update benchmarks. Renders the busiest frame of each scene of a
// headless tour with the software renderer and with pixman, side by side,
// times one update frame of a 600-strand drag and the frame that takes the
// hair salon down after many shampoo moves. Prints, last, one line per
// benchmark that ran and per scene: "SCENE ours_ms=X pixman_ms=Y speedup=Z"
// (medians).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/pixman_compositor.h"
#include "bench/salon_leave.h"
#include "bench/scene_tour.h"
#include "bench/strand_drag.h"
#include "engine/render/software/software_renderer.h"

namespace {

constexpr int kWidth = 768, kHeight = 1024;
constexpr engine::Color4B kBlack{0, 0, 0, 255};

// Keeps the median of every benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                    1000.0;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;  // milliseconds
};

void registerFrame(const SceneFrame& scene) {
    const DrawList* list = &scene.frame;
    benchmark::RegisterBenchmark(("render/" + scene.scene + "/ours").c_str(),
                                 [list](benchmark::State& state) {
                                     engine::SoftwareRenderer target(kWidth, kHeight);
                                     for (auto _ : state) {
                                         target.clear(kBlack);
                                         list->replay(target);
                                         benchmark::DoNotOptimize(target.pixels());
                                     }
                                     state.counters["quads"] = static_cast<double>(list->size());
                                 });
    benchmark::RegisterBenchmark(("render/" + scene.scene + "/pixman").c_str(),
                                 [list](benchmark::State& state) {
                                     PixmanCompositor target(kWidth, kHeight);
                                     for (auto _ : state) {
                                         target.clear(kBlack);
                                         list->replay(target);
                                         benchmark::DoNotOptimize(target.pixels());
                                     }
                                 });
}

void updateStrands(benchmark::State& state) {
    StrandDrag scene;
    for (int i = 0; i < 30; ++i) scene.frame();  // settle the action manager's lists
    for (auto _ : state) scene.frame();
}

// The frame in which the salon goes, after `moves` shampoo moves; each
// iteration plays its own game up to that frame (only the frame is timed).
void leaveSalon(benchmark::State& state, const std::string& assets, long moves) {
    for (auto _ : state) {
        SalonLeave salon(assets.c_str(), moves);
        const double seconds = salon.leave();
        if (seconds < 0) {
            state.SkipWithError("the salon did not leave through its menu button");
            break;
        }
        state.SetIterationTime(seconds);
        state.counters["bubbles"] = static_cast<double>(salon.bubbles());
    }
}

constexpr long kLeaveMoves[] = {10000, 100000};

std::string leaveName(long moves) {
    return "leave/salon_after_" + std::to_string(moves) + "_moves";
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = GAME_ASSET_DIR;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else
            args.push_back(argv[i]);
    }
    std::vector<SceneFrame> scenes = captureBusiestFrames(assets);
    if (scenes.empty())
        std::fprintf(stderr, "render_bench: no scene was seen in %s\n", assets.c_str());

    for (const SceneFrame& scene : scenes) registerFrame(scene);
    benchmark::RegisterBenchmark("update/strands_600_drag", updateStrands);
    for (long moves : kLeaveMoves) {
        benchmark::RegisterBenchmark(leaveName(moves).c_str(), leaveSalon, assets, moves)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }

    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Only the benchmarks that ran (a --benchmark_filter leaves the others
    // out) get a summary line.
    auto median = [&](const std::string& name) -> std::optional<double> {
        auto it = reporter.medians.find(name);
        if (it == reporter.medians.end()) return std::nullopt;
        return it->second;
    };
    std::printf("\n");
    if (auto update = median("update/strands_600_drag"))
        std::printf("update strands_600_drag update_ms=%.4f\n", *update);
    for (long moves : kLeaveMoves) {
        if (auto leave = median(leaveName(moves)))
            std::printf("leave salon_after_%ld_moves leave_ms=%.3f\n", moves, *leave);
    }
    for (const SceneFrame& scene : scenes) {
        std::optional<double> ours = median("render/" + scene.scene + "/ours");
        std::optional<double> pixman = median("render/" + scene.scene + "/pixman");
        if (!ours && !pixman) continue;
        std::printf("%s", scene.scene.c_str());
        if (ours) std::printf(" ours_ms=%.3f", *ours);
        if (pixman) std::printf(" pixman_ms=%.3f", *pixman);
        if (ours && pixman && *ours > 0) std::printf(" speedup=%.2f", *pixman / *ours);
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
