#include "bench/pixman_compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace {

pixman_op_t operatorFor(engine::BlendFunc blend) {
    using F = engine::BlendFactor;
    if (blend == engine::BlendFunc{F::Zero, F::OneMinusSrcAlpha}) return PIXMAN_OP_OUT_REVERSE;
    if (blend.dst == F::One) return PIXMAN_OP_ADD;
    return PIXMAN_OP_OVER;
}

pixman_transform_t fixedTransform(const engine::AffineTransform& m) {
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(m.a);
    t.matrix[0][1] = pixman_double_to_fixed(m.c);
    t.matrix[0][2] = pixman_double_to_fixed(m.tx);
    t.matrix[1][0] = pixman_double_to_fixed(m.b);
    t.matrix[1][1] = pixman_double_to_fixed(m.d);
    t.matrix[1][2] = pixman_double_to_fixed(m.ty);
    return t;
}

uint16_t wide(unsigned byte) {
    return static_cast<uint16_t>(byte * 257);
}

}  // namespace

PixmanCompositor::PixmanCompositor(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {
    target_ = pixman_image_create_bits(PIXMAN_a8b8g8r8, width, height, pixels_.data(), width * 4);
}

PixmanCompositor::~PixmanCompositor() {
    for (auto& [texture, image] : images_) pixman_image_unref(image);
    pixman_image_unref(target_);
}

void PixmanCompositor::clear(engine::Color4B c) {
    uint32_t p = c.r | (c.g << 8) | (c.b << 16) | (static_cast<uint32_t>(c.a) << 24);
    std::fill(pixels_.begin(), pixels_.end(), p);
}

pixman_image_t* PixmanCompositor::imageFor(const engine::Texture2D& texture) {
    auto it = images_.find(&texture);
    if (it != images_.end()) return it->second;
    auto* bits = reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(texture.pixels().data()));
    pixman_image_t* image =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, texture.getPixelsWide(), texture.getPixelsHigh(),
                                 bits, texture.getPixelsWide() * 4);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    images_[&texture] = image;
    return image;
}

void PixmanCompositor::composite(pixman_image_t* source, pixman_image_t* mask,
                                 engine::Size quadSize, const engine::AffineTransform& toPixel,
                                 engine::BlendFunc blend) {
    engine::Rect box = toPixel.applyToRect(engine::Rect(0, 0, quadSize.width, quadSize.height));
    int x0 = std::max(0, static_cast<int>(std::floor(box.getMinX())));
    int y0 = std::max(0, static_cast<int>(std::floor(box.getMinY())));
    int x1 = std::min(width_, static_cast<int>(std::ceil(box.getMaxX())));
    int y1 = std::min(height_, static_cast<int>(std::ceil(box.getMaxY())));
    if (x0 >= x1 || y0 >= y1) return;
    // Source coordinates are those of the destination: the transform does the rest.
    pixman_image_composite32(operatorFor(blend), source, mask, target_, x0, y0, 0, 0, x0, y0,
                             x1 - x0, y1 - y0);
}

void PixmanCompositor::drawTexturedQuad(const engine::Texture2D& texture,
                                        const engine::Rect& textureRect, engine::Size quadSize,
                                        const engine::AffineTransform& world, engine::Color3B tint,
                                        uint8_t opacity, engine::BlendFunc blend, bool flipX,
                                        bool flipY) {
    if (texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0 || quadSize.width <= 0 ||
        quadSize.height <= 0)
        return;
    engine::AffineTransform toPixel =
        engine::AffineTransform{1, 0, 0, -1, 0, static_cast<float>(height_)} * world;
    // Node space to texel space, then pixel space to node space.
    float su = textureRect.size.width / quadSize.width * (flipX ? -1.0f : 1.0f);
    float tv = textureRect.size.height / quadSize.height * (flipY ? 1.0f : -1.0f);
    engine::AffineTransform nodeToTexel{su,
                                        0,
                                        0,
                                        tv,
                                        flipX ? textureRect.getMaxX() : textureRect.getMinX(),
                                        flipY ? textureRect.getMinY() : textureRect.getMaxY()};
    engine::AffineTransform pixelToTexel = nodeToTexel * toPixel.inverse();
    pixman_image_t* image = imageFor(texture);
    pixman_transform_t t = fixedTransform(pixelToTexel);
    pixman_image_set_transform(image, &t);

    pixman_image_t* mask = nullptr;
    if (opacity != 255 || !(tint == engine::Color3B::white())) {
        pixman_color_t c{wide(tint.r * opacity / 255), wide(tint.g * opacity / 255),
                         wide(tint.b * opacity / 255), wide(opacity)};
        mask = pixman_image_create_solid_fill(&c);
        if (!(tint == engine::Color3B::white())) pixman_image_set_component_alpha(mask, 1);
    }
    composite(image, mask, quadSize, toPixel, blend);
    if (mask) pixman_image_unref(mask);
}

void PixmanCompositor::drawSolidQuad(engine::Size quadSize, const engine::AffineTransform& world,
                                     engine::Color4B color, engine::BlendFunc blend) {
    if (quadSize.width <= 0 || quadSize.height <= 0) return;
    engine::AffineTransform toPixel =
        engine::AffineTransform{1, 0, 0, -1, 0, static_cast<float>(height_)} * world;
    uint32_t texel =
        color.r | (color.g << 8) | (color.b << 16) | (static_cast<uint32_t>(color.a) << 24);
    pixman_image_t* one = pixman_image_create_bits(PIXMAN_a8b8g8r8, 1, 1, &texel, 4);
    engine::AffineTransform pixelToUnit =
        engine::AffineTransform::scaling(1 / quadSize.width, -1 / quadSize.height) *
        toPixel.inverse();
    pixelToUnit = engine::AffineTransform::translation(0, 1) * pixelToUnit;
    pixman_transform_t t = fixedTransform(pixelToUnit);
    pixman_image_set_transform(one, &t);
    composite(one, nullptr, quadSize, toPixel, blend);
    pixman_image_unref(one);
}
