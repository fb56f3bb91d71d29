#include "hosts/desktop/sdl_window.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/software/software_renderer.h"

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const std::string& title, int designWidth, int designHeight, float scale,
                     std::string& error) {
    width_ = designWidth;
    height_ = designHeight;
    int w = static_cast<int>(std::lround(designWidth * scale));
    int h = static_cast<int>(std::lround(designHeight * scale));
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    // Mouse events then arrive in design pixels (origin top left), whatever
    // the window's size.
    SDL_RenderSetLogicalSize(renderer_, designWidth, designHeight);
    // Bytes R, G, B, A in memory, as the software renderer stores them.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                 designWidth, designHeight);
    if (!texture_) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlWindow::present(const engine::SoftwareRenderer& frame) {
    if (frame.width() != width_ || frame.height() != height_) return;
    SDL_UpdateTexture(texture_, nullptr, frame.pixels(), width_ * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}
