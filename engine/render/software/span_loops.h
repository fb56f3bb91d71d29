#pragma once

// Inner loops of the software renderer: one run of pixels of one textured
// quad, sampled bilinearly in 16.16 fixed point and blended into the target.

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/software/pixel_ops.h"
#include "engine/render/software/span_rasterizer.h"

namespace engine::raster {

// The texels a quad samples: its region [minX, maxX] x [minY, maxY] of the
// texture; samples outside it take the nearest texel inside (clamp to edge).
struct TexelSource {
    const uint32_t* texels;
    int stride;
    int minX, maxX, minY, maxY;
    // Per texture row: first and last non-empty column; 1 when the whole
    // row is opaque.
    const int* rowFirst;
    const int* rowLast;
    const uint8_t* rowOpaque;
};

// Texel coordinates minus half a texel (16.16) at the run's first pixel, and
// their steps per pixel.
struct SpanStart {
    int32_t s, t, ds, dt;
};

inline int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

#if defined(__SSE2__)
// Channels as four 16-bit lanes (R, G, B, A in lanes 0 to 3).
inline __m128i widen(uint32_t p) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128());
}

inline short lane(uint32_t v) {
    return static_cast<short>(v);
}

// Mix of four texels by the fractions fx (towards p01/p11) and fy (towards
// the second row), both in 0..255; result in lanes 0 to 3.
inline __m128i bilinear16(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, uint32_t fx,
                          uint32_t fy) {
    const __m128i zero = _mm_setzero_si128();
    __m128i top = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p00)),
                                                       _mm_cvtsi32_si128(static_cast<int>(p01))),
                                    zero);
    __m128i bottom = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p10)),
                                                          _mm_cvtsi32_si128(static_cast<int>(p11))),
                                       zero);
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(lane(256 - fy))),
                              _mm_mullo_epi16(bottom, _mm_set1_epi16(lane(fy))));
    v = _mm_srli_epi16(v, 8);
    __m128i weights = _mm_set_epi16(lane(fx), lane(fx), lane(fx), lane(fx), lane(256 - fx),
                                    lane(256 - fx), lane(256 - fx), lane(256 - fx));
    __m128i h = _mm_mullo_epi16(v, weights);
    return _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
}

inline uint32_t narrow(__m128i v) {
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
}

// ONE, ONE_MINUS_SRC_ALPHA on lanes.
inline uint32_t blendNormal16(__m128i src, uint32_t dst) {
    uint32_t sa = static_cast<uint32_t>(_mm_extract_epi16(src, 3));
    if (sa >= 255) return narrow(src);
    __m128i keep = _mm_set1_epi16(lane(256 - (sa + (sa >> 7))));
    __m128i d = _mm_srli_epi16(_mm_mullo_epi16(widen(dst), keep), 8);
    return narrow(_mm_add_epi16(src, d));
}
#endif

// Bilinear mix, modulation and blend of one pixel.
template <class Blend, bool Modulate>
inline void putFiltered(uint32_t& out, uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11,
                        uint32_t fx, uint32_t fy, const pixel::Modulation& mod,
                        const Blend& blend) {
#if defined(__SSE2__)
    __m128i v = bilinear16(p00, p01, p10, p11, fx, fy);
    if constexpr (Modulate) v = _mm_srli_epi16(_mm_mullo_epi16(v, mod.lanes), 8);
    if constexpr (std::is_same_v<Blend, pixel::BlendNormal>) {
        out = blendNormal16(v, out);
    } else {
        out = blend.apply(narrow(v), out);
    }
#else
    uint32_t src = pixel::lerp256(pixel::lerp256(p00, p01, fx), pixel::lerp256(p10, p11, fx), fy);
    if constexpr (Modulate) src = mod.apply(src);
    out = blend.apply(src, out);
#endif
}

template <class Blend, bool Modulate>
inline void put(uint32_t& out, uint32_t src, const pixel::Modulation& mod, const Blend& blend) {
    if constexpr (Modulate) src = mod.apply(src);
    out = blend.apply(src, out);
}

// One pixel whose four texels may lie outside the region (clamped).
template <class Blend, bool Modulate>
inline void clampedPixel(uint32_t& out, int32_t s, int32_t t, const TexelSource& src,
                         const pixel::Modulation& mod, const Blend& blend) {
    int sx = s >> 16, ty = t >> 16;
    uint32_t fx = (static_cast<uint32_t>(s) >> 8) & 0xff;
    uint32_t fy = (static_cast<uint32_t>(t) >> 8) & 0xff;
    int xa = clampInt(sx, src.minX, src.maxX), xb = clampInt(sx + 1, src.minX, src.maxX);
    const uint32_t* ra =
        src.texels + static_cast<size_t>(clampInt(ty, src.minY, src.maxY)) * src.stride;
    const uint32_t* rb =
        src.texels + static_cast<size_t>(clampInt(ty + 1, src.minY, src.maxY)) * src.stride;
    uint32_t p00 = ra[xa], p01 = ra[xb], p10 = rb[xa], p11 = rb[xb];
    if (Blend::skipsZero && (p00 | p01 | p10 | p11) == 0) return;
    putFiltered<Blend, Modulate>(out, p00, p01, p10, p11, fx, fy, mod, blend);
}

