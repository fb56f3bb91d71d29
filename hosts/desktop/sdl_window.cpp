#include "hosts/desktop/sdl_window.h"

#include <SDL.h>

#include "engine/director/director.h"
#include "engine/render/software/software_renderer.h"
#include "hosts/desktop/scaled_renderer.h"

SdlWindow::SdlWindow(int designWidth, int designHeight)
    : designWidth_(designWidth), designHeight_(designHeight) {}

SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
}

ScreenArea SdlWindow::usableBounds() {
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) area = {0, 0, 0, 0};
    return {area.x, area.y, area.w, area.h};
}

bool SdlWindow::open(const std::string& title, int width, int height, std::string& error) {
    // The window's own pixel surface is what the frame is drawn into. SDL
    // would otherwise put it on a texture drawn by OpenGL, which on a
    // machine without a GPU (a virtual display, a remote desktop) costs
    // more than drawing the frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    if (!prepareSurface()) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void SdlWindow::setIcon(const std::vector<uint8_t>& rgba, int size) {
    if (!window_ || size <= 0 || rgba.size() != static_cast<size_t>(size) * size * 4) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

bool SdlWindow::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    fresh_ = true;
}

void SdlWindow::size(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::resize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::moveTo(int x, int y) {
    if (window_) SDL_SetWindowPosition(window_, x, y);
}

bool SdlWindow::frameExtents(FrameExtents& frame) const {
    frame = {};
    if (!window_) return false;
    // The window manager announces its frame shortly after the window is
    // shown; without one there is none (then this waits 0.1 s, once).
    for (int attempt = 0; attempt < 10; ++attempt) {
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
            top + left + bottom + right > 0) {
            frame = {left, right, top, bottom};
            return true;
        }
        SDL_Delay(10);
    }
    return false;
}

bool SdlWindow::prepareSurface() {
    // The same surface comes back until the window's size changes.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    if (surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_) {
        surface_ = surface;
        surfaceWidth_ = surface->w;
        surfaceHeight_ = surface->h;
        box_ = letterbox(designWidth_, designHeight_, surfaceWidth_, surfaceHeight_);
        if (!frame_ || frame_->width() != box_.width || frame_->height() != box_.height)
            frame_ = std::make_unique<engine::SoftwareRenderer>(std::max(1, box_.width),
                                                                std::max(1, box_.height));
        fresh_ = true;
    }
    return true;
}

void SdlWindow::drawFrame() {
    if (!window_ || !prepareSurface()) return;
    frame_->clear(engine::Color4B{0, 0, 0, 255});
    ScaledRenderer scaled(*frame_, static_cast<float>(frame_->width()) / designWidth_,
                          static_cast<float>(frame_->height()) / designHeight_);
    engine::Director::getInstance()->drawScene(scaled);
}

void SdlWindow::show() {
    if (!surface_ || !frame_ || box_.width <= 0 || box_.height <= 0) return;
    if (fresh_) SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
    // Bytes R, G, B, A in memory, as the software renderer stores them; the
    // frame is opaque, so premultiplied or not makes no difference.
    uint8_t* at = static_cast<uint8_t*>(surface_->pixels) + box_.y * surface_->pitch +
                  box_.x * surface_->format->BytesPerPixel;
    SDL_ConvertPixels(box_.width, box_.height, SDL_PIXELFORMAT_RGBA32, frame_->pixels(),
                      box_.width * 4, surface_->format->format, at, surface_->pitch);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    if (fresh_) {
        SDL_UpdateWindowSurface(window_);
        fresh_ = false;
    } else {
        SDL_Rect shown{box_.x, box_.y, box_.width, box_.height};
        SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
    }
}

engine::Vec2 SdlWindow::toDesign(int x, int y) const {
    int width = 0, height = 0;
    size(width, height);
    // Window points to surface pixels (more than one on a high-DPI display).
    const double perPointX = width > 0 ? static_cast<double>(surfaceWidth_) / width : 1;
    const double perPointY = height > 0 ? static_cast<double>(surfaceHeight_) / height : 1;
    double dx = 0, dy = 0;
    box_.toDesign(x * perPointX, y * perPointY, designHeight_, dx, dy);
    return {static_cast<float>(dx), static_cast<float>(dy)};
}
