#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {
class Texture2D;
}

typedef union pixman_image pixman_image_t;

// A reference compositor built on pixman, drawing the same quads as the
// software renderer into the same kind of target (premultiplied RGBA8, row 0
// at the top, world y up). It exists to measure the software renderer
// against: blends pixman has no operator for are approximated.
class PixmanCompositor : public engine::Renderer {
public:
    PixmanCompositor(int width, int height);
    ~PixmanCompositor() override;
    PixmanCompositor(const PixmanCompositor&) = delete;
    PixmanCompositor& operator=(const PixmanCompositor&) = delete;

    void clear(engine::Color4B premultiplied);
    const uint8_t* pixels() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

    void drawTexturedQuad(const engine::Texture2D& texture, const engine::Rect& textureRect,
                          engine::Size quadSize, const engine::AffineTransform& world,
                          engine::Color3B tint, uint8_t opacity, engine::BlendFunc blend,
                          bool flipX = false, bool flipY = false) override;
    void drawSolidQuad(engine::Size quadSize, const engine::AffineTransform& world,
                       engine::Color4B color, engine::BlendFunc blend) override;

private:
    pixman_image_t* imageFor(const engine::Texture2D& texture);
    // Composites `source` (already given its transform) over the quad's box.
    void composite(pixman_image_t* source, pixman_image_t* mask, engine::Size quadSize,
                   const engine::AffineTransform& toPixel, engine::BlendFunc blend);
    // The same with `tint` (a solid component-alpha colour) applied to the
    // source before it is blended.
    void compositeTinted(pixman_image_t* source, pixman_image_t* tint, engine::Size quadSize,
                         const engine::AffineTransform& toPixel, engine::BlendFunc blend);

    int width_, height_;
    std::vector<uint32_t> pixels_;
    pixman_image_t* target_ = nullptr;
    std::unordered_map<const engine::Texture2D*, pixman_image_t*> images_;
};
