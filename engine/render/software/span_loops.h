#pragma once

// Inner loops of the software renderer: one run of pixels of one textured
// quad, sampled bilinearly in 16.16 fixed point and blended into the target.

#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__) && defined(__x86_64__)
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
    // The processor runs the eight-pixel loop (wideVectorsAvailable()).
    bool wide = false;
};

// True when the processor runs 256-bit integer vector instructions.
bool wideVectorsAvailable();

// `count` (a multiple of eight) pixels of a run from `out` on, blended ONE,
// ONE_MINUS_SRC_ALPHA, eight at a time; sample positions s, t (16.16, minus
// half a texel) step by ds, dt, and every texel they read lies inside the
// picture, whose rows and row length fit in 15 bits. Only when `src.wide`.
void filterEightRun(bool modulate, uint32_t* out, int count, int32_t s, int32_t t, int32_t ds,
                    int32_t dt, const TexelSource& src, const pixel::Modulation& mod);

// Texel coordinates minus half a texel (16.16) at the run's first pixel, and
// their steps per pixel.
struct SpanStart {
    int32_t s, t, ds, dt;
    double invDs, invDt;  // 1 / ds and 1 / dt (0 when the step is 0)
};

inline int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

#if defined(__SSE2__) && defined(__x86_64__)
// Channels as four 16-bit lanes (R, G, B, A in lanes 0 to 3).
inline __m128i widen(uint32_t p) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128());
}

inline short lane(uint32_t v) {
    return static_cast<short>(v);
}

// a * b / 256 per lane, rounded (a * b below 65408).
inline __m128i mulDiv256(__m128i a, __m128i b) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, b), _mm_set1_epi16(128)), 8);
}

// x + (y - x) * w / 128 per lane, rounded (w in 0..127): stays between x and y.
inline __m128i lerp128(__m128i x, __m128i y, __m128i w) {
    __m128i step = _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(y, x), w), _mm_set1_epi16(64));
    return _mm_add_epi16(x, _mm_srai_epi16(step, 7));
}

// Mix of four texels (two pairs of neighbours, each pair read as one 64-bit
// word: left texel low) by the fractions fx (towards the right) and fy
// (towards the second row), both in 0..255 and used to 7 bits; result in
// lanes 0 to 3. Stays between the texels mixed, so equal texels come back
// unchanged.
inline __m128i bilinear16(uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy) {
    const __m128i zero = _mm_setzero_si128();
    __m128i t = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    __m128i v = lerp128(t, b, _mm_set1_epi16(lane(fy >> 1)));
    __m128i right = _mm_srli_si128(v, 8);
    return lerp128(v, right, _mm_set1_epi16(lane(fx >> 1)));
}

inline uint32_t narrow(__m128i v) {
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
}

// ONE, ONE_MINUS_SRC_ALPHA on lanes.
inline uint32_t blendNormal16(__m128i src, uint32_t dst) {
    uint32_t sa = static_cast<uint32_t>(_mm_extract_epi16(src, 3));
    if (sa >= 255) return narrow(src);
    __m128i keep = _mm_set1_epi16(lane(256 - (sa + (sa >> 7))));
    __m128i d = mulDiv256(widen(dst), keep);
    return narrow(_mm_add_epi16(src, d));
}
#endif

