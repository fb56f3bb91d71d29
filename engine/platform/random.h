#pragma once

#include <cstdint>

namespace engine {

// The game's random sources, seeded by the host so a run can be replayed:
// a uniform 32-bit source (in place of arc4random) and an lrand48-style one
// (the 48-bit linear congruential generator, 31-bit non-negative results).
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) { reseed(seed); }
    void reseed(uint64_t seed);

    uint32_t next32();
    long lrand48();

private:
    uint64_t state32_ = 0;
    uint64_t state48_ = 0;
};

}  // namespace engine
