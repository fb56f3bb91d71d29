#include "engine/platform/random.h"

namespace engine {

namespace {
constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;
constexpr uint64_t kLcgMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kLcgIncrement = 0xB;
}  // namespace

void RandomSource::reseed(uint64_t seed) {
    state32_ = seed;
    // As srand48: the seed's low 32 bits become the high 32 bits of the
    // 48-bit state, the low 16 bits are 0x330E.
    state48_ = ((seed & 0xFFFFFFFFULL) << 16) | 0x330EULL;
}

uint32_t RandomSource::next32() {
    // splitmix64: every 64-bit state value is visited once per period; the
    // upper half of the mixed output is uniform over 32 bits.
    state32_ += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state32_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<uint32_t>(z >> 32);
}

long RandomSource::lrand48() {
    state48_ = (kLcgMultiplier * state48_ + kLcgIncrement) & kMask48;
    return static_cast<long>(state48_ >> 17);
}

}  // namespace engine
