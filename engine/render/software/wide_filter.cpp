/*
 * Connects the baseline span loops to the AVX2 templates through a processor probe and a run
 * filter.
 */
#include "engine/render/software/wide_filter.h"

namespace engine::raster {

bool wideVectorsAvailable() {
#ifdef ENGINE_WIDE_FILTER
    return __builtin_cpu_supports("avx2");
#else
    // Must stay false: filterEightRun draws nothing in this build, yet drawTexturedRun would still
    // step past its pixels.
    return false;
#endif
}

void filterEightRun(bool modulate, uint32_t* out, int count, int32_t s, int32_t t, int32_t ds,
                    int32_t dt, const TexelSource& src, const pixel::Modulation& mod) {
#ifdef ENGINE_WIDE_FILTER
    // Chosen once per run, so the pixel loop never tests the flag.
    if (modulate)
        filterEightAtATime<true>(out, count, s, t, ds, dt, src, mod);
    else
        filterEightAtATime<false>(out, count, s, t, ds, dt, src, mod);
#else
    (void)modulate, (void)out, (void)count, (void)s, (void)t, (void)ds, (void)dt, (void)src,
        (void)mod;
#endif
}

}  // namespace engine::raster