#if defined(__SSE2__) && defined(__x86_64__)
// Four pixels at once of a run that mixes each texel of `upper` with the one
// below it in `lower` by fy (0..255), then modulates and blends them ONE,
// ONE_MINUS_SRC_ALPHA into out[0..3].
template <bool Modulate>
inline void blendFourVertical(uint32_t* out, const uint32_t* upper, const uint32_t* lower,
                              uint32_t fy, const pixel::Modulation& mod) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper));
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower));
    __m128i both = _mm_or_si128(a, b);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(both, zero)) == 0xffff) return;  // all empty
    auto* target = reinterpret_cast<__m128i*>(out);
    __m128i w = _mm_set1_epi16(lane(fy >> 1));
    auto down = [&](__m128i x, __m128i y) { return lerp128(x, y, w); };
    if constexpr (!Modulate) {
        // Equal rows of opaque texels: the texels themselves.
        __m128i same = _mm_cmpeq_epi32(a, b);
        __m128i opaqueA = _mm_cmpeq_epi32(_mm_srli_epi32(a, 24), _mm_set1_epi32(255));
        if (_mm_movemask_epi8(_mm_and_si128(same, opaqueA)) == 0xffff) {
            _mm_storeu_si128(target, a);
            return;
        }
        // Two rows of opaque texels mix to opaque pixels that replace the
        // target: no need to read it (a stretched background).
        __m128i opaqueB = _mm_cmpeq_epi32(_mm_srli_epi32(b, 24), _mm_set1_epi32(255));
        if (_mm_movemask_epi8(_mm_and_si128(opaqueA, opaqueB)) == 0xffff) {
            __m128i mixLo = down(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
            __m128i mixHi = down(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
            _mm_storeu_si128(target, _mm_packus_epi16(mixLo, mixHi));
            return;
        }
    }
    __m128i lo = down(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
    __m128i hi = down(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
    if constexpr (Modulate) {
        __m128i m = _mm_unpacklo_epi64(mod.lanes, mod.lanes);
        lo = mulDiv256(lo, m);
        hi = mulDiv256(hi, m);
    }
    auto keepOf = [](__m128i v) {
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xff), 0xff);
        return _mm_sub_epi16(_mm_set1_epi16(256), _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7)));
    };
    __m128i d = _mm_loadu_si128(target);
    __m128i dlo = mulDiv256(_mm_unpacklo_epi8(d, zero), keepOf(lo));
    __m128i dhi = mulDiv256(_mm_unpackhi_epi8(d, zero), keepOf(hi));
    _mm_storeu_si128(target, _mm_packus_epi16(_mm_add_epi16(lo, dlo), _mm_add_epi16(hi, dhi)));
}
#endif

#if defined(__SSE2__) && defined(__x86_64__)
// Four neighbouring pixels of a run at once, out[i] a bilinear mix of its own
// texel pairs in the row above (`top01` holds pixels 0 and 1, `top23` pixels
// 2 and 3, each pair left texel low) and in the row below (`bottom01`,
// `bottom23`); `fx` and `fy` hold the pixels' fractions (0..255) in their
// 32-bit lanes. Then modulated and blended ONE, ONE_MINUS_SRC_ALPHA. The same
// bits as four single pixels (bilinear16, then blendNormal16), with no branch
// on the texels: across the edges of many differently turned pictures those
// branches are mispredicted all the time.
template <bool Modulate>
inline void blendFourFiltered(uint32_t* out, __m128i top01, __m128i top23, __m128i bottom01,
                              __m128i bottom23, __m128i fx, __m128i fy,
                              const pixel::Modulation& mod) {
    const __m128i zero = _mm_setzero_si128();
    // 7-bit weights, each copied to both 16-bit halves of its lane.
    fx = _mm_srli_epi32(fx, 1);
    fy = _mm_srli_epi32(fy, 1);
    fx = _mm_or_si128(fx, _mm_slli_epi32(fx, 16));
    fy = _mm_or_si128(fy, _mm_slli_epi32(fy, 16));
    // Down first, each pixel with its own fraction, then across.
    auto pixelPair = [&](__m128i t, __m128i b, __m128i wy0, __m128i wy1, __m128i wx) {
        __m128i v0 = lerp128(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero), wy0);
        __m128i v1 = lerp128(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero), wy1);
        __m128i src = lerp128(_mm_unpacklo_epi64(v0, v1), _mm_unpackhi_epi64(v0, v1), wx);
        if constexpr (Modulate) src = mulDiv256(src, _mm_unpacklo_epi64(mod.lanes, mod.lanes));
        return src;
    };
    __m128i src01 = pixelPair(top01, bottom01, _mm_shuffle_epi32(fy, 0x00),
                              _mm_shuffle_epi32(fy, 0x55), _mm_shuffle_epi32(fx, 0x50));
    __m128i src23 = pixelPair(top23, bottom23, _mm_shuffle_epi32(fy, 0xaa),
                              _mm_shuffle_epi32(fy, 0xff), _mm_shuffle_epi32(fx, 0xfa));
    // What of the target shows through: 256 - alpha (0 for opaque pixels, so
    // the target is replaced, as blendNormal16 does).
    auto keepOf = [](__m128i v) {
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xff), 0xff);
        return _mm_sub_epi16(_mm_set1_epi16(256), _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7)));
    };
    auto* target = reinterpret_cast<__m128i*>(out);
    __m128i d = _mm_loadu_si128(target);
    __m128i d01 = mulDiv256(_mm_unpacklo_epi8(d, zero), keepOf(src01));
    __m128i d23 = mulDiv256(_mm_unpackhi_epi8(d, zero), keepOf(src23));
    _mm_storeu_si128(target,
                     _mm_packus_epi16(_mm_add_epi16(src01, d01), _mm_add_epi16(src23, d23)));
}
#endif

