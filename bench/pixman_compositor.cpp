/*
 * Draws quads through pixman into a pixel buffer the object owns. Each draw call builds the map
 * from node space to target pixels, inverts it to find the texel behind a pixel, and hands the
 * result to composite() or compositeTinted(), which clip the quad's box and blend. Textures are
 * wrapped once and kept in a cache by address, without copying their texels, so a texture must
 * outlive its use here and keep its pixel storage in place.
 */
#include "bench/pixman_compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/texture.h"

namespace {

// The erasing pair is matched exactly and keeps target * (1 - source alpha). After that a
// destination factor of One means adding, whatever the source factor; the rest becomes OVER, which
// takes the source colour as premultiplied.
pixman_op_t operatorFor(engine::BlendFunc blend) {
    using F = engine::BlendFactor;
    if (blend == engine::BlendFunc{F::Zero, F::OneMinusSrcAlpha}) return PIXMAN_OP_OUT_REVERSE;
    if (blend.dst == F::One) return PIXMAN_OP_ADD;
    return PIXMAN_OP_OVER;
}

// pixman's transforms are 16.16 fixed point. A quad shrunk to almost nothing
// has a pixel-to-texel transform beyond that range; it is left out, as the
// software renderer leaves out a quad its fixed point cannot step.
std::optional<pixman_transform_t> fixedTransform(const engine::AffineTransform& m) {
    constexpr double kLargestFixed = 32767.0;
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        // The test is negated so that NaN, which fails every comparison, is rejected along with
        // infinities and large values.
        if (!(std::fabs(v) < kLargestFixed)) return std::nullopt;
    }
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    // pixman's matrix is stored by rows, with x' = a*x + c*y + tx in the first, so c and not b
    // stands beside a. The bottom row keeps the identity's 0, 0, 1.
    t.matrix[0][0] = pixman_double_to_fixed(m.a);
    t.matrix[0][1] = pixman_double_to_fixed(m.c);
    t.matrix[0][2] = pixman_double_to_fixed(m.tx);
    t.matrix[1][0] = pixman_double_to_fixed(m.b);
    t.matrix[1][1] = pixman_double_to_fixed(m.d);
    t.matrix[1][2] = pixman_double_to_fixed(m.ty);
    return t;
}

// A quad's box in whole pixels, clipped to the target (in reals first: a quad
// may reach far beyond int's range).
struct PixelBox {
    // x1 and y1 are exclusive, so equal edges mean an empty box.
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// Rounds outwards so that partly covered pixels are included: edges at 1.25 and 3.5 give 1 to 4. A
// box wholly left of the target, say -5 to -2, clamps to 0 and 0 and comes out empty.
PixelBox clippedBox(engine::Size quadSize, const engine::AffineTransform& toPixel, int width,
                    int height) {
    engine::Rect box = toPixel.applyToRect(engine::Rect(0, 0, quadSize.width, quadSize.height));
    auto clip = [](float v, int most) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(most)));
    };
    return {clip(std::floor(box.getMinX()), width), clip(std::floor(box.getMinY()), height),
            clip(std::ceil(box.getMaxX()), width), clip(std::ceil(box.getMaxY()), height)};
}

// Spreads a byte over pixman's 16-bit colour range: 255 * 257 = 65535, and 128 becomes 32896.
uint16_t wide(unsigned byte) {
    return static_cast<uint16_t>(byte * 257);
}

}  // namespace

PixmanCompositor::PixmanCompositor(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {
    // The image draws straight into pixels_, so the vector must not be resized while target_
    // exists. The stride is in bytes, four per pixel.
    target_ = pixman_image_create_bits(PIXMAN_a8b8g8r8, width, height, pixels_.data(), width * 4);
}

PixmanCompositor::~PixmanCompositor() {
    // This frees only the wrappers; the texels still belong to the textures.
    for (auto& [texture, image] : images_) pixman_image_unref(image);
    pixman_image_unref(target_);
}

void PixmanCompositor::clear(engine::Color4B c) {
    // Red sits in the lowest byte, as PIXMAN_a8b8g8r8 expects; opaque black is 0xFF000000. Alpha
    // is widened before the shift because 255 << 24 does not fit a signed int.
    uint32_t p = c.r | (c.g << 8) | (c.b << 16) | (static_cast<uint32_t>(c.a) << 24);
    std::fill(pixels_.begin(), pixels_.end(), p);
}

// The cache owns the returned image, so callers must not unref it.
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
    // The box may hold pixels outside a rotated quad. Where the source gives transparent black
    // there, all three operators leave the target as it was.
    PixelBox box = clippedBox(quadSize, toPixel, width_, height_);
    if (box.empty()) return;
    // Source coordinates are those of the destination: the transform does the rest.
    pixman_image_composite32(operatorFor(blend), source, mask, target_, box.x0, box.y0, 0, 0,
                             box.x0, box.y0, box.width(), box.height());
}

