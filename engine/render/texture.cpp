#include "engine/render/texture.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> premultipliedRgba,
                     std::string name)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(std::move(premultipliedRgba)),
      name_(std::move(name)) {
    const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    if (pixels_.size() != expected) {
        // Never read past the pixels: pad with transparency or cut the rest.
        engineLog("texture " + name_ + ": pixel data does not match its size; adjusted");
        pixels_.resize(expected, 0);
    }
}

}  // namespace engine
