// desktop_frame_bench: the CPU the desktop host spends per frame on the
// title scene (which animates constantly), run through the host's own
// presentation path: the paced frame loop, the game's update, drawing the
// frame at the window's size and showing it. Needs a display (run it under
// Xvfb on a machine without one). Prints, last, one line:
// "desktop WxH frames=N cpu_ms=X update_ms=U draw_ms=D host_ms=H"
// (milliseconds of CPU per frame; host = showing plus the loop itself,
// everything that is neither the game's update nor the drawing).
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/director/startup.h"
#include "engine/host/application_run.h"
#include "engine/host/frame_driver.h"
#include "engine/host/host_services.h"
#include "hosts/desktop/frame_pacer.h"
#include "hosts/desktop/sdl_window.h"
#include "hosts/desktop/window_geometry.h"

namespace {

constexpr int kDesignWidth = 768, kDesignHeight = 1024;

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// CPU seconds of this thread spent in `work`, added to `total`.
template <typename Work>
void timed(double& total, Work work) {
    const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    total += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = GAME_ASSET_DIR;
    long frames = 600;
    double scale = 0;  // 0: the host's default, the largest size that fits
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--assets")
            assets = argv[i + 1];
        else if (arg == "--frames")
            frames = std::max(1L, std::atol(argv[i + 1]));
        else if (arg == "--scale")
            scale = std::atof(argv[i + 1]);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "desktop_frame_bench: no display (%s); try xvfb-run\n",
                     SDL_GetError());
        return 1;
    }

    engine::HostConfig config;
    config.assetDirs = {assets};
    if (!engine::startApplication(engine::makeHostServices(config), game_app_init)) return 1;
    // Splash, its play button, the title once its opening is over.
    engine::advanceSeconds(0.5);
    engine::tapAt({399, 409});
    engine::advanceSeconds(4.5);

    const ScreenArea usable = SdlWindow::usableBounds();
    WindowFit fit = fitWindow(kDesignWidth, kDesignHeight, usable.width, usable.height,
                              scale > 0 ? std::optional<double>(scale) : std::nullopt);
    SdlWindow window(kDesignWidth, kDesignHeight);
    std::string error;
    if (!window.open("desktop_frame_bench", fit.width, fit.height, error)) {
        std::fprintf(stderr, "desktop_frame_bench: no window (%s)\n", error.c_str());
        return 1;
    }

    // The host's loop, as in hosts/desktop/main.cpp, with the game's update
    // and the drawing timed on their own.
    double update = 0, draw = 0;
    long run = 0;
    const double start = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    FramePacer pacer(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
    while (run < frames) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        const long due = pacer.takeDueFrames(SDL_GetPerformanceCounter());
        if (due == 0) {
            SDL_Delay(pacer.millisecondsToNextFrame(SDL_GetPerformanceCounter()));
            continue;
        }
        timed(update, [&] { engine::stepFrames(due); });
        timed(draw, [&] { window.drawFrame(); });
        window.show();
        run += due;
    }
    const double total = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start;

    const double perFrame = 1000.0 / static_cast<double>(run);
    std::printf("desktop %dx%d frames=%ld cpu_ms=%.3f update_ms=%.3f draw_ms=%.3f host_ms=%.3f\n",
                fit.width, fit.height, run, total * perFrame, update * perFrame, draw * perFrame,
                (total - update - draw) * perFrame);
    engine::stopApplication();
    SDL_Quit();
    return 0;
}