// A run of `n` pixels starting at `out`.
template <class Blend, bool Modulate>
void drawTexturedRun(uint32_t* out, int n, SpanStart st, const TexelSource& src,
                     const pixel::Modulation& mod, const Blend& blend) {
    const bool rowsFixed = st.dt == 0;
    const uint32_t* ra = nullptr;
    const uint32_t* rb = nullptr;
    uint32_t fy = 0;
    if (rowsFixed) {
        int ty = st.t >> 16;
        int ya = clampInt(ty, src.minY, src.maxY), yb = clampInt(ty + 1, src.minY, src.maxY);
        ra = src.texels + static_cast<size_t>(ya) * src.stride;
        rb = src.texels + static_cast<size_t>(yb) * src.stride;
        fy = (static_cast<uint32_t>(st.t) >> 8) & 0xff;
        if (fy == 0) rb = ra;
        if (Blend::skipsZero) {
            // Only the columns that are not empty in one of the two rows.
            int first = std::min(src.rowFirst[ya], src.rowFirst[yb]);
            int last = std::max(src.rowLast[ya], src.rowLast[yb]);
            if (first > last) return;
            int k0, k1;
            stepsWithin(st.s, st.ds, static_cast<int64_t>(first - 1) << 16,
                        (static_cast<int64_t>(last + 1) << 16) - 1, n, k0, k1);
            if (k0 > k1) return;
            out += k0;
            st.s += st.ds * k0;
            n = k1 - k0 + 1;
        }
    }

    // Pixels whose four texels all lie inside the region need no clamping.
    int k0 = 0, k1 = -1;
    if (src.maxX > src.minX) {
        stepsWithin(st.s, st.ds, static_cast<int64_t>(src.minX) << 16,
                    (static_cast<int64_t>(src.maxX) << 16) - 1, n, k0, k1);
    }
    if (!rowsFixed && k0 <= k1) {
        int t0 = 0, t1 = -1;
        if (src.maxY > src.minY) {
            stepsWithin(st.t, st.dt, static_cast<int64_t>(src.minY) << 16,
                        (static_cast<int64_t>(src.maxY) << 16) - 1, n, t0, t1);
        }
        k0 = std::max(k0, t0);
        k1 = std::min(k1, t1);
    }
    if (k0 > k1) {  // every pixel needs clamping
        k0 = n;
        k1 = n - 1;
    }

    int32_t s = st.s, t = st.t;
    int k = 0;
    for (; k < k0; ++k, s += st.ds, t += st.dt)
        clampedPixel<Blend, Modulate>(out[k], s, t, src, mod, blend);

    if (rowsFixed && st.ds == 0x10000 && (s & 0xffff) == 0) {
        // Unscaled across: each pixel mixes one texel with the one below.
        int sx = s >> 16;
        for (; k <= k1; ++k, ++sx) {
            uint32_t a = ra[sx], b = rb[sx];
            if (Blend::skipsZero && (a | b) == 0) continue;
            putFiltered<Blend, Modulate>(out[k], a, a, b, b, 0, fy, mod, blend);
        }
        s = st.s + st.ds * k;
    } else if (rowsFixed) {
        for (; k <= k1; ++k, s += st.ds) {
            int sx = s >> 16;
            uint32_t p00 = ra[sx], p01 = ra[sx + 1], p10 = rb[sx], p11 = rb[sx + 1];
            if (Blend::skipsZero && (p00 | p01 | p10 | p11) == 0) continue;
            uint32_t fx = (static_cast<uint32_t>(s) >> 8) & 0xff;
            putFiltered<Blend, Modulate>(out[k], p00, p01, p10, p11, fx, fy, mod, blend);
        }
    } else {
        for (; k <= k1; ++k, s += st.ds, t += st.dt) {
            int sx = s >> 16;
            const uint32_t* r0 = src.texels + static_cast<size_t>(t >> 16) * src.stride;
            const uint32_t* r1 = r0 + src.stride;
            uint32_t p00 = r0[sx], p01 = r0[sx + 1], p10 = r1[sx], p11 = r1[sx + 1];
            if (Blend::skipsZero && (p00 | p01 | p10 | p11) == 0) continue;
            uint32_t fx = (static_cast<uint32_t>(s) >> 8) & 0xff;
            uint32_t fyp = (static_cast<uint32_t>(t) >> 8) & 0xff;
            putFiltered<Blend, Modulate>(out[k], p00, p01, p10, p11, fx, fyp, mod, blend);
        }
    }
    t = st.t + st.dt * k;
    for (; k < n; ++k, s += st.ds, t += st.dt)
        clampedPixel<Blend, Modulate>(out[k], s, t, src, mod, blend);
}

// Texels land exactly on pixels: copied or blended without filtering.
template <class Blend, bool Modulate>
void drawAlignedRun(uint32_t* out, int n, const uint32_t* in, bool rowOpaque,
                    const pixel::Modulation& mod, const Blend& blend) {
    if constexpr (Blend::replacesWhenOpaque && !Modulate) {
        if (rowOpaque) {
            std::memcpy(out, in, static_cast<size_t>(n) * 4);
            return;
        }
    }
    for (int k = 0; k < n; ++k) {
        uint32_t p = in[k];
        if (Blend::skipsZero && p == 0) continue;
        put<Blend, Modulate>(out[k], p, mod, blend);
    }
}

}  // namespace engine::raster