#if defined(__SSE2__) && defined(__x86_64__)
// Four pixels whose sample positions (16.16, minus half a texel) are in the
// lanes of `s` and `t`, all four texels of each inside the picture; a group
// whose texels are all transparent is left alone.
template <bool Modulate>
inline void filterFourAt(uint32_t* out, __m128i s, __m128i t, const TexelSource& src,
                         const pixel::Modulation& mod) {
    const __m128i strideLanes = _mm_set1_epi32(src.stride);
    const __m128i at =
        _mm_add_epi32(_mm_madd_epi16(_mm_srai_epi32(t, 16), strideLanes), _mm_srai_epi32(s, 16));
    alignas(16) int32_t index[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(index), at);
    auto pairAt = [&](int i, int below) {
        return _mm_loadl_epi64(
            reinterpret_cast<const __m128i*>(src.texels + index[i] + (below ? src.stride : 0)));
    };
    __m128i top01 = _mm_unpacklo_epi64(pairAt(0, 0), pairAt(1, 0));
    __m128i top23 = _mm_unpacklo_epi64(pairAt(2, 0), pairAt(3, 0));
    __m128i bottom01 = _mm_unpacklo_epi64(pairAt(0, 1), pairAt(1, 1));
    __m128i bottom23 = _mm_unpacklo_epi64(pairAt(2, 1), pairAt(3, 1));
    __m128i any = _mm_or_si128(_mm_or_si128(top01, top23), _mm_or_si128(bottom01, bottom23));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xffff) return;
    const __m128i fraction = _mm_set1_epi32(0xff);
    blendFourFiltered<Modulate>(out, top01, top23, bottom01, bottom23,
                                _mm_and_si128(_mm_srli_epi32(s, 8), fraction),
                                _mm_and_si128(_mm_srli_epi32(t, 8), fraction), mod);
}
#endif

inline uint64_t pair(uint32_t left, uint32_t right) {
    return left | (static_cast<uint64_t>(right) << 32);
}

