#pragma once

#include <bit>
#include <cstdint>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "engine/render/blend.h"

namespace engine::pixel {

// Pixels are premultiplied RGBA8 read as one little-endian 32-bit word:
// red in the lowest byte, alpha in the highest.
static_assert(std::endian::native == std::endian::little);

constexpr uint32_t kRedBlue = 0x00ff00ffu;

inline uint32_t alphaOf(uint32_t p) {
    return p >> 24;
}

inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// x * y / 255, rounded, for bytes.
inline uint32_t mul255(uint32_t x, uint32_t y) {
    uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel times f / 256 (f in 0..256).
inline uint32_t scale256(uint32_t p, uint32_t f) {
    uint32_t rb = ((p & kRedBlue) * f) >> 8;
    uint32_t ga = (((p >> 8) & kRedBlue) * f) >> 8;
    return (rb & kRedBlue) | ((ga & kRedBlue) << 8);
}

// Every channel times f / 255 (f in 0..255), rounded.
inline uint32_t scale255(uint32_t p, uint32_t f) {
    uint32_t rb = (p & kRedBlue) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRedBlue)) >> 8) & kRedBlue;
    uint32_t ga = ((p >> 8) & kRedBlue) * f + 0x00800080u;
    ga = ((ga + ((ga >> 8) & kRedBlue)) >> 8) & kRedBlue;
    return rb | (ga << 8);
}

// Per-channel saturating add.
inline uint32_t addSaturate(uint32_t a, uint32_t b) {
    uint32_t rb = (a & kRedBlue) + (b & kRedBlue);
    uint32_t ga = ((a >> 8) & kRedBlue) + ((b >> 8) & kRedBlue);
    rb |= 0x01000100u - ((rb >> 8) & 0x00010001u);
    ga |= 0x01000100u - ((ga >> 8) & 0x00010001u);
    return (rb & kRedBlue) | ((ga & kRedBlue) << 8);
}

// Linear mix of two pixels, f / 256 of b (f in 0..256).
inline uint32_t lerp256(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t inv = 256 - f;
    uint32_t rb = (((a & kRedBlue) * inv + (b & kRedBlue) * f) >> 8) & kRedBlue;
    uint32_t ga = ((((a >> 8) & kRedBlue) * inv + ((b >> 8) & kRedBlue) * f) >> 8) & kRedBlue;
    return rb | (ga << 8);
}

// Colour modulation by tint (per channel, 0..255) and opacity: premultiplied,
// so opacity scales alpha and colour alike.
struct Modulation {
    uint32_t r = 255, g = 255, b = 255, a = 255;
#if defined(__SSE2__) && defined(__x86_64__)
    // The same as 16-bit lane factors of 0..256 (R, G, B, A in lanes 0 to 3).
    __m128i lanes = _mm_set_epi16(0, 0, 0, 0, 256, 256, 256, 256);
    void updateLanes() {
        auto wide = [](uint32_t v) { return static_cast<short>(v + (v >> 7)); };
        lanes = _mm_set_epi16(0, 0, 0, 0, wide(a), wide(b), wide(g), wide(r));
    }
#else
    void updateLanes() {}
#endif
    bool identity() const {
        return (r & g & b & a) == 255;
    }
    uint32_t apply(uint32_t p) const {
        return pack(mul255(p & 0xff, r), mul255((p >> 8) & 0xff, g), mul255((p >> 16) & 0xff, b),
                    mul255(p >> 24, a));
    }
};

// --- blend operators: dst = f(src, dst) --------------------------------------
// `skipsZero`: a source of all zeros leaves the destination unchanged, so
// empty texels need no work. `replacesWhenOpaque`: an opaque source simply
// replaces the destination.

struct BlendNormal {  // ONE, ONE_MINUS_SRC_ALPHA
    static constexpr bool skipsZero = true;
    static constexpr bool replacesWhenOpaque = true;
    static uint32_t apply(uint32_t s, uint32_t d) {
        uint32_t sa = alphaOf(s);
        if (sa == 255) return s;
        return addSaturate(s, scale255(d, 255 - sa));
    }
};

struct BlendAlpha {  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static constexpr bool skipsZero = true;
    static constexpr bool replacesWhenOpaque = true;
    static uint32_t apply(uint32_t s, uint32_t d) {
        uint32_t sa = alphaOf(s);
        return addSaturate(scale255(s, sa), scale255(d, 255 - sa));
    }
};

struct BlendAdditiveAlpha {  // SRC_ALPHA, ONE
    static constexpr bool skipsZero = true;
    static constexpr bool replacesWhenOpaque = false;
    static uint32_t apply(uint32_t s, uint32_t d) {
        return addSaturate(scale255(s, alphaOf(s)), d);
    }
};

struct BlendAdd {  // ONE, ONE
    static constexpr bool skipsZero = true;
    static constexpr bool replacesWhenOpaque = false;
    static uint32_t apply(uint32_t s, uint32_t d) { return addSaturate(s, d); }
};

struct BlendErase {  // ZERO, ONE_MINUS_SRC_ALPHA
    static constexpr bool skipsZero = true;
    static constexpr bool replacesWhenOpaque = false;
    static uint32_t apply(uint32_t s, uint32_t d) { return scale255(d, 255 - alphaOf(s)); }
};

// Any pair of factors, channel by channel (slow, for the rarely used ones).
struct BlendGeneric {
    BlendFunc func;
    static constexpr bool skipsZero = false;
    static constexpr bool replacesWhenOpaque = false;
    uint32_t apply(uint32_t s, uint32_t d) const;
};

}  // namespace engine::pixel
