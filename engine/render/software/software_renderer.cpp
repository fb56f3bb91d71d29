#include "engine/render/software/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/log.h"
#include "engine/render/png_writer.h"
#include "engine/render/software/pixel_ops.h"
#include "engine/render/software/span_loops.h"
#include "engine/render/software/span_rasterizer.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

using pixel::Modulation;
using raster::Span;

constexpr float kFixedOne = 65536.0f;
// The most texels one pixel may step over: 2^12 in 16.16 fixed point leaves
// room for the eight-pixel steps of the vector loops.
constexpr float kMaxTexelsPerPixel = 4096.0f;

// Pixel space: x right, y down, row 0 at the top; world is y up.
AffineTransform worldToPixel(const AffineTransform& world, int targetHeight) {
    AffineTransform flip{1, 0, 0, -1, 0, static_cast<float>(targetHeight)};
    return flip * world;
}

template <class Blend>
void fillSolid(uint32_t* target, int targetW, const Span& s, uint32_t color, const Blend& blend) {
    uint32_t* row = target + static_cast<size_t>(s.y) * targetW;
    if constexpr (Blend::replacesWhenOpaque) {
        if (pixel::alphaOf(color) == 255) {
            std::fill(row + s.x0, row + s.x1 + 1, color);
            return;
        }
    }
    for (int x = s.x0; x <= s.x1; ++x) row[x] = blend.apply(color, row[x]);
}

// Calls body(blendOperator) with the operator for `func`.
template <class Body>
void withBlend(BlendFunc func, Body&& body) {
    using F = BlendFactor;
    if (func == BlendFunc{F::One, F::OneMinusSrcAlpha}) return body(pixel::BlendNormal{});
    if (func == BlendFunc{F::SrcAlpha, F::OneMinusSrcAlpha}) return body(pixel::BlendAlpha{});
    if (func == BlendFunc{F::SrcAlpha, F::One}) return body(pixel::BlendAdditiveAlpha{});
    if (func == BlendFunc{F::One, F::One}) return body(pixel::BlendAdd{});
    if (func == BlendFunc{F::Zero, F::OneMinusSrcAlpha}) return body(pixel::BlendErase{});
    body(pixel::BlendGeneric{func});
}

// Texel coordinates of a quad as linear functions of the pixel centre:
// s = s0 + sx * cx + sy * cy (minus half a texel, for filtering).
struct TexelMapping {
    float s0, sx, sy, t0, tx, ty;
};

bool near(float v, float target) {
    return std::fabs(v - target) < 1e-4f;
}

// A quad drawn one texel per pixel along an axis is moved by less than half
// a pixel so its texels land on pixels: drawn crisp, and without filtering.
void snapUnitAxes(TexelMapping& m) {
    if (near(m.sx, 1) && std::fabs(m.sy) < 1e-6f) m.s0 = std::round(m.s0 + 0.5f) - 0.5f;
    if (near(m.ty, 1) && std::fabs(m.tx) < 1e-6f) m.t0 = std::round(m.t0 + 0.5f) - 0.5f;
}

// Whether the mapping can be stepped in 16.16 fixed point. A quad shrunk to
// almost nothing (a scale animation passing near zero) maps thousands of
// texels to one pixel, and one grown beyond float's range has no finite
// mapping; neither is drawn (the first spans a pixel or two at most).
bool fitsFixedPoint(const TexelMapping& m) {
    for (float v : {m.s0, m.t0}) {
        if (!std::isfinite(v)) return false;
    }
    for (float step : {m.sx, m.sy, m.tx, m.ty}) {
        if (!(std::fabs(step) <= kMaxTexelsPerPixel)) return false;
    }
    return true;
}

bool isAligned(const TexelMapping& m) {
    return std::fabs(m.sx - 1) < 1e-6f && std::fabs(m.sy) < 1e-6f && std::fabs(m.tx) < 1e-6f &&
           std::fabs(m.ty - 1) < 1e-6f &&
           std::fabs(m.s0 + 0.5f - std::round(m.s0 + 0.5f)) < 1e-3f &&
           std::fabs(m.t0 + 0.5f - std::round(m.t0 + 0.5f)) < 1e-3f;
}

uint32_t premultiply(Color4F c) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return pixel::pack(byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a));
}

// Nearest integer of a value well inside the 32-bit range, without a
// library call in the per-row setup.
int32_t roundToInt(float v) {
    return static_cast<int32_t>(v + (v >= 0 ? 0.5f : -0.5f));
}