void PixmanCompositor::compositeTinted(pixman_image_t* source, pixman_image_t* tint,
                                       engine::Size quadSize,
                                       const engine::AffineTransform& toPixel,
                                       engine::BlendFunc blend) {
    PixelBox box = clippedBox(quadSize, toPixel, width_, height_);
    if (box.empty()) return;
    // The tinted source is made first, on its own. Given to the blend as a
    // component-alpha mask, the tint would also scale the source's alpha
    // channel by channel and let the background through a tinted picture.
    pixman_image_t* tinted =
        pixman_image_create_bits_no_clear(PIXMAN_a8b8g8r8, box.width(), box.height(), nullptr, 0);
    // SRC overwrites the whole temporary image, which is why it can be created uncleared. The
    // source is read from the box's corner, but the result is stored from 0, 0.
    pixman_image_composite32(PIXMAN_OP_SRC, source, tint, tinted, box.x0, box.y0, 0, 0, 0, 0,
                             box.width(), box.height());
    pixman_image_composite32(operatorFor(blend), tinted, nullptr, target_, 0, 0, 0, 0, box.x0,
                             box.y0, box.width(), box.height());
    pixman_image_unref(tinted);
}

void PixmanCompositor::drawTexturedQuad(const engine::Texture2D& texture,
                                        const engine::Rect& textureRect, engine::Size quadSize,
                                        const engine::AffineTransform& world, engine::Color3B tint,
                                        uint8_t opacity, engine::BlendFunc blend, bool flipX,
                                        bool flipY) {
    if (texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0 || quadSize.width <= 0 ||
        quadSize.height <= 0)
        return;
    // World y runs up and rows run down, so after the world transform y becomes height - y: in a
    // target 1024 high, y = 1000 lands on row 24.
    engine::AffineTransform toPixel =
        engine::AffineTransform{1, 0, 0, -1, 0, static_cast<float>(height_)} * world;
    // Node space to texel space, then pixel space to node space.
    float su = textureRect.size.width / quadSize.width * (flipX ? -1.0f : 1.0f);
    // Negative unless flipped, because texel rows also run down. A 32-texel-high rectangle on a
    // quad 64 high gives -0.5: node y = 0 reads texel 32 and y = 64 reads texel 0.
    float tv = textureRect.size.height / quadSize.height * (flipY ? 1.0f : -1.0f);
    engine::AffineTransform nodeToTexel{su,
                                        0,
                                        0,
                                        tv,
                                        flipX ? textureRect.getMaxX() : textureRect.getMinX(),
                                        flipY ? textureRect.getMinY() : textureRect.getMaxY()};
    // pixman wants the map from destination to source, hence the inverse.
    engine::AffineTransform pixelToTexel = nodeToTexel * toPixel.inverse();
    pixman_image_t* image = imageFor(texture);
    const std::optional<pixman_transform_t> t = fixedTransform(pixelToTexel);
    if (!t) return;
    // The cached image still carries the transform of its last draw, so it is set anew each time.
    pixman_image_set_transform(image, &*t);

    // A white tint changes no colour, so a plain mask, of which only alpha counts, does the
    // fading, and full opacity needs no mask at all.
    if (tint == engine::Color3B::white()) {
        pixman_image_t* fade = nullptr;
        if (opacity != 255) {
            pixman_color_t c{0, 0, 0, wide(opacity)};
            fade = pixman_image_create_solid_fill(&c);
        }
        composite(image, fade, quadSize, toPixel, blend);
        if (fade) pixman_image_unref(fade);
        return;
    }
    // Premultiplied: opacity scales the colour channels as well as alpha.
    pixman_color_t c{wide(tint.r * opacity / 255), wide(tint.g * opacity / 255),
                     wide(tint.b * opacity / 255), wide(opacity)};
    pixman_image_t* tintMask = pixman_image_create_solid_fill(&c);
    // Makes each mask channel scale its own source channel; otherwise only the mask's alpha would
    // apply and the tint would be lost. Red 200 at opacity 128 gives 200 * 128 / 255 = 100 before
    // widening.
    pixman_image_set_component_alpha(tintMask, 1);
    compositeTinted(image, tintMask, quadSize, toPixel, blend);
    pixman_image_unref(tintMask);
}

void PixmanCompositor::drawSolidQuad(engine::Size quadSize, const engine::AffineTransform& world,
                                     engine::Color4B color, engine::BlendFunc blend) {
    if (quadSize.width <= 0 || quadSize.height <= 0) return;
    engine::AffineTransform toPixel =
        engine::AffineTransform{1, 0, 0, -1, 0, static_cast<float>(height_)} * world;
    uint32_t texel =
        color.r | (color.g << 8) | (color.b << 16) | (static_cast<uint32_t>(color.a) << 24);
    engine::AffineTransform pixelToUnit =
        engine::AffineTransform::scaling(1 / quadSize.width, -1 / quadSize.height) *
        toPixel.inverse();
    // Applied last, this moves the flipped y range from -1..0 to 0..1, so the quad's area maps
    // onto the single texel. In a quad 20 high, the top goes from 20 to -1 and then to 0.
    pixelToUnit = engine::AffineTransform::translation(0, 1) * pixelToUnit;
    const std::optional<pixman_transform_t> t = fixedTransform(pixelToUnit);
    if (!t) return;
    // The image borrows the local texel, so it must be released before this function returns.
    pixman_image_t* one = pixman_image_create_bits(PIXMAN_a8b8g8r8, 1, 1, &texel, 4);
    pixman_image_set_transform(one, &*t);
    composite(one, nullptr, quadSize, toPixel, blend);
    pixman_image_unref(one);
}
