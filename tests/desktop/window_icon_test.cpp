#include "hosts/desktop/window_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace {

// A premultiplied picture filled row by row from a function of (x, y).
template <typename Fill>
engine::Texture2D picture(int width, int height, Fill fill) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<uint8_t, 4> p = fill(x, y);
            std::copy(p.begin(), p.end(), &pixels[(static_cast<size_t>(y) * width + x) * 4]);
        }
    return engine::Texture2D(width, height, std::move(pixels), "picture.png");
}

std::array<uint8_t, 4> iconPixel(const std::vector<uint8_t>& icon, int size, int x, int y) {
    const uint8_t* p = &icon[(static_cast<size_t>(y) * size + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(WindowIcon, ShowsTheTopSquareOfATallPicture) {
    // Red above the middle, blue below: the icon shows only the red top.
    engine::Texture2D tall = picture(40, 80, [](int, int y) {
        return y < 40 ? std::array<uint8_t, 4>{255, 0, 0, 255}
                      : std::array<uint8_t, 4>{0, 0, 255, 255};
    });
    std::vector<uint8_t> icon = windowIconPixels(tall, 8);
    ASSERT_EQ(icon.size(), 8u * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(iconPixel(icon, 8, x, y), (std::array<uint8_t, 4>{255, 0, 0, 255}));
}

TEST(WindowIcon, AveragesAndUndoesThePremultipliedAlpha) {
    // Left half transparent, right half half-covered orange (premultiplied).
    engine::Texture2D half = picture(4, 4, [](int x, int) {
        return x < 2 ? std::array<uint8_t, 4>{0, 0, 0, 0} : std::array<uint8_t, 4>{128, 64, 0, 128};
    });
    std::vector<uint8_t> icon = windowIconPixels(half, 2);
    EXPECT_EQ(iconPixel(icon, 2, 0, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(iconPixel(icon, 2, 1, 1), (std::array<uint8_t, 4>{255, 128, 0, 128}));
    // One icon pixel over a transparent and a covered column: half the alpha,
    // the covered colour.
    std::vector<uint8_t> one = windowIconPixels(half, 1);
    EXPECT_EQ(iconPixel(one, 1, 0, 0), (std::array<uint8_t, 4>{255, 128, 0, 64}));
}

TEST(WindowIcon, AnEmptyPictureGivesNoIcon) {
    engine::Texture2D empty(0, 0, {}, "empty.png");
    EXPECT_TRUE(windowIconPixels(empty, 32).empty());
}

}  // namespace