// A stretched (not turned) picture whose every texel is opaque, over the
// whole target: each pixel is a mix of opaque texels (clamped at the edges
// of the picture), so it replaces whatever was there.
bool coversTargetOpaque(const SoftwareRenderer::TextureSpans& rows, const Rect& pixelBox,
                        const TexelMapping& m, int width, int height) {
    bool upright = std::fabs(m.sy) < 1e-6f && std::fabs(m.tx) < 1e-6f;
    return upright && rows.opaque && pixelBox.getMinX() <= 0 && pixelBox.getMinY() <= 0 &&
           pixelBox.getMaxX() >= width && pixelBox.getMaxY() >= height;
}

// The part of the texture a quad samples, in texels, clamped to the texture.
struct TexelRegion {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

TexelRegion sampledRegion(const Rect& textureRect, int tw, int th) {
    float x0 = std::clamp(textureRect.origin.x, 0.0f, static_cast<float>(tw));
    float y0 = std::clamp(textureRect.origin.y, 0.0f, static_cast<float>(th));
    float x1 =
        std::clamp(textureRect.origin.x + textureRect.size.width, x0, static_cast<float>(tw));
    float y1 =
        std::clamp(textureRect.origin.y + textureRect.size.height, y0, static_cast<float>(th));
    return {x0, y0, x1, y1};
}

// Pixel centre to texel, through node space.
TexelMapping texelMapping(const TexelRegion& region, Size quadSize, const AffineTransform& inv,
                          bool flipX, bool flipY) {
    // Node (x, y up) to texel (s right, t down): s = sBase + su * x, t = tBase + tv * y.
    float su = (region.x1 - region.x0) / quadSize.width * (flipX ? -1.0f : 1.0f);
    float sBase = flipX ? region.x1 : region.x0;
    float tv = (region.y1 - region.y0) / quadSize.height * (flipY ? 1.0f : -1.0f);
    float tBase = flipY ? region.y0 : region.y1;
    TexelMapping map{sBase + su * inv.tx - 0.5f, su * inv.a, su * inv.c,
                     tBase + tv * inv.ty - 0.5f, tv * inv.b, tv * inv.d};
    snapUnitAxes(map);
    return map;
}

raster::TexelSource texelSource(const Texture2D& texture, const TexelRegion& region,
                                const SoftwareRenderer::TextureSpans& rows, bool wide) {
    raster::TexelSource src;
    src.texels = reinterpret_cast<const uint32_t*>(texture.pixels().data());
    src.stride = texture.getPixelsWide();
    src.minX = static_cast<int>(region.x0);
    src.maxX = std::max(src.minX, static_cast<int>(std::ceil(region.x1)) - 1);
    src.minY = static_cast<int>(region.y0);
    src.maxY = std::max(src.minY, static_cast<int>(std::ceil(region.y1)) - 1);
    src.rowFirst = rows.first.data();
    src.rowLast = rows.last.data();
    src.rowOpaque = rows.rowOpaque.data();
    src.wide = wide;
    return src;
}

// Tint times opacity per channel (premultiplied: opacity scales colour too).
Modulation modulation(Color3B tint, uint8_t opacity) {
    Modulation mod;
    mod.r = pixel::mul255(tint.r, opacity);
    mod.g = pixel::mul255(tint.g, opacity);
    mod.b = pixel::mul255(tint.b, opacity);
    mod.a = opacity;
    mod.updateLanes();
    return mod;
}

}  // namespace

namespace pixel {

uint32_t BlendGeneric::apply(uint32_t s, uint32_t d) const {
    uint32_t sa = alphaOf(s), da = alphaOf(d);
    auto factor = [&](BlendFactor f, int channel) -> uint32_t {
        uint32_t sc = (s >> (channel * 8)) & 0xff, dc = (d >> (channel * 8)) & 0xff;
        switch (f) {
            case BlendFactor::Zero:
                return 0;
            case BlendFactor::One:
                return 255;
            case BlendFactor::SrcColor:
                return sc;
            case BlendFactor::OneMinusSrcColor:
                return 255 - sc;
            case BlendFactor::SrcAlpha:
                return sa;
            case BlendFactor::OneMinusSrcAlpha:
                return 255 - sa;
            case BlendFactor::DstAlpha:
                return da;
            case BlendFactor::OneMinusDstAlpha:
                return 255 - da;
            case BlendFactor::DstColor:
                return dc;
            case BlendFactor::OneMinusDstColor:
                return 255 - dc;
        }
        return 255;
    };
    uint32_t result = 0;
    for (int ch = 0; ch < 4; ++ch) {
        uint32_t sc = (s >> (ch * 8)) & 0xff, dc = (d >> (ch * 8)) & 0xff;
        uint32_t v = mul255(sc, factor(func.src, ch)) + mul255(dc, factor(func.dst, ch));
        result |= std::min<uint32_t>(v, 255) << (ch * 8);
    }
    return result;
}

}  // namespace pixel

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : wideVectors_(raster::wideVectorsAvailable()),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      own_(static_cast<size_t>(width_) * height_ * 4, 0) {}

