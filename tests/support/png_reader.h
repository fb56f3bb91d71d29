#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The one PNG reader of the tests: the header only, the pixels as stored
// (what a writer put there), or the pixels as 8-bit RGBA.
struct PngPicture {
    int width = 0;
    int height = 0;
    // From the header: an alpha channel or a transparency chunk.
    bool hasAlpha = false;
    // Channels per pixel in `bytes` (0 when only the header was read).
    int channels = 0;
    std::vector<uint8_t> bytes;  // rows from the top, no padding
    // The last channel of a pixel (RGBA pictures).
    int alpha(int x, int y) const {
        return bytes[(static_cast<size_t>(y) * width + x) * channels + channels - 1];
    }
};

enum class PngPixels { None, AsStored, Rgba };

// Nullopt when the file is missing, not a PNG or broken.
std::optional<PngPicture> readPngFile(const std::string& path, PngPixels pixels);
