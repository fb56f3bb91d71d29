/*
 * Works out sizes and positions for the desktop window with plain arithmetic, sharing no state and
 * calling no window library. The two scaling functions take the smaller of the width and height
 * ratios, so the frame keeps its shape and fits both ways. The placing function splits the
 * leftover space in half.
 */
#include "hosts/desktop/window_geometry.h"

#include <algorithm>
#include <cmath>

WindowFit fitWindow(int designWidth, int designHeight, int usableWidth, int usableHeight,
                    std::optional<double> requestedScale) {
    WindowFit fit;
    // Without a usable area (unknown display) the request or 1:1 stands.
    double largest = requestedScale.value_or(1.0);
    if (usableWidth > 0 && usableHeight > 0 && designWidth > 0 && designHeight > 0)
        largest = std::min(static_cast<double>(usableWidth) / designWidth,
                           static_cast<double>(usableHeight) / designHeight);
    if (requestedScale) {
        fit.reduced = *requestedScale > largest;
        fit.scale = std::min(*requestedScale, largest);
    } else {
        fit.scale = std::min(1.0, largest);
    }
    // Rounded down, so the window never exceeds the usable area.
    fit.width = std::max(1, static_cast<int>(std::floor(designWidth * fit.scale + 1e-9)));
    fit.height = std::max(1, static_cast<int>(std::floor(designHeight * fit.scale + 1e-9)));
    return fit;
}

WindowPlace placeFramed(const ScreenArea& area, const FrameExtents& frame, int width, int height) {
    const int framedWidth = width + frame.left + frame.right;
    const int framedHeight = height + frame.top + frame.bottom;
    // With an area 1000 wide at x 0, a 600 wide window and borders of 5, the framed width is 610,
    // so x is 0 + 5 + 195 = 200.
    return {area.x + frame.left + std::max(0, (area.width - framedWidth) / 2),
            area.y + frame.top + std::max(0, (area.height - framedHeight) / 2)};
}

Letterbox letterbox(int designWidth, int designHeight, int outputWidth, int outputHeight) {
    Letterbox box;
    if (designWidth <= 0 || designHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    // A 320 x 480 design in a 1920 x 1080 output has ratios 6 and 2.25, giving a 720 x 1080 box at
    // x 600.
    box.scale = std::min(static_cast<double>(outputWidth) / designWidth,
                         static_cast<double>(outputHeight) / designHeight);
    // The side that decides the scale fills the output exactly.
    box.width = std::min(outputWidth, static_cast<int>(std::lround(designWidth * box.scale)));
    box.height = std::min(outputHeight, static_cast<int>(std::lround(designHeight * box.scale)));
    box.x = (outputWidth - box.width) / 2;
    box.y = (outputHeight - box.height) / 2;
    return box;
}
