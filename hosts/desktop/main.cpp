// game-desktop: the game in a window. The mouse is the finger, Escape or
// Backspace the back key, losing and regaining the window's focus sends the
// application to the background and back. Frames run with the fixed step of
// the engine, paced by the real clock; the event log goes to the console.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/audio/sdl/sdl_audio.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/director/headless_driver.h"
#include "engine/director/headless_services.h"
#include "engine/director/startup.h"
#include "engine/java/console/console_java_bridge.h"
#include "engine/render/software/frame_picture.h"
#include "engine/render/software/software_renderer.h"
#include "engine/storage/file_utils.h"
#include "hosts/desktop/desktop_options.h"
#include "hosts/desktop/sdl_window.h"

namespace {

constexpr int kDesignWidth = 768;
constexpr int kDesignHeight = 1024;
constexpr int kBackKey = 6;
// After a stall (window dragged, machine busy) the game catches up by at most
// this many frames instead of racing through the backlog.
constexpr long kMostFramesPerPass = 4;

std::string defaultDataDir() {
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home ? std::filesystem::path(home) / ".local" / "share"
                                      : std::filesystem::temp_directory_path();
    return (base / "game-desktop").string();
}

// Input and window events of one pass, delivered to the engine at once (as a
// device delivers them between frames).
class InputPump {
public:
    bool quit = false;

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                    fingerDown_ = true;
                    engine::touchDown(design(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (fingerDown_) engine::touchMove(design(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                    fingerDown_ = false;
                    engine::touchUp(design(e.button.x, e.button.y));
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                     e.key.keysym.sym == SDLK_AC_BACK))
                    engine::pressKey(kBackKey);
                break;
            case SDL_WINDOWEVENT:
                // Only a window that had the focus goes to the background, so a
                // desktop that never gives focus leaves the game running.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    if (background_) engine::enterForeground();
                    background_ = false;
                    hadFocus_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && hadFocus_ &&
                           !background_) {
                    background_ = true;
                    engine::enterBackground();
                }
                break;
            default:
                break;
        }
    }

private:
    // Window pixels (top left, logical size) to design points (bottom left).
    static engine::Vec2 design(int x, int y) {
        return {static_cast<float>(x), static_cast<float>(kDesignHeight - y)};
    }

    bool fingerDown_ = false;
    bool hadFocus_ = false;
    bool background_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    options.assets = GAME_ASSET_DIR;
    if (!parseDesktopOptions(argc, argv, options)) {
        printDesktopUsage();
        return 2;
    }
    if (options.data.empty()) options.data = defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(options.data, ec);
    if (ec) {
        std::fprintf(stderr, "game-desktop: cannot create %s\n", options.data.c_str());
        return 2;
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "game-desktop: no display (%s)\n", SDL_GetError());
        return 3;
    }
    SdlWindow window;
    std::string error;
    if (!window.open("game-desktop", kDesignWidth, kDesignHeight, options.scale, error)) {
        std::fprintf(stderr, "game-desktop: cannot open a window (%s)\n", error.c_str());
        SDL_Quit();
        return 3;
    }

    engine::HeadlessConfig config;
    config.assetDirs = {options.assets};
    config.dataDir = options.data;
    config.languageCode = options.language;
    config.seed = options.seed;
    config.logStream = &std::cout;
    config.retainLogLines = false;
    std::unique_ptr<engine::Services> services = engine::makeHeadlessServices(config);
    services->audio = std::make_unique<engine::SdlAudio>(*services->files, *services->eventLog);
    auto java = std::make_unique<engine::ConsoleJavaBridge>(*services->eventLog, std::cout,
                                                            services->files->getWritablePath());
    InputPump input;
    java->setCloseRequest([&input] { input.quit = true; });
    services->java = std::move(java);
    engine::Director::getInstance()->setServices(std::move(services));

    int status = 0;
    game_app_init(nullptr);
    if (!engine::launchApplication()) {
        std::fprintf(stderr, "game-desktop: the game did not launch\n");
        status = 4;
    } else {
        engine::SoftwareRenderer frame(kDesignWidth, kDesignHeight);
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        const Uint64 start = SDL_GetPerformanceCounter();
        long framesRun = 0;
        while (!input.quit) {
            SDL_Event e;
            while (!input.quit && SDL_PollEvent(&e)) input.handle(e);
            if (input.quit) break;
            const auto due =
                static_cast<long>((SDL_GetPerformanceCounter() - start) * 60 / ticksPerSecond);
            if (due - framesRun > kMostFramesPerPass) framesRun = due - kMostFramesPerPass;
            if (due <= framesRun) {
                SDL_Delay(1);
                continue;
            }
            for (; framesRun < due && !input.quit; ++framesRun) engine::stepFrames(1);
            engine::drawFrame(frame);
            window.present(frame);
        }
    }

    engine::Director::destroyInstance();
    delete engine::Application::getInstance();
    SDL_Quit();
    return status;
}
