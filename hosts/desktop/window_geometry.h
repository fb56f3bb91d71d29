#pragma once

#include <optional>

// The window's size in points for a frame of the design size: the requested
// scale of the design size, or with none the largest size of the frame's
// shape that fits the display's usable area, at most one point per design
// point. A requested scale that does not fit is reduced to the largest
// that does (`reduced`).
struct WindowFit {
    int width = 0;
    int height = 0;
    double scale = 1;
    bool reduced = false;
};

WindowFit fitWindow(int designWidth, int designHeight, int usableWidth, int usableHeight,
                    std::optional<double> requestedScale);

// A rectangle of the screen, in points, origin top left.
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The window manager's frame around a window (borders and title bar), in
// points.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Where the client area of a `width` x `height` window goes (its top-left
// corner) so that the window with its frame is centred in `area`. A framed
// window larger than the area has its frame's top-left corner at the area's,
// so the title bar stays on the screen.
struct WindowPlace {
    int x = 0, y = 0;
};

WindowPlace placeFramed(const ScreenArea& area, const FrameExtents& frame, int width, int height);

// Where a frame of the design size sits in an output of `outputWidth` x
// `outputHeight` pixels: the largest rectangle of the frame's shape,
// centred (black bars fill the rest), and the mapping of its pixels back to
// design points.
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;
    double scale = 1;  // output pixels per design point

    // A point of the output (pixels, origin top left) in design points
    // (origin bottom left); points on the bars map outside the design area.
    void toDesign(double px, double py, int designHeight, double& dx, double& dy) const {
        dx = (px - x) / scale;
        dy = designHeight - (py - y) / scale;
    }
};

Letterbox letterbox(int designWidth, int designHeight, int outputWidth, int outputHeight);
