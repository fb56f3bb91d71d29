#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Writes premultiplied RGBA8 pixels (row 0 at the top) as an 8-bit RGB PNG
// without alpha, rows upright. The colour is taken as it is in the buffer
// (that is, composited over black). Writes to a temporary file first and
// renames it, so a failed save never leaves a truncated picture behind.
// Returns false (and logs) on any failure.
bool writePngRgb(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace engine
