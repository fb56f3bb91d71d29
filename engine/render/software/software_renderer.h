#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// Draws into premultiplied RGBA8 pixels, row 0 at the top, one pixel per
// point, world y up (world (0, 0) is the bottom-left corner of the target).
// Drawing happens at once: there is no queue to flush. Pictures are filtered
// bilinearly with clamp to edge; along an axis drawn one texel per pixel the
// picture is moved by less than half a pixel onto whole pixels, so unscaled
// pictures stay crisp and skip the filter.
class SoftwareRenderer : public Renderer {
public:
    // A target of its own, cleared to transparent black.
    SoftwareRenderer(int width, int height);
    // Draws into the texture's own pixels (render textures). The texture must
    // outlive the renderer; its version is not bumped here.
    explicit SoftwareRenderer(Texture2D& target);
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const uint8_t* pixels() const;
    uint8_t* pixels();
    // Premultiplied colour of the pixel at column x, row y (row 0 at the top).
    uint32_t pixelAt(int x, int y) const;

    // Clearing is deferred to the first draw, which skips it when it covers
    // the whole target with opaque texels.
    void clear(Color4B premultiplied);
    // Straight (not premultiplied) colour of reals from 0 to 1.
    void clear(Color4F color);
    // RGB without alpha, upright; false (and logged) when it cannot be written.
    bool saveToPng(const std::string& path) const;

    void drawTexturedQuad(const Texture2D& texture, const Rect& textureRect, Size quadSize,
                          const AffineTransform& world, Color3B tint, uint8_t opacity,
                          BlendFunc blend, bool flipX = false, bool flipY = false) override;
    void drawSolidQuad(Size quadSize, const AffineTransform& world, Color4B color,
                       BlendFunc blend) override;

    // Quads drawn since the renderer was made (for tests and statistics).
    unsigned long long quadsDrawn() const { return quadsDrawn_; }

    // Per texture: for each row of texels, the first and last column that is
    // not fully transparent (first > last for an empty row) and whether the
    // whole row is opaque.
    struct TextureSpans {
        const uint8_t* data = nullptr;
        unsigned version = 0;
        int width = 0, height = 0;
        std::vector<int> first, last;
        std::vector<uint8_t> rowOpaque;
        bool opaque = false;
        // Bounds of the texels that are not fully transparent (empty when
        // minColumn > maxColumn).
        int minColumn = 0, maxColumn = -1, minRow = 0, maxRow = -1;
    };

private:
    struct QuadDraw;  // a textured quad worked out for drawing

    // The steps of drawTexturedQuad.
    void drawPlaceholder(Size quadSize, const AffineTransform& world, uint8_t opacity);
    // False when the quad samples nothing or lies off the target.
    bool planQuad(const Texture2D& texture, const Rect& textureRect, Size quadSize,
                  const AffineTransform& world, bool flipX, bool flipY, QuadDraw& quad);
    // Skips a pending clear the quad covers with opaque texels, else carries it out.
    void settlePendingClear(const QuadDraw& quad, BlendFunc blend, uint8_t opacity);
    template <class Op, bool kModulate>
    void drawAligned(const QuadDraw& quad, const Op& op);
    template <class Op, bool kModulate>
    void drawTransformed(const QuadDraw& quad, const Op& op);

    const TextureSpans& spansFor(const Texture2D& texture);
    uint32_t* target();
    // Carries out a deferred clear.
    void resolveClear() const;

    // The processor runs the eight-pixel filter loop.
    bool wideVectors_;
    int width_;
    int height_;
    std::vector<uint8_t> own_;
    Texture2D* bound_ = nullptr;
    mutable bool clearPending_ = false;
    uint32_t clearColor_ = 0;
    std::unordered_map<const Texture2D*, TextureSpans> spans_;
    unsigned long long quadsDrawn_ = 0;
};

// The colour drawn for a picture that could not be loaded (opaque magenta).
constexpr Color4B kPlaceholderColor{255, 0, 255, 255};

}  // namespace engine
