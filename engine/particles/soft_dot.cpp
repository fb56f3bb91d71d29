/*
 * Computes a white dot pixel by pixel in a CPU buffer, then hands the buffer to a new texture.
 */
#include "engine/particles/soft_dot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

Texture2D* makeSoftDotTexture(int diameter) {
    diameter = std::max(2, diameter);
    std::vector<uint8_t> pixels(static_cast<size_t>(diameter) * diameter * 4);
    float radius = diameter / 2.0f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measured from the pixel's centre, in radii. For diameter 2 each pixel has |dx| =
            // |dy| = 0.5, so falloff is about 0.293 and its square gives 22.
            float dx = (x + 0.5f - radius) / radius, dy = (y + 0.5f - radius) / radius;
            float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            auto a = static_cast<uint8_t>(std::lround(falloff * falloff * 255.0f));
            uint8_t* p = &pixels[(static_cast<size_t>(y) * diameter + x) * 4];
            p[0] = p[1] = p[2] = p[3] = a;  // premultiplied white
        }
    }
    return new Texture2D(diameter, diameter, std::move(pixels), "(soft dot)");
}

}  // namespace engine