SoftwareRenderer::SoftwareRenderer(Texture2D& target)
    : wideVectors_(raster::wideVectorsAvailable()),
      width_(target.getPixelsWide()),
      height_(target.getPixelsHigh()),
      bound_(&target) {
    if (target.pixels().size() != static_cast<size_t>(width_) * height_ * 4) {
        engineLog("render target \"" + target.getName() + "\" has no pixels of its size; resized");
        target.pixels().assign(static_cast<size_t>(width_) * height_ * 4, 0);
    }
}

// A deferred clear of a borrowed target must still reach its pixels.
SoftwareRenderer::~SoftwareRenderer() {
    if (bound_) resolveClear();
}

uint32_t* SoftwareRenderer::target() {
    return reinterpret_cast<uint32_t*>(bound_ ? bound_->pixels().data() : own_.data());
}

void SoftwareRenderer::resolveClear() const {
    if (!clearPending_) return;
    clearPending_ = false;
    auto* t = reinterpret_cast<uint32_t*>(
        const_cast<uint8_t*>(bound_ ? bound_->pixels().data() : own_.data()));
    std::fill(t, t + static_cast<size_t>(width_) * height_, clearColor_);
}

const uint8_t* SoftwareRenderer::pixels() const {
    resolveClear();
    return bound_ ? bound_->pixels().data() : own_.data();
}

uint8_t* SoftwareRenderer::pixels() {
    resolveClear();
    return bound_ ? bound_->pixels().data() : own_.data();
}

uint32_t SoftwareRenderer::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    uint32_t p;
    std::memcpy(&p, pixels() + (static_cast<size_t>(y) * width_ + x) * 4, 4);
    return p;
}

void SoftwareRenderer::clear(Color4B c) {
    clearColor_ = pixel::pack(c.r, c.g, c.b, c.a);
    clearPending_ = true;
}

void SoftwareRenderer::clear(Color4F color) {
    clearColor_ = premultiply(color);
    clearPending_ = true;
}

bool SoftwareRenderer::saveToPng(const std::string& path) const {
    return writePngRgb(path, width_, height_, pixels());
}

const SoftwareRenderer::TextureSpans& SoftwareRenderer::spansFor(const Texture2D& texture) {
    TextureSpans& spans = spans_[&texture];
    const uint8_t* data = texture.pixels().data();
    int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    if (spans.data == data && spans.version == texture.version() && spans.width == w &&
        spans.height == h && !spans.first.empty())
        return spans;
    spans.data = data;
    spans.version = texture.version();
    spans.width = w;
    spans.height = h;
    spans.first.assign(h, w);
    spans.last.assign(h, -1);
    spans.rowOpaque.assign(h, 0);
    spans.opaque = true;
    spans.minColumn = w;
    spans.maxColumn = -1;
    spans.minRow = h;
    spans.maxRow = -1;
    const uint32_t* texels = reinterpret_cast<const uint32_t*>(data);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = texels + static_cast<size_t>(y) * w;
        int first = 0;
        while (first < w && row[first] == 0) ++first;
        bool opaque = first == 0;
        if (first < w) {
            int last = w - 1;
            while (row[last] == 0) --last;
            spans.first[y] = first;
            spans.last[y] = last;
            spans.minColumn = std::min(spans.minColumn, first);
            spans.maxColumn = std::max(spans.maxColumn, last);
            spans.minRow = std::min(spans.minRow, y);
            spans.maxRow = y;
            for (int x = first; opaque && x <= last; ++x) opaque = pixel::alphaOf(row[x]) == 255;
            opaque = opaque && last == w - 1;
        }
        spans.rowOpaque[y] = opaque ? 1 : 0;
        spans.opaque = spans.opaque && opaque;
    }
    return spans;
}

