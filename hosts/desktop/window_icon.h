#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Texture2D;
}

// The window's icon from a picture: its top square (the head of a standing
// character), reduced to `size` x `size` by averaging, as straight
// (not premultiplied) RGBA bytes. Empty for an empty picture.
std::vector<uint8_t> windowIconPixels(const engine::Texture2D& picture, int size);
