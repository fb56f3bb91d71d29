/*
 * Turns packed 32-bit texels into textures, and compares or prints such pixels channel by channel,
 * red in the lowest byte.
 */
#include "support/render_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace render_test {

engine::Texture2D* makeTexture(int width, int height, const std::vector<uint32_t>& texels) {
    std::vector<uint8_t> bytes(texels.size() * 4);
    // Copies the texels in the machine's byte order: on a little-endian one the bytes run red,
    // green, blue, alpha.
    std::memcpy(bytes.data(), texels.data(), bytes.size());
    return new engine::Texture2D(width, height, std::move(bytes), "test texture");
}

// Comparing each channel apart keeps a difference from carrying into its neighbour: with tolerance
// 2, red 16 matches 18 but not 19.
bool near(uint32_t actual, uint32_t expected, int tolerance) {
    for (int ch = 0; ch < 4; ++ch) {
        int a = (actual >> (ch * 8)) & 0xff, e = (expected >> (ch * 8)) & 0xff;
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

std::string describe(uint32_t p) {
    std::ostringstream out;
    out << "rgba(" << (p & 0xff) << ", " << ((p >> 8) & 0xff) << ", " << ((p >> 16) & 0xff) << ", "
        << (p >> 24) << ")";
    return out.str();
}

}  // namespace render_test
