#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

// A picture in memory: premultiplied RGBA8, row 0 at the top.
class Texture2D : public Ref {
public:
    Texture2D(int width, int height, std::vector<uint8_t> premultipliedRgba, std::string name);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    const std::string& getName() const { return name_; }
    // True for the stand-in drawn when a picture could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    // Bumped whenever the pixels change (render textures), so renderers can
    // refresh anything derived from them.
    unsigned version() const { return version_; }
    void touch() { ++version_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    std::string name_;
    bool placeholder_ = false;
    unsigned version_ = 0;
};

}  // namespace engine
