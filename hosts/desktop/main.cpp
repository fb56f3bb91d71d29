// game-desktop: the game in a window. The mouse is the finger, Escape or
// Backspace the back key, F11 or Alt+Enter toggles full screen, losing and
// regaining the window's focus sends the application to the background and
// back. Frames run with the fixed step of the engine, paced by the real
// clock; the event log goes to the console, runs of one line collapsed.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/audio/sdl/sdl_audio.h"
#include "engine/director/startup.h"
#include "engine/host/application_run.h"
#include "engine/host/asset_folder.h"
#include "engine/host/frame_driver.h"
#include "engine/host/host_services.h"
#include "engine/java/console/console_java_bridge.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "hosts/desktop/collapsing_console.h"
#include "hosts/desktop/desktop_options.h"
#include "hosts/desktop/frame_pacer.h"
#include "hosts/desktop/pointer_input.h"
#include "hosts/desktop/sdl_window.h"
#include "hosts/desktop/window_geometry.h"
#include "hosts/desktop/window_icon.h"
#include "hosts/first_pictures.h"

namespace {

constexpr int kDesignWidth = 768;
constexpr int kDesignHeight = 1024;
constexpr int kBackKey = 6;
constexpr const char* kWindowTitle = "Beauty Salon";
// The icon: the top square (her head) of the title scene's character.
constexpr const char* kIconPicture = "MS_Char_1.png";
constexpr int kIconSize = 64;

// Exit codes, as the headless host's where they mean the same.
constexpr int kExitUsage = 2;
constexpr int kExitLaunchFailed = 3;
constexpr int kExitConsoleWriteFailed = 4;
constexpr int kExitNoWindow = 5;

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
    explicit InputPump(SdlWindow& window) : window_(window) {}

    bool quit = false;

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer_.buttonDown(design(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                pointer_.motion(design(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointer_.buttonUp(design(e.button.x, e.button.y));
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11 ||
                    ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                     (e.key.keysym.mod & KMOD_ALT)))
                    window_.toggleFullscreen();
                else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                         e.key.keysym.sym == SDLK_AC_BACK)
                    engine::pressKey(kBackKey);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    window_.invalidate();
                // The button as the pointer has it now: SDL's own state still
                // counts one released while the window was minimised.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    pointer_.focusGained(
                        (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer_.focusLost();
                break;
            default:
                break;
        }
    }

private:
    engine::Vec2 design(int x, int y) const { return window_.toDesign(x, y); }

    SdlWindow& window_;
    PointerInput pointer_;
};

// Without a display SDL falls back on video drivers whose windows nobody
// sees; those count as no display unless asked for by SDL_VIDEODRIVER.
bool showsWindows(const char* driver) {
    const std::string name = driver ? driver : "";
    if (std::getenv("SDL_VIDEODRIVER")) return true;
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

// Opens the window at the size the options ask for, fitted to the display's
// usable area less the window manager's frame (known once the window is
// shown), and centred there with its frame, so the title bar is on the
// screen; one console line when a requested scale had to be reduced.
bool openWindow(SdlWindow& window, const DesktopOptions& options, std::string& error) {
    const ScreenArea usable = SdlWindow::usableBounds();
    int usableWidth = usable.width, usableHeight = usable.height;
    WindowFit fit =
        fitWindow(kDesignWidth, kDesignHeight, usableWidth, usableHeight, options.scale);
    if (!window.open(kWindowTitle, fit.width, fit.height, error)) return false;
    FrameExtents frame;
    if (usableWidth > 0 && window.frameExtents(frame)) {
        usableWidth -= frame.left + frame.right;
        usableHeight -= frame.top + frame.bottom;
        WindowFit framed =
            fitWindow(kDesignWidth, kDesignHeight, usableWidth, usableHeight, options.scale);
        if (framed.width != fit.width || framed.height != fit.height)
            window.resize(framed.width, framed.height);
        fit = framed;
        const WindowPlace place = placeFramed(usable, frame, fit.width, fit.height);
        window.moveTo(place.x, place.y);
    }
    if (fit.reduced)
        std::fprintf(stderr,
                     "game-desktop: --scale %g does not fit the screen (%d x %d usable); "
                     "reduced to %.3g (%d x %d)\n",
                     *options.scale, usableWidth, usableHeight, fit.scale, fit.width, fit.height);
    return true;
}

void setWindowIcon(SdlWindow& window, const std::string& assets) {
    const std::string path = (std::filesystem::path(assets) / kIconPicture).string();
    engine::Texture2D* picture = engine::decodePng(path, kIconPicture);
    if (!picture) {
        std::fprintf(stderr, "game-desktop: no window icon (cannot read %s)\n", path.c_str());
        return;
    }
    window.setIcon(windowIconPixels(*picture, kIconSize), kIconSize);
    picture->release();
}

}  // namespace

