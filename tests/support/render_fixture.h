#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace render_test {

// Packs a premultiplied colour as the renderer stores it.
constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// A texture of the given premultiplied texels, row 0 at the top. The caller
// releases it.
engine::Texture2D* makeTexture(int width, int height, const std::vector<uint32_t>& texels);

// Channels differ by at most `tolerance`.
bool near(uint32_t actual, uint32_t expected, int tolerance = 2);
std::string describe(uint32_t pixel);

}  // namespace render_test