inline uint64_t loadPair(const uint32_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Bilinear mix, modulation and blend of one pixel from two texel pairs.
template <class Blend, bool Modulate>
inline void putFiltered(uint32_t& out, uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy,
                        const pixel::Modulation& mod, const Blend& blend) {
#if defined(__SSE2__) && defined(__x86_64__)
    __m128i v = bilinear16(top, bottom, fx, fy);
    if constexpr (Modulate) v = mulDiv256(v, mod.lanes);
    if constexpr (std::is_same_v<Blend, pixel::BlendNormal>) {
        out = blendNormal16(v, out);
    } else {
        out = blend.apply(narrow(v), out);
    }
#else
    auto lo = [](uint64_t p) { return static_cast<uint32_t>(p); };
    auto hi = [](uint64_t p) { return static_cast<uint32_t>(p >> 32); };
    uint32_t src = pixel::lerp256(pixel::lerp256(lo(top), hi(top), fx),
                                  pixel::lerp256(lo(bottom), hi(bottom), fx), fy);
    if constexpr (Modulate) src = mod.apply(src);
    out = blend.apply(src, out);
#endif
}

template <class Blend, bool Modulate>
inline void put(uint32_t& out, uint32_t src, const pixel::Modulation& mod, const Blend& blend) {
    if constexpr (Modulate) src = mod.apply(src);
    out = blend.apply(src, out);
}

// One pixel from a single texel (flat areas mix four equal texels).
template <class Blend, bool Modulate>
inline void putSingle(uint32_t& out, uint32_t p, const pixel::Modulation& mod, const Blend& blend) {
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (std::is_same_v<Blend, pixel::BlendNormal>) {
        if constexpr (!Modulate) {
            if (pixel::alphaOf(p) == 255) {
                out = p;
                return;
            }
            out = blendNormal16(widen(p), out);
        } else {
            out = blendNormal16(mulDiv256(widen(p), mod.lanes), out);
        }
        return;
    }
#endif
    put<Blend, Modulate>(out, p, mod, blend);
}

inline bool flat(uint64_t top, uint64_t bottom) {
    return top == bottom && static_cast<uint32_t>(top) == static_cast<uint32_t>(top >> 32);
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
    uint64_t top = pair(ra[xa], ra[xb]), bottom = pair(rb[xa], rb[xb]);
    if (Blend::skipsZero && (top | bottom) == 0) return;
    putFiltered<Blend, Modulate>(out, top, bottom, fx, fy, mod, blend);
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
            stepsWithin(st.s, st.ds, st.invDs, static_cast<int64_t>(first - 1) << 16,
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
        stepsWithin(st.s, st.ds, st.invDs, static_cast<int64_t>(src.minX) << 16,
                    (static_cast<int64_t>(src.maxX) << 16) - 1, n, k0, k1);
    }
    if (!rowsFixed && k0 <= k1) {
        int t0 = 0, t1 = -1;
        if (src.maxY > src.minY) {
            stepsWithin(st.t, st.dt, st.invDt, static_cast<int64_t>(src.minY) << 16,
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
#if defined(__SSE2__) && defined(__x86_64__)
        if constexpr (std::is_same_v<Blend, pixel::BlendNormal>) {
            for (; k + 3 <= k1; k += 4, sx += 4)
                blendFourVertical<Modulate>(out + k, ra + sx, rb + sx, fy, mod);
        }
#endif
        for (; k <= k1; ++k, ++sx) {
            uint32_t a = ra[sx], b = rb[sx];
            if (Blend::skipsZero && (a | b) == 0) continue;
            if (a == b)
                putSingle<Blend, Modulate>(out[k], a, mod, blend);
            else
                putFiltered<Blend, Modulate>(out[k], a, b, 0, fy, mod, blend);
        }
        s = st.s + st.ds * k;
    } else if (rowsFixed) {
        for (; k <= k1; ++k, s += st.ds) {
            int sx = s >> 16;
            uint64_t top = loadPair(ra + sx), bottom = loadPair(rb + sx);
            if (Blend::skipsZero && (top | bottom) == 0) continue;
            if (flat(top, bottom)) {
                putSingle<Blend, Modulate>(out[k], static_cast<uint32_t>(top), mod, blend);
                continue;
            }
            uint32_t fx = (static_cast<uint32_t>(s) >> 8) & 0xff;
            putFiltered<Blend, Modulate>(out[k], top, bottom, fx, fy, mod, blend);
        }
    } else {
#if defined(__SSE2__) && defined(__x86_64__)
        if constexpr (std::is_same_v<Blend, pixel::BlendNormal>) {
            // Texel offsets come from one multiply-add of 16-bit halves, so
            // rows and the row length must fit in 15 bits.
            if (src.stride < 32768 && src.maxY < 32767) {
                if (int count = (k1 - k + 1) & ~7; src.wide && count > 0) {
                    filterEightRun(Modulate, out + k, count, s, t, st.ds, st.dt, src, mod);
                    k += count;
                    s += count * st.ds;
                    t += count * st.dt;
                }
                const __m128i stepsS = _mm_set_epi32(3 * st.ds, 2 * st.ds, st.ds, 0);
                const __m128i stepsT = _mm_set_epi32(3 * st.dt, 2 * st.dt, st.dt, 0);
                for (; k + 3 <= k1; k += 4, s += 4 * st.ds, t += 4 * st.dt) {
                    filterFourAt<Modulate>(out + k, _mm_add_epi32(_mm_set1_epi32(s), stepsS),
                                           _mm_add_epi32(_mm_set1_epi32(t), stepsT), src, mod);
                }
            }
        }
#endif
        for (; k <= k1; ++k, s += st.ds, t += st.dt) {
            int sx = s >> 16;
            const uint32_t* r0 = src.texels + static_cast<size_t>(t >> 16) * src.stride;
            const uint32_t* r1 = r0 + src.stride;
            uint64_t top = loadPair(r0 + sx), bottom = loadPair(r1 + sx);
            if (Blend::skipsZero && (top | bottom) == 0) continue;
            if (flat(top, bottom)) {
                putSingle<Blend, Modulate>(out[k], static_cast<uint32_t>(top), mod, blend);
                continue;
            }
            uint32_t fx = (static_cast<uint32_t>(s) >> 8) & 0xff;
            uint32_t fyp = (static_cast<uint32_t>(t) >> 8) & 0xff;
            putFiltered<Blend, Modulate>(out[k], top, bottom, fx, fyp, mod, blend);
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
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (Modulate && std::is_same_v<Blend, pixel::BlendNormal>) {
        for (int k = 0; k < n; ++k) {
            uint32_t p = in[k];
            if (p == 0) continue;
            __m128i v = mulDiv256(widen(p), mod.lanes);
            out[k] = blendNormal16(v, out[k]);
        }
        return;
    }
#endif
    for (int k = 0; k < n; ++k) {
        uint32_t p = in[k];
        if (Blend::skipsZero && p == 0) continue;
        put<Blend, Modulate>(out[k], p, mod, blend);
    }
}

}  // namespace engine::raster