void SoftwareRenderer::drawSolidQuad(Size quadSize, const AffineTransform& world, Color4B color,
                                     BlendFunc blend) {
    ++quadsDrawn_;
    resolveClear();
    uint32_t c = pixel::pack(color.r, color.g, color.b, color.a);
    uint32_t* t = target();
    AffineTransform toPixel = worldToPixel(world, height_);
    withBlend(blend, [&](const auto& op) {
        raster::forEachSpan(toPixel, quadSize, width_, height_,
                            [&](const Span& s) { fillSolid(t, width_, s, c, op); });
    });
}

// A textured quad, worked out once and then drawn by one of the run loops.
struct SoftwareRenderer::QuadDraw {
    Size quadSize;
    AffineTransform toPixel;
    Rect box;  // the quad's bounds in pixels
    TexelMapping map;
    // Drawn one texel per pixel: texel (x + offsetX, y + offsetY) lands on
    // pixel (x, y).
    bool aligned = false;
    int offsetX = 0, offsetY = 0;
    int textureWidth = 0, textureHeight = 0;
    const TextureSpans* rows = nullptr;
    raster::TexelSource src{};
    Modulation mod;
};

void SoftwareRenderer::drawTexturedQuad(const Texture2D& texture, const Rect& textureRect,
                                        Size quadSize, const AffineTransform& world, Color3B tint,
                                        uint8_t opacity, BlendFunc blend, bool flipX, bool flipY) {
    int tw = texture.getPixelsWide(), th = texture.getPixelsHigh();
    bool usable = tw > 0 && th > 0 && texture.pixels().size() == static_cast<size_t>(tw) * th * 4;
    if (!usable) {
        drawPlaceholder(quadSize, world, opacity);
        return;
    }
    ++quadsDrawn_;
    if (opacity == 0 && blend.src != BlendFactor::Zero) return;

    QuadDraw quad;
    if (!planQuad(texture, textureRect, quadSize, world, flipX, flipY, quad)) return;
    quad.mod = modulation(tint, opacity);
    settlePendingClear(quad, blend, opacity);

    withBlend(blend, [&](const auto& op) {
        using Op = std::decay_t<decltype(op)>;
        auto draw = [&](auto modulateTag) {
            constexpr bool kModulate = decltype(modulateTag)::value;
            if (quad.aligned)
                drawAligned<Op, kModulate>(quad, op);
            else
                drawTransformed<Op, kModulate>(quad, op);
        };
        if (quad.mod.identity())
            draw(std::false_type{});
        else
            draw(std::true_type{});
    });
}

void SoftwareRenderer::drawPlaceholder(Size quadSize, const AffineTransform& world,
                                       uint8_t opacity) {
    // Nothing to sample: show the quad as a loud placeholder instead.
    Color4B c = kPlaceholderColor;
    c.a = opacity;
    c.r = static_cast<uint8_t>(pixel::mul255(c.r, opacity));
    c.b = static_cast<uint8_t>(pixel::mul255(c.b, opacity));
    drawSolidQuad(quadSize, world, c, BlendFunc::normal());
}

bool SoftwareRenderer::planQuad(const Texture2D& texture, const Rect& textureRect, Size quadSize,
                                const AffineTransform& world, bool flipX, bool flipY,
                                QuadDraw& quad) {
    const int tw = texture.getPixelsWide(), th = texture.getPixelsHigh();
    const TexelRegion region = sampledRegion(textureRect, tw, th);
    if (region.empty() || quadSize.width <= 0 || quadSize.height <= 0) return false;

    quad.quadSize = quadSize;
    quad.toPixel = worldToPixel(world, height_);
    // Parked and off-screen pictures cost no more than this test.
    quad.box = quad.toPixel.applyToRect(Rect(0, 0, quadSize.width, quadSize.height));
    if (quad.box.getMaxX() <= 0 || quad.box.getMaxY() <= 0 || quad.box.getMinX() >= width_ ||
        quad.box.getMinY() >= height_)
        return false;
    quad.map = texelMapping(region, quadSize, quad.toPixel.inverse(), flipX, flipY);
    if (!fitsFixedPoint(quad.map)) return false;
    quad.aligned = isAligned(quad.map);
    quad.offsetX = quad.aligned ? static_cast<int>(std::lround(quad.map.s0 + 0.5f)) : 0;
    quad.offsetY = quad.aligned ? static_cast<int>(std::lround(quad.map.t0 + 0.5f)) : 0;
    quad.textureWidth = tw;
    quad.textureHeight = th;
    quad.rows = &spansFor(texture);
    quad.src = texelSource(texture, region, *quad.rows, wideVectors_);
    return true;
}

