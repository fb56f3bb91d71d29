#include "engine/render/software/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/log.h"
#include "engine/render/png_writer.h"
#include "engine/render/software/pixel_ops.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

using pixel::Modulation;

constexpr float kFixedOne = 65536.0f;

// Maps a target pixel to the quad's own space (x right, y up, the quad being
// [0, w) x [0, h)): node = (ia * px + ic * py + itx, ib * px + id * py + ity).
struct PixelToNode {
    float ia, ib, ic, id, itx, ity;
};

// A row's run of pixels whose centres lie inside the quad.
struct Span {
    int y, x0, x1;  // x1 inclusive
};

// Pixel space: x right, y down, row 0 at the top; world is y up.
AffineTransform worldToPixel(const AffineTransform& world, int targetHeight) {
    AffineTransform flip{1, 0, 0, -1, 0, static_cast<float>(targetHeight)};
    return flip * world;
}

// Narrows [lo, hi] (pixel indices) to those whose centre c gives
// v0 <= base + slope * c < v1.
void clipToInterval(float base, float slope, float v0, float v1, float& lo, float& hi) {
    if (std::fabs(slope) < 1e-12f) {
        if (base < v0 || base >= v1) {
            lo = 1;
            hi = 0;
        }
        return;
    }
    float a = (v0 - base) / slope;
    float b = (v1 - base) / slope;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// Calls visit(span) for each row of the target covered by the quad
// [0, w) x [0, h) mapped through `toPixel`.
template <class Visit>
void forEachSpan(const AffineTransform& toPixel, Size quad, int targetW, int targetH,
                 Visit&& visit) {
    const AffineTransform& m = toPixel;
    float det = m.a * m.d - m.b * m.c;
    if (quad.width <= 0 || quad.height <= 0 || std::fabs(det) < 1e-12f) return;
    AffineTransform inv = m.inverse();

    Vec2 corners[4] = {m.apply({0, 0}), m.apply({quad.width, 0}), m.apply({0, quad.height}),
                       m.apply({quad.width, quad.height})};
    float minY = corners[0].y, maxY = corners[0].y, minX = corners[0].x, maxX = corners[0].x;
    for (const Vec2& c : corners) {
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
    }
    if (maxX <= 0 || maxY <= 0 || minX >= targetW || minY >= targetH) return;
    int row0 = std::max(0, static_cast<int>(std::floor(minY)));
    int row1 = std::min(targetH - 1, static_cast<int>(std::ceil(maxY)));
    int colLimit0 = std::max(0, static_cast<int>(std::floor(minX)));
    int colLimit1 = std::min(targetW - 1, static_cast<int>(std::ceil(maxX)));

    for (int y = row0; y <= row1; ++y) {
        float cy = y + 0.5f;
        // Node coordinates along the row as functions of the pixel centre cx.
        float xBase = inv.c * cy + inv.tx;
        float yBase = inv.d * cy + inv.ty;
        float lo = colLimit0 + 0.5f, hi = colLimit1 + 0.5f + 1.0f;
        clipToInterval(xBase, inv.a, 0, quad.width, lo, hi);
        clipToInterval(yBase, inv.b, 0, quad.height, lo, hi);
        if (lo > hi) continue;
        // Centres cx = x + 0.5 in [lo, hi).
        int x0 = std::max(colLimit0, static_cast<int>(std::ceil(lo - 0.5f)));
        int x1 = std::min(colLimit1, static_cast<int>(std::ceil(hi - 0.5f)) - 1);
        if (x0 <= x1) visit(Span{y, x0, x1});
    }
}

template <class Blend>
void fillSolid(uint32_t* target, int targetW, const Span& s, uint32_t color, const Blend& blend) {
    uint32_t* row = target + static_cast<size_t>(s.y) * targetW;
    if constexpr (std::is_same_v<Blend, pixel::BlendNormal>) {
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

// What one textured quad samples: texels of the texture clamped to the
// region `[minX, maxX] x [minY, maxY]`.
struct Sampling {
    const uint32_t* texels;
    int stride;
    int minX, maxX, minY, maxY;
    // Texel coordinates (16.16, minus half a texel for bilinear filtering) of
    // the pixel centre (0.5, 0.5) and their steps per pixel.
    float s0, sx, sy, t0, tx, ty;
};

inline int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

template <class Blend, bool Modulate>
void drawTexturedSpan(uint32_t* target, int targetW, const Span& span, const Sampling& smp,
                      const Modulation& mod, const Blend& blend,
                      const SoftwareRenderer::TextureSpans& rows) {
    uint32_t* out = target + static_cast<size_t>(span.y) * targetW;
    float cy = span.y + 0.5f;
    float cx = span.x0 + 0.5f;
    int x0 = span.x0, x1 = span.x1;
    int32_t s = static_cast<int32_t>(std::lround((smp.s0 + smp.sx * cx + smp.sy * cy) * kFixedOne));
    int32_t t = static_cast<int32_t>(std::lround((smp.t0 + smp.tx * cx + smp.ty * cy) * kFixedOne));
    const int32_t ds = static_cast<int32_t>(std::lround(smp.sx * kFixedOne));
    const int32_t dt = static_cast<int32_t>(std::lround(smp.tx * kFixedOne));

    // Axis-aligned rows read at most two texel rows: skip the columns that
    // are transparent in both.
    if (dt == 0 && Blend::skipsZero && ds != 0) {
        int ty0 = clampInt(t >> 16, smp.minY, smp.maxY);
        int ty1 = clampInt((t >> 16) + 1, smp.minY, smp.maxY);
        int first = std::min(rows.first[ty0], rows.first[ty1]);
        int last = std::max(rows.last[ty0], rows.last[ty1]);
        if (first > last) return;
        // Texel column sx (integer part of s) touches [sx, sx + 1].
        int64_t lo = static_cast<int64_t>(first - 1) << 16;
        int64_t hi = (static_cast<int64_t>(last + 1) << 16) - 1;
        int64_t a = (lo - s), b = (hi - s);
        int64_t pa, pb;
        if (ds > 0) {
            pa = a <= 0 ? 0 : (a + ds - 1) / ds;
            pb = b < 0 ? -1 : b / ds;
        } else {
            int64_t nd = -ds;
            pa = b >= 0 ? 0 : (-b + nd - 1) / nd;
            pb = a > 0 ? -1 : (-a) / nd;
        }
        int nx0 = static_cast<int>(std::max<int64_t>(x0, x0 + pa));
        int nx1 = static_cast<int>(std::min<int64_t>(x1, x0 + pb));
        s += ds * (nx0 - x0);
        x0 = nx0;
        x1 = nx1;
    }

    const uint32_t* tex = smp.texels;
    for (int x = x0; x <= x1; ++x, s += ds, t += dt) {
        int sxi = s >> 16, tyi = t >> 16;
        uint32_t fx = (static_cast<uint32_t>(s) >> 8) & 0xff;
        uint32_t fy = (static_cast<uint32_t>(t) >> 8) & 0xff;
        int xa = clampInt(sxi, smp.minX, smp.maxX), xb = clampInt(sxi + 1, smp.minX, smp.maxX);
        int ya = clampInt(tyi, smp.minY, smp.maxY), yb = clampInt(tyi + 1, smp.minY, smp.maxY);
        const uint32_t* ra = tex + static_cast<size_t>(ya) * smp.stride;
        const uint32_t* rb = tex + static_cast<size_t>(yb) * smp.stride;
        uint32_t p00 = ra[xa], p01 = ra[xb], p10 = rb[xa], p11 = rb[xb];
        if (Blend::skipsZero && (p00 | p01 | p10 | p11) == 0) continue;
        uint32_t src =
            pixel::lerp256(pixel::lerp256(p00, p01, fx), pixel::lerp256(p10, p11, fx), fy);
        if constexpr (Modulate) src = mod.apply(src);
        out[x] = blend.apply(src, out[x]);
    }
}

// Texels land exactly on pixels (unscaled, unrotated, whole-pixel offset):
// no filtering needed.
template <class Blend, bool Modulate>
void drawAlignedSpan(uint32_t* target, int targetW, const Span& span, const uint32_t* texRow,
                     int texX0, const Modulation& mod, const Blend& blend) {
    uint32_t* out = target + static_cast<size_t>(span.y) * targetW;
    const uint32_t* in = texRow + texX0;
    for (int x = span.x0; x <= span.x1; ++x, ++in) {
        uint32_t src = *in;
        if (Blend::skipsZero && src == 0) continue;
        if constexpr (Modulate) src = mod.apply(src);
        out[x] = blend.apply(src, out[x]);
    }
}

bool nearlyInteger(float v) {
    return std::fabs(v - std::round(v)) < 1.0f / 512;
}

uint32_t premultiply(Color4F c) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return pixel::pack(byte(c.r * a), byte(c.g * a), byte(c.b * a), byte(a));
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
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      own_(static_cast<size_t>(width_) * height_ * 4, 0) {}

SoftwareRenderer::SoftwareRenderer(Texture2D& target)
    : width_(target.getPixelsWide()), height_(target.getPixelsHigh()), bound_(&target) {
    if (target.pixels().size() != static_cast<size_t>(width_) * height_ * 4) {
        engineLog("render target \"" + target.getName() + "\" has no pixels of its size; resized");
        target.pixels().assign(static_cast<size_t>(width_) * height_ * 4, 0);
    }
}

uint32_t* SoftwareRenderer::target() {
    return reinterpret_cast<uint32_t*>(bound_ ? bound_->pixels().data() : own_.data());
}

const uint8_t* SoftwareRenderer::pixels() const {
    return bound_ ? bound_->pixels().data() : own_.data();
}

uint8_t* SoftwareRenderer::pixels() {
    return bound_ ? bound_->pixels().data() : own_.data();
}

uint32_t SoftwareRenderer::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    uint32_t p;
    std::memcpy(&p, pixels() + (static_cast<size_t>(y) * width_ + x) * 4, 4);
    return p;
}

void SoftwareRenderer::clear(Color4B c) {
    uint32_t* t = target();
    std::fill(t, t + static_cast<size_t>(width_) * height_, pixel::pack(c.r, c.g, c.b, c.a));
}

void SoftwareRenderer::clear(Color4F color) {
    uint32_t p = premultiply(color);
    uint32_t* t = target();
    std::fill(t, t + static_cast<size_t>(width_) * height_, p);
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
    const uint32_t* texels = reinterpret_cast<const uint32_t*>(data);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = texels + static_cast<size_t>(y) * w;
        int first = 0;
        while (first < w && row[first] == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (row[last] == 0) --last;
        spans.first[y] = first;
        spans.last[y] = last;
    }
    return spans;
}

void SoftwareRenderer::drawSolidQuad(Size quadSize, const AffineTransform& world, Color4B color,
                                     BlendFunc blend) {
    ++quadsDrawn_;
    uint32_t c = pixel::pack(color.r, color.g, color.b, color.a);
    uint32_t* t = target();
    AffineTransform toPixel = worldToPixel(world, height_);
    withBlend(blend, [&](const auto& op) {
        forEachSpan(toPixel, quadSize, width_, height_,
                    [&](const Span& s) { fillSolid(t, width_, s, c, op); });
    });
}

void SoftwareRenderer::drawTexturedQuad(const Texture2D& texture, const Rect& textureRect,
                                        Size quadSize, const AffineTransform& world, Color3B tint,
                                        uint8_t opacity, BlendFunc blend, bool flipX, bool flipY) {
    int tw = texture.getPixelsWide(), th = texture.getPixelsHigh();
    bool usable = tw > 0 && th > 0 && texture.pixels().size() == static_cast<size_t>(tw) * th * 4;
    if (!usable) {
        // Nothing to sample: show the quad as a loud placeholder instead.
        Color4B c = kPlaceholderColor;
        c.a = opacity;
        c.r = static_cast<uint8_t>(pixel::mul255(c.r, opacity));
        c.b = static_cast<uint8_t>(pixel::mul255(c.b, opacity));
        drawSolidQuad(quadSize, world, c, BlendFunc::normal());
        return;
    }
    ++quadsDrawn_;
    if (opacity == 0 && blend.src != BlendFactor::Zero) return;

    // The region sampled, clamped to the texture.
    float rx0 = std::clamp(textureRect.origin.x, 0.0f, static_cast<float>(tw));
    float ry0 = std::clamp(textureRect.origin.y, 0.0f, static_cast<float>(th));
    float rx1 =
        std::clamp(textureRect.origin.x + textureRect.size.width, rx0, static_cast<float>(tw));
    float ry1 =
        std::clamp(textureRect.origin.y + textureRect.size.height, ry0, static_cast<float>(th));
    if (rx1 <= rx0 || ry1 <= ry0 || quadSize.width <= 0 || quadSize.height <= 0) return;

    AffineTransform toPixel = worldToPixel(world, height_);
    AffineTransform inv = toPixel.inverse();
    // Node (x, y up) to texel (s right, t down): s = sBase + su * x, t = tBase + tv * y.
    float su = (rx1 - rx0) / quadSize.width * (flipX ? -1.0f : 1.0f);
    float sBase = flipX ? rx1 : rx0;
    float tv = (ry1 - ry0) / quadSize.height * (flipY ? 1.0f : -1.0f);
    float tBase = flipY ? ry0 : ry1;

    Sampling smp;
    smp.texels = reinterpret_cast<const uint32_t*>(texture.pixels().data());
    smp.stride = tw;
    smp.minX = static_cast<int>(rx0);
    smp.maxX = std::max(smp.minX, static_cast<int>(std::ceil(rx1)) - 1);
    smp.minY = static_cast<int>(ry0);
    smp.maxY = std::max(smp.minY, static_cast<int>(std::ceil(ry1)) - 1);
    smp.sx = su * inv.a;
    smp.sy = su * inv.c;
    smp.s0 = sBase + su * inv.tx - 0.5f;
    smp.tx = tv * inv.b;
    smp.ty = tv * inv.d;
    smp.t0 = tBase + tv * inv.ty - 0.5f;

    Modulation mod{tint.r, tint.g, tint.b, 255};
    mod.r = pixel::mul255(tint.r, opacity);
    mod.g = pixel::mul255(tint.g, opacity);
    mod.b = pixel::mul255(tint.b, opacity);
    mod.a = opacity;

    // Texel centres on pixel centres: copy without filtering.
    bool aligned = std::fabs(smp.sx - 1) < 1e-6f && std::fabs(smp.sy) < 1e-6f &&
                   std::fabs(smp.tx) < 1e-6f && std::fabs(smp.ty - 1) < 1e-6f &&
                   nearlyInteger(smp.s0 + 0.5f) && nearlyInteger(smp.t0 + 0.5f);

    const TextureSpans& rows = spansFor(texture);
    uint32_t* t = target();
    int targetW = width_;
    auto run = [&](const auto& op, auto modulateTag) {
        constexpr bool kModulate = decltype(modulateTag)::value;
        using Op = std::decay_t<decltype(op)>;
        forEachSpan(toPixel, quadSize, width_, height_, [&](const Span& s) {
            if (aligned) {
                int texY = static_cast<int>(std::lround(smp.t0 + 0.5f)) + s.y;
                int texX = static_cast<int>(std::lround(smp.s0 + 0.5f)) + s.x0;
                texY = clampInt(texY, smp.minY, smp.maxY);
                if (rows.first[texY] > rows.last[texY] && Op::skipsZero) return;
                // Guard the span against rounding at the region's edges.
                Span clipped = s;
                if (texX < smp.minX) {
                    clipped.x0 += smp.minX - texX;
                    texX = smp.minX;
                }
                clipped.x1 = std::min(clipped.x1, clipped.x0 + (smp.maxX - texX));
                if (clipped.x0 > clipped.x1) return;
                drawAlignedSpan<Op, kModulate>(t, targetW, clipped,
                                               smp.texels + static_cast<size_t>(texY) * tw, texX,
                                               mod, op);
            } else {
                drawTexturedSpan<Op, kModulate>(t, targetW, s, smp, mod, op, rows);
            }
        });
    };
    withBlend(blend, [&](const auto& op) {
        if (mod.identity())
            run(op, std::false_type{});
        else
            run(op, std::true_type{});
    });
}

}  // namespace engine
