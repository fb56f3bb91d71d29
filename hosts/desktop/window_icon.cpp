/*
 * Cuts a square from the top of the picture, centred across its width, and shrinks it with a box
 * average. The texel bytes are summed as premultiplied colour and divided by the summed alpha at
 * the end.
 */
#include "hosts/desktop/window_icon.h"

#include <algorithm>

#include "engine/render/texture.h"

std::vector<uint8_t> windowIconPixels(const engine::Texture2D& picture, int size) {
    const int width = picture.getPixelsWide(), height = picture.getPixelsHigh();
    const int side = std::min(width, height);
    const std::vector<uint8_t>& pixels = picture.pixels();
    // Also guards the indexing below: a pixel buffer shorter than width x height x 4 gives an
    // empty icon.
    if (side <= 0 || size <= 0 || pixels.size() < static_cast<size_t>(width) * height * 4)
        return {};
    const int left = (width - side) / 2;
    std::vector<uint8_t> icon(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The square's texels that fall into this icon pixel (at least one).
            const int x0 = x * side / size, x1 = std::max(x0 + 1, (x + 1) * side / size);
            // With side 100 and size 48, pixel 1 covers texels 2 and 3. When the square is smaller
            // than the icon, texels repeat.
            const int y0 = y * side / size, y1 = std::max(y0 + 1, (y + 1) * side / size);
            unsigned long sum[4] = {0, 0, 0, 0};
            for (int ty = y0; ty < y1; ++ty)
                for (int tx = x0; tx < x1; ++tx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += pixels[(static_cast<size_t>(ty) * width + left + tx) * 4 + c];
            uint8_t* out = &icon[(static_cast<size_t>(y) * size + x) * 4];
            const unsigned long count = static_cast<unsigned long>(x1 - x0) * (y1 - y0);
            // One texel of red 100, alpha 200 beside a clear one gives alpha 100 and red 25600 /
            // 200 = 128.
            const unsigned long alpha = sum[3];
            out[3] = static_cast<uint8_t>((alpha + count / 2) / count);
            // Averaged premultiplied colour divided by the averaged alpha.
            for (int c = 0; c < 3; ++c)
                out[c] =
                    alpha
                        ? static_cast<uint8_t>(std::min(255ul, (sum[c] * 255 + alpha / 2) / alpha))
                        : 0;
        }
    }
    return icon;
}
