#pragma once

#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class SoftwareRenderer;
}

// The desktop window: shows frames of the design size scaled to fit,
// letterboxed, and reports the mouse in design points.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (with the reason in `error`) when no window can be opened.
    bool open(const std::string& title, int designWidth, int designHeight, float scale,
              std::string& error);
    // Shows a frame of the design size.
    void present(const engine::SoftwareRenderer& frame);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
};