void SoftwareRenderer::settlePendingClear(const QuadDraw& quad, BlendFunc blend, uint8_t opacity) {
    if (!clearPending_) return;
    // An opaque picture covering the whole target makes a pending clear moot.
    const TextureSpans& rows = *quad.rows;
    const raster::TexelSource& src = quad.src;
    const int tw = quad.textureWidth, th = quad.textureHeight;
    bool replaces = (blend == BlendFunc::normal() ||
                     blend == BlendFunc{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}) &&
                    opacity == 255;
    bool covers = quad.aligned
                      ? rows.opaque && src.minX == 0 && src.minY == 0 && src.maxX == tw - 1 &&
                            src.maxY == th - 1 && quad.offsetX <= 0 && quad.offsetY <= 0 &&
                            quad.offsetX + width_ <= tw && quad.offsetY + height_ <= th
                      : coversTargetOpaque(rows, quad.box, quad.map, width_, height_);
    if (replaces && covers)
        clearPending_ = false;
    else
        resolveClear();
}

template <class Op, bool kModulate>
void SoftwareRenderer::drawAligned(const QuadDraw& quad, const Op& op) {
    const TextureSpans& rows = *quad.rows;
    const raster::TexelSource& src = quad.src;
    const int offsetX = quad.offsetX, offsetY = quad.offsetY;
    uint32_t* t = target();
    const int targetW = width_;
    int y0 = std::max(0, src.minY - offsetY), y1 = std::min(height_ - 1, src.maxY - offsetY);
    int left = std::max(0, src.minX - offsetX);
    int right = std::min(targetW - 1, src.maxX - offsetX);
    for (int y = y0; y <= y1; ++y) {
        int texY = y + offsetY;
        int x0 = left, x1 = right;
        if (Op::skipsZero) {
            if (rows.first[texY] > rows.last[texY]) continue;
            x0 = std::max(x0, rows.first[texY] - offsetX);
            x1 = std::min(x1, rows.last[texY] - offsetX);
        }
        if (x0 > x1) continue;
        raster::drawAlignedRun<Op, kModulate>(
            t + static_cast<size_t>(y) * targetW + x0, x1 - x0 + 1,
            src.texels + static_cast<size_t>(texY) * src.stride + (x0 + offsetX),
            rows.rowOpaque[texY] != 0, quad.mod, op);
    }
}

template <class Op, bool kModulate>
void SoftwareRenderer::drawTransformed(const QuadDraw& quad, const Op& op) {
    const TextureSpans& rows = *quad.rows;
    const TexelMapping& map = quad.map;
    // Pixels whose four texels are all transparent change nothing: keep
    // to the box of the texels that are not.
    raster::Bound opaqueBox[2]{};
    int boxCount = 0;
    if (Op::skipsZero) {
        if (rows.minColumn > rows.maxColumn) return;
        opaqueBox[0] = {map.s0, map.sx, map.sy, rows.minColumn - 1.0f, rows.maxColumn + 1.0f};
        opaqueBox[1] = {map.t0, map.tx, map.ty, rows.minRow - 1.0f, rows.maxRow + 1.0f};
        boxCount = 2;
    }
    // Steps per pixel are the same on every row.
    raster::SpanStart steps{};
    steps.ds = roundToInt(map.sx * kFixedOne);
    steps.dt = roundToInt(map.tx * kFixedOne);
    steps.invDs = steps.ds ? 1.0 / steps.ds : 0.0;
    steps.invDt = steps.dt ? 1.0 / steps.dt : 0.0;
    uint32_t* t = target();
    const int targetW = width_;
    raster::forEachSpan(
        quad.toPixel, quad.quadSize, width_, height_, opaqueBox, boxCount, [&](const Span& s) {
            float cx = s.x0 + 0.5f, cy = s.y + 0.5f;
            raster::SpanStart st;
            st.s = roundToInt((map.s0 + map.sx * cx + map.sy * cy) * kFixedOne);
            st.t = roundToInt((map.t0 + map.tx * cx + map.ty * cy) * kFixedOne);
            st.ds = steps.ds;
            st.dt = steps.dt;
            st.invDs = steps.invDs;
            st.invDt = steps.invDt;
            raster::drawTexturedRun<Op, kModulate>(t + static_cast<size_t>(s.y) * targetW + s.x0,
                                                   s.x1 - s.x0 + 1, st, quad.src, quad.mod, op);
        });
}

}  // namespace engine
