/*
 * Checks RandomSource's two generators. lrand48 must give known values and match the C library
 * draw for draw, next32 must fill its range evenly, and one reseed must restart both. Every seed
 * is fixed, so a run gives the same result each time.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using namespace engine;

namespace {

// lrand48 after srand48(seed): the 48-bit generator X' = 0x5DEECE66D X + 0xB
// (mod 2^48), X0 = seed << 16 | 0x330E, result X >> 17.
struct Lrand48Case {
    uint64_t seed;
    std::array<long, 3> first;
};

TEST(RandomTest, Lrand48FollowsThe48BitGenerator) {
    // For seed 0, X0 is 0x330E = 13070; one step gives 48083817484545 mod 2^48, and shifting that
    // right by 17 gives 366850414.
    const Lrand48Case cases[] = {
        {0, {366850414, 1610402240, 206956554}},
        {1, {89400484, 976015093, 1792756325}},
        {12345, {483889296, 1973930609, 444188209}},
    };
    for (const Lrand48Case& c : cases) {
        RandomSource random(c.seed);
        for (long expected : c.first) EXPECT_EQ(random.lrand48(), expected) << c.seed;
    }
}

TEST(RandomTest, Lrand48MatchesTheCLibrary) {
    for (long seed : {7L, 99L, 0x7FFFFFFFL}) {
        RandomSource random(static_cast<uint64_t>(seed));
        ::srand48(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.lrand48(), ::lrand48()) << seed;
    }
}

TEST(RandomTest, ReseedingReplaysBothSources) {
    RandomSource random(42);
    uint32_t a = random.next32();
    long b = random.lrand48();
    // This extra draw moves next32 further from its start, so the reseed has to rewind it.
    random.next32();
    random.reseed(42);
    EXPECT_EQ(random.next32(), a);
    EXPECT_EQ(random.lrand48(), b);
    EXPECT_NE(RandomSource(43).next32(), a);
}

TEST(RandomTest, Next32SpreadsEvenlyOverItsRange) {
    RandomSource random(1);
    constexpr int kDraws = 160000;
    std::array<int, 16> top{};  // by the four highest bits
    std::array<int, 16> low{};  // by the four lowest bits
    for (int i = 0; i < kDraws; ++i) {
        uint32_t v = random.next32();
        ++top[v >> 28];
        ++low[v & 15];
    }
    for (int i = 0; i < 16; ++i) {
        // Each bucket expects 160000 / 16 = 10000 draws and may be off by 500, about five standard
        // deviations.
        EXPECT_NEAR(top[i], kDraws / 16, kDraws / 16 / 20) << i;
        EXPECT_NEAR(low[i], kDraws / 16, kDraws / 16 / 20) << i;
    }
}

}  // namespace