int main(int argc, char** argv) {
    // A console on a closed pipe makes writes fail (reported at exit) instead
    // of ending the game without a word.
    std::signal(SIGPIPE, SIG_IGN);
    DesktopOptions options;
    options.assets = GAME_ASSET_DIR;
    switch (parseDesktopOptions(argc, argv, options)) {
        case DesktopCommand::Help:
            printDesktopUsage(std::cout);
            return 0;
        case DesktopCommand::Bad:
            return kExitUsage;
        case DesktopCommand::Run:
            break;
    }
    const std::string assetProblem =
        engine::assetFolderProblem(options.assets, kFirstScenePictures);
    if (!assetProblem.empty()) {
        std::fprintf(stderr, "game-desktop: %s\n", assetProblem.c_str());
        return kExitUsage;
    }
    if (options.data.empty()) options.data = defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(options.data, ec);
    if (ec) {
        std::fprintf(stderr, "game-desktop: cannot create %s\n", options.data.c_str());
        return kExitUsage;
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "game-desktop: no display (%s)\n", SDL_GetError());
        return kExitNoWindow;
    }
    if (!showsWindows(SDL_GetCurrentVideoDriver())) {
        std::fprintf(
            stderr,
            "game-desktop: no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)\n");
        SDL_Quit();
        return kExitNoWindow;
    }
    SdlWindow window(kDesignWidth, kDesignHeight);
    std::string error;
    if (!openWindow(window, options, error)) {
        std::fprintf(stderr, "game-desktop: cannot open a window (%s)\n", error.c_str());
        SDL_Quit();
        return kExitNoWindow;
    }
    setWindowIcon(window, options.assets);

    CollapsingConsole console(std::cout);
    engine::HostConfig config;
    config.assetDirs = {options.assets};
    config.dataDir = options.data;
    config.languageCode = options.language;
    config.seed = options.seed;
    config.logStream = &console;
    config.retainLogLines = false;
    std::unique_ptr<engine::Services> services = engine::makeHostServices(config);
    services->audio = std::make_unique<engine::SdlAudio>(*services->files, *services->eventLog);
    auto java = std::make_unique<engine::ConsoleJavaBridge>(*services->eventLog, console,
                                                            services->files->getWritablePath());
    InputPump input(window);
    java->setCloseRequest([&input] { input.quit = true; });
    services->java = std::move(java);

    int status = 0;
    if (!engine::startApplication(std::move(services), game_app_init)) {
        std::fprintf(stderr, "game-desktop: the game did not launch\n");
        status = kExitLaunchFailed;
    } else {
        FramePacer pacer(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
        while (!input.quit) {
            SDL_Event e;
            while (!input.quit && SDL_PollEvent(&e)) input.handle(e);
            if (input.quit) break;
            const long due = pacer.takeDueFrames(SDL_GetPerformanceCounter());
            if (due == 0) {
                SDL_Delay(pacer.millisecondsToNextFrame(SDL_GetPerformanceCounter()));
                continue;
            }
            for (long i = 0; i < due && !input.quit; ++i) engine::stepFrames(1);
            window.present();
        }
    }

    engine::stopApplication();
    console.finish();
    if (!std::cout) {
        std::fprintf(stderr,
                     "game-desktop: cannot write to stdout; the console log is incomplete\n");
        if (status == 0) status = kExitConsoleWriteFailed;
    }
    SDL_Quit();
    return status;
}
