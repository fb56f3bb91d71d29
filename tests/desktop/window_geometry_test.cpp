/*
 * Tests the arithmetic that sizes a window, places it on the screen and fits the frame into the
 * window's output. Three tables drive one function each: fitWindow, placeFramed and letterbox.
 * Sizes start from a frame of 768 by 1024, whose 3:4 shape must survive the scaling.
 */
#include "hosts/desktop/window_geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// An empty scale means that none was asked for, and a usable area of 0 by 0 that the screen's size
// is unknown. reduced is expected only when a requested scale had to shrink, not when a window
// without one is made smaller.
struct FitCase {
    const char* name;
    int usableWidth, usableHeight;
    std::optional<double> scale;
    int width, height;
    bool reduced;
};

class WindowFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, KeepsTheFrameShapeInsideTheUsableArea) {
    const FitCase& c = GetParam();
    WindowFit fit = fitWindow(768, 1024, c.usableWidth, c.usableHeight, c.scale);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    EXPECT_EQ(fit.reduced, c.reduced);
    // With an unknown screen there is no limit to hold the window to.
    if (c.usableWidth > 0) {
        EXPECT_LE(fit.width, c.usableWidth);
        EXPECT_LE(fit.height, c.usableHeight);
    }
}

// The tighter side sets the size. On 1024 by 900 a scale of 1.5 asks for 1152 by 1536; the height
// limits it to 900 / 1024, and 768 * 900 / 1024 = 675. Without a scale the window isn't enlarged:
// 2560 by 1400 has room for 1050 by 1400 but gives 768 by 1024.
const FitCase kCases[] = {
    {"NoScaleOnALargeScreenIsOneToOne", 2560, 1400, std::nullopt, 768, 1024, false},
    {"NoScaleFillsTheUsableHeight", 1280, 984, std::nullopt, 738, 984, false},
    {"NoScaleOnANarrowScreenFillsItsWidth", 600, 1000, std::nullopt, 600, 800, false},
    {"AScaleThatFitsIsKept", 1280, 1024, 0.75, 576, 768, false},
    {"AScaleThatDoesNotFitIsReduced", 1280, 1024, 2.0, 768, 1024, true},
    {"AReducedScaleFitsAShortScreen", 1024, 900, 1.5, 675, 900, true},
    {"AnUnknownScreenKeepsTheScale", 0, 0, 2.0, 1536, 2048, false},
    {"AnUnknownScreenWithoutScaleIsOneToOne", 0, 0, std::nullopt, 768, 1024, false},
};

INSTANTIATE_TEST_SUITE_P(Sizes, WindowFitTest, testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

struct PlaceCase {
    const char* name;
    ScreenArea area;
    FrameExtents frame;
    int width, height;
    int x, y;
};

class WindowPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlaceTest, PutsTheWindowWithItsFrameOnTheScreen) {
    const PlaceCase& c = GetParam();
    WindowPlace place = placeFramed(c.area, c.frame, c.width, c.height);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
    // The title bar's top-left corner is never off the area.
    EXPECT_GE(place.x - c.frame.left, c.area.x);
    EXPECT_GE(place.y - c.frame.top, c.area.y);
}

// x and y place the content, inside the frame. In the second case the framed width is 600 + 2 + 2
// = 604, which leaves (1000 - 604) / 2 = 198 at the left, and the frame's 2 make x 200. When the
// window is too tall, the space above counts as 0 instead of negative, so y is the title bar's 22.
const PlaceCase kPlaces[] = {
    {"AFullHeightWindowSitsBelowItsTitleBar", {0, 0, 1024, 900}, {1, 1, 22, 5}, 654, 873, 185, 22},
    {"AFramedWindowIsCentredWithItsFrame", {0, 0, 1000, 1000}, {2, 2, 30, 2}, 600, 800, 200, 114},
    {"AnUnframedWindowIsCentred", {0, 0, 1000, 1000}, {}, 600, 800, 200, 100},
    {"TheUsableAreaMayStartBelowAPanel", {0, 40, 1024, 860}, {1, 1, 22, 5}, 624, 833, 200, 62},
    {"ATooLargeWindowKeepsItsTitleBarOnScreen", {0, 0, 800, 600}, {1, 1, 22, 5}, 768, 1024, 16, 22},
};

INSTANTIATE_TEST_SUITE_P(Places, WindowPlaceTest, testing::ValuesIn(kPlaces),
                         [](const auto& instance) { return std::string(instance.param.name); });

struct BoxCase {
    const char* name;
    int outputWidth, outputHeight;
    int x, y, width, height;
};

class LetterboxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxTest, CentresTheLargestFrameAndMapsItsCornersBack) {
    const BoxCase& c = GetParam();
    Letterbox box = letterbox(768, 1024, c.outputWidth, c.outputHeight);
    EXPECT_EQ(box.x, c.x);
    EXPECT_EQ(box.y, c.y);
    EXPECT_EQ(box.width, c.width);
    EXPECT_EQ(box.height, c.height);
    // The frame's top-left pixel is the design's top-left corner, its
    // bottom-right edge the design's bottom-right corner.
    double dx = 0, dy = 0;
    // Output y grows downwards and design y upwards, so the top edge maps to 1024 and the bottom
    // edge to 0.
    box.toDesign(box.x, box.y, 1024, dx, dy);
    EXPECT_NEAR(dx, 0, 1e-9);
    EXPECT_NEAR(dy, 1024, 1e-9);
    box.toDesign(box.x + box.width, box.y + box.height, 1024, dx, dy);
    // The tolerance exceeds one output pixel in each case: in the narrowest frame, 576 wide, a
    // pixel covers 768 / 576 = 1.33 design units.
    EXPECT_NEAR(dx, 768, 1.5);
    EXPECT_NEAR(dy, 0, 1.5);
}

// The space left over is split evenly between the two bars: (1280 - 768) / 2 = 256 at each side,
// or (1000 - 800) / 2 = 100 above and below. Unlike fitWindow without a scale, the frame does grow
// beyond 768 by 1024 when the output has the pixels.
const BoxCase kBoxes[] = {
    {"TheFrameSize", 768, 1024, 0, 0, 768, 1024},
    {"ThreeQuarters", 576, 768, 0, 0, 576, 768},
    {"AWideScreenHasBarsLeftAndRight", 1280, 1024, 256, 0, 768, 1024},
    {"ATallWindowHasBarsAboveAndBelow", 600, 1000, 0, 100, 600, 800},
    {"AHighDpiWindowIsDrawnAtItsPixels", 1536, 2048, 0, 0, 1536, 2048},
};

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest, testing::ValuesIn(kBoxes),
                         [](const auto& instance) { return std::string(instance.param.name); });

// An output of 0 by 0 must give a box of no size; its position is left unchecked.
TEST(Letterbox, AnEmptyOutputHasNoFrame) {
    Letterbox box = letterbox(768, 1024, 0, 0);
    EXPECT_EQ(box.width, 0);
    EXPECT_EQ(box.height, 0);
}

}  // namespace
