#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "hosts/desktop/window_geometry.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {
class SoftwareRenderer;
}

// The desktop window. Each frame is drawn by the software renderer straight
// into the window's pixel surface at the size it is shown at (the drawable
// size, so a high-DPI window is sharp), letterboxed with black bars, and the
// mouse is reported in design points. Nothing is resampled or uploaded
// through a second renderer: the frame is drawn once, converted to the
// surface's pixel format in the same pass as the copy, and shown.
class SdlWindow {
public:
    SdlWindow(int designWidth, int designHeight);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The usable area of the main display (without task bars): where it
    // starts and its size, in points; all 0 when unknown.
    static ScreenArea usableBounds();

    // False (with the reason in `error`) when no window can be opened.
    bool open(const std::string& title, int width, int height, std::string& error);
    // Straight RGBA pixels, `size` x `size`.
    void setIcon(const std::vector<uint8_t>& rgba, int size);
    void toggleFullscreen();
    bool isFullscreen() const;
    // The bars are drawn again with the next frame (after an expose).
    void invalidate() { fresh_ = true; }

    // Draws the director's current frame at the shown size; then shows it.
    void drawFrame();
    void show();
    void present() {
        drawFrame();
        show();
    }

    // A mouse position (window points, origin top left) in design points.
    engine::Vec2 toDesign(int x, int y) const;
    // The window's size in points.
    void size(int& width, int& height) const;
    // Sets the client size.
    void resize(int width, int height);
    // Moves the client area's top-left corner to (x, y), screen points.
    void moveTo(int x, int y);
    // The window manager's frame around the window (title bar, borders), in
    // points; false when there is none or it is not known.
    bool frameExtents(FrameExtents& frame) const;

private:
    // The window's surface and where the frame sits in it, renewed when the
    // window's size changes; false when there is no surface to draw on.
    bool prepareSurface();

    int designWidth_, designHeight_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    Letterbox box_;
    std::unique_ptr<engine::SoftwareRenderer> frame_;
    bool fresh_ = true;
};
