#pragma once

// The inner loop of a turned picture eight pixels at a time with 256-bit
// integer vectors, for processors that have them (checked at run time: the
// baseline build targets plain SSE2). The same bits as the four-pixel and
// one-pixel paths, so a picture does not depend on the processor it is drawn
// on.

#include <cstdint>

#include "engine/render/software/span_loops.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ENGINE_WIDE_FILTER 1
#endif

namespace engine::raster {

// True when the processor runs the eight-pixel loop.
bool wideVectorsAvailable();

#ifdef ENGINE_WIDE_FILTER

#define ENGINE_WIDE_TARGET __attribute__((target("avx2")))

ENGINE_WIDE_TARGET inline __m256i lerp128Wide(__m256i x, __m256i y, __m256i w) {
    __m256i step =
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(y, x), w), _mm256_set1_epi16(64));
    return _mm256_add_epi16(x, _mm256_srai_epi16(step, 7));
}

ENGINE_WIDE_TARGET inline __m256i mulDiv256Wide(__m256i a, __m256i b) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, b), _mm256_set1_epi16(128)), 8);
}

// Pixels `first` to first + 3 of a group of eight: `top` and `bottom` hold
// their texel pairs (gathered, pixel order), `fx` and `fy` the weights of all
// eight (7 bits, copied to both halves of each 32-bit lane).
template <bool Modulate>
ENGINE_WIDE_TARGET inline void blendFourWide(uint32_t* out, __m256i top, __m256i bottom, __m256i fx,
                                             __m256i fy, int first, __m256i modLanes) {
    const __m256i zero = _mm256_setzero_si256();
    // Unpacking works within 128-bit halves: pixels 0 and 2 come out in one
    // register, 1 and 3 in the other.
    __m256i wy02 = _mm256_permutevar8x32_epi32(
        fy,
        _mm256_setr_epi32(first, first, first, first, first + 2, first + 2, first + 2, first + 2));
    __m256i wy13 = _mm256_permutevar8x32_epi32(
        fy, _mm256_setr_epi32(first + 1, first + 1, first + 1, first + 1, first + 3, first + 3,
                              first + 3, first + 3));
    __m256i v02 =
        lerp128Wide(_mm256_unpacklo_epi8(top, zero), _mm256_unpacklo_epi8(bottom, zero), wy02);
    __m256i v13 =
        lerp128Wide(_mm256_unpackhi_epi8(top, zero), _mm256_unpackhi_epi8(bottom, zero), wy13);
    __m256i wx = _mm256_permutevar8x32_epi32(
        fx, _mm256_setr_epi32(first, first, first + 1, first + 1, first + 2, first + 2, first + 3,
                              first + 3));
    // Left texels of pixels 0, 1 | 2, 3 against their right texels.
    __m256i src = lerp128Wide(_mm256_unpacklo_epi64(v02, v13), _mm256_unpackhi_epi64(v02, v13), wx);
    if constexpr (Modulate) src = mulDiv256Wide(src, modLanes);
    __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, 0xff), 0xff);
    __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256),
                                    _mm256_add_epi16(alpha, _mm256_srli_epi16(alpha, 7)));
    auto* target = reinterpret_cast<__m128i*>(out);
    __m256i d = _mm256_cvtepu8_epi16(_mm_loadu_si128(target));
    __m256i mixed = _mm256_add_epi16(src, mulDiv256Wide(d, keep));
    __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, zero), 0xd8);
    _mm_storeu_si128(target, _mm256_castsi256_si128(packed));
}

// `count` (a multiple of eight) pixels from `out` on, sample positions s, t
// (16.16, minus half a texel) stepping by ds, dt; every texel they read lies
// inside the picture, whose rows and row length fit in 15 bits.
template <bool Modulate>
ENGINE_WIDE_TARGET void filterEightAtATime(uint32_t* out, int count, int32_t s, int32_t t,
                                           int32_t ds, int32_t dt, const TexelSource& src,
                                           const pixel::Modulation& mod) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i stepsS = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(ds));
    const __m256i stepsT = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dt));
    const __m256i strideLanes = _mm256_set1_epi32(src.stride);
    const __m128i below = _mm_set1_epi32(src.stride);
    const __m256i weight = _mm256_set1_epi32(0x7f);
    const __m256i modLanes = _mm256_broadcastq_epi64(mod.lanes);
    const auto* texels = reinterpret_cast<const long long*>(src.texels);
    for (int k = 0; k < count; k += 8, s += 8 * ds, t += 8 * dt) {
        __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(s), stepsS);
        __m256i tv = _mm256_add_epi32(_mm256_set1_epi32(t), stepsT);
        __m256i at = _mm256_add_epi32(_mm256_madd_epi16(_mm256_srai_epi32(tv, 16), strideLanes),
                                      _mm256_srai_epi32(sv, 16));
        __m128i at0 = _mm256_castsi256_si128(at), at4 = _mm256_extracti128_si256(at, 1);
        __m256i top0 = _mm256_i32gather_epi64(texels, at0, 4);
        __m256i top4 = _mm256_i32gather_epi64(texels, at4, 4);
        __m256i bottom0 = _mm256_i32gather_epi64(texels, _mm_add_epi32(at0, below), 4);
        __m256i bottom4 = _mm256_i32gather_epi64(texels, _mm_add_epi32(at4, below), 4);
        __m256i any =
            _mm256_or_si256(_mm256_or_si256(top0, top4), _mm256_or_si256(bottom0, bottom4));
        if (_mm256_testz_si256(any, any)) continue;
        __m256i fx = _mm256_and_si256(_mm256_srli_epi32(sv, 9), weight);
        __m256i fy = _mm256_and_si256(_mm256_srli_epi32(tv, 9), weight);
        fx = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        fy = _mm256_or_si256(fy, _mm256_slli_epi32(fy, 16));
        blendFourWide<Modulate>(out + k, top0, bottom0, fx, fy, 0, modLanes);
        blendFourWide<Modulate>(out + k + 4, top4, bottom4, fx, fy, 4, modLanes);
    }
}

#undef ENGINE_WIDE_TARGET

#endif

}  // namespace engine::raster
