// The renderer's several-pixels-at-once paths must give exactly the bits of
// its one-pixel path (saved screenshots are compared byte for byte), and a
// stretched opaque picture may stand in for a pending clear only where it
// really covers the target.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/render/software/software_renderer.h"
#include "engine/render/software/span_loops.h"
#include "support/render_fixture.h"

namespace {

using render_test::rgba;

#if defined(__SSE2__) && defined(__x86_64__)

// Premultiplied texels of every kind: empty, opaque, half covered.
uint32_t randomTexel(std::mt19937& random) {
    uint32_t a = 0;
    // Two of the four outcomes fall to default, so about half the texels get a random alpha and a
    // quarter each are empty or opaque.
    switch (random() % 4) {
        case 0:
            return 0;
        case 1:
            a = 255;
            break;
        default:
            a = random() % 256;
    }
    // Limited to 0..a so the texel stays validly premultiplied. The order in which the arguments
    // below are evaluated is up to the compiler, so colours may differ between builds, but both
    // paths get the same ones.
    auto channel = [&] { return a == 0 ? 0u : static_cast<uint32_t>(random() % (a + 1)); };
    return rgba(channel(), channel(), channel(), a);
}

uint64_t pairOf(uint32_t left, uint32_t right) {
    // The left texel takes the low half. Widening must come before the shift, since shifting a
    // 32-bit value by 32 is undefined.
    return left | (static_cast<uint64_t>(right) << 32);
}

struct ModulationCase {
    const char* name;
    uint32_t r, g, b, opacity;
};

engine::pixel::Modulation modulationOf(const ModulationCase& c) {
    engine::pixel::Modulation mod;
    // The colour factors already include opacity, to suit premultiplied texels: a tint of 90 at
    // opacity 99 becomes about 35. updateLanes() is called last, once all four factors are set.
    mod.r = engine::pixel::mul255(c.r, c.opacity);
    mod.g = engine::pixel::mul255(c.g, c.opacity);
    mod.b = engine::pixel::mul255(c.b, c.opacity);
    mod.a = c.opacity;
    mod.updateLanes();
    return mod;
}

class GroupFilterTest : public testing::TestWithParam<ModulationCase> {};

TEST_P(GroupFilterTest, FourFilteredPixelsMatchOnePixelAtATime) {
    const engine::pixel::Modulation mod = modulationOf(GetParam());
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        uint64_t top[4], bottom[4];
        uint32_t fx[4], fy[4], target[4];
        for (int i = 0; i < 4; ++i) {
            top[i] = pairOf(randomTexel(random), randomTexel(random));
            bottom[i] = pairOf(randomTexel(random), randomTexel(random));
            fx[i] = random() % 256;
            fy[i] = random() % 256;
            target[i] = randomTexel(random);
        }
        uint32_t expected[4];
        for (int i = 0; i < 4; ++i) {
            // putFiltered() blends in place, so the reference starts from a copy of the target
            // that the group call receives later. The template flag follows mod.identity() for
            // both calls, so like is compared with like.
            expected[i] = target[i];
            if (mod.identity())
                engine::raster::putFiltered<engine::pixel::BlendNormal, false>(
                    expected[i], top[i], bottom[i], fx[i], fy[i], mod, {});
            else
                engine::raster::putFiltered<engine::pixel::BlendNormal, true>(
                    expected[i], top[i], bottom[i], fx[i], fy[i], mod, {});
        }
        // The intrinsics take the highest lane first, so the arguments are reversed to put pixel 0
        // in the lowest lane. In any other order texels would meet the wrong weights and targets.
        auto both = [](uint64_t a, uint64_t b) {
            return _mm_set_epi64x(static_cast<long long>(b), static_cast<long long>(a));
        };
        auto lanes = [](const uint32_t* v) {
            return _mm_set_epi32(static_cast<int>(v[3]), static_cast<int>(v[2]),
                                 static_cast<int>(v[1]), static_cast<int>(v[0]));
        };
        if (mod.identity())
            engine::raster::blendFourFiltered<false>(
                target, both(top[0], top[1]), both(top[2], top[3]), both(bottom[0], bottom[1]),
                both(bottom[2], bottom[3]), lanes(fx), lanes(fy), mod);
        else
            engine::raster::blendFourFiltered<true>(
                target, both(top[0], top[1]), both(top[2], top[3]), both(bottom[0], bottom[1]),
                both(bottom[2], bottom[3]), lanes(fx), lanes(fy), mod);
        // ASSERT ends the test at the first difference, so one defect does not print thousands of
        // lines.
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(target[i], expected[i]) << "round " << round << " pixel " << i;
    }
}

TEST_P(GroupFilterTest, EightPixelsAtATimeMatchOnePixelAtATime) {
    if (!engine::raster::wideVectorsAvailable()) GTEST_SKIP() << "no 256-bit vectors here";
    const engine::pixel::Modulation mod = modulationOf(GetParam());
    constexpr int kSide = 24;
    std::mt19937 random(5);
    std::vector<uint32_t> texels(kSide * kSide);
    for (uint32_t& t : texels) t = randomTexel(random);
    engine::raster::TexelSource src{};
    // src points into the vector, which must keep its size and outlive the calls below. maxX and
    // maxY are the last valid index, 23, not the size.
    src.texels = texels.data();
    src.stride = kSide;
    src.maxX = src.maxY = kSide - 1;
    src.wide = true;
    for (int round = 0; round < 2000; ++round) {
        // Eight steps of up to 1.5 texels each way from the centre stay
        // inside, with the second row and column of every sample.
        int32_t s = (8 << 16) + static_cast<int32_t>(random() % 0x10000);
        int32_t t = (8 << 16) + static_cast<int32_t>(random() % 0x10000);
        int32_t ds = static_cast<int32_t>(random() % 0x30000) - 0x18000;
        int32_t dt = static_cast<int32_t>(random() % 0x30000) - 0x18000;
        // Steps going back need a later start. The eighth pixel is seven steps away, up to 10.5
        // texels: from 8 that would reach -2.5, from 11 it stops at 0.5. Going forward ends below
        // 19.5, so the right neighbour is at most 20 of 23.
        if (ds < 0) s += 3 << 16;
        if (dt < 0) t += 3 << 16;
        uint32_t target[8], expected[8];
        for (int i = 0; i < 8; ++i) target[i] = expected[i] = randomTexel(random);
        for (int i = 0; i < 8; ++i) {
            int32_t si = s + i * ds, ti = t + i * dt;
            // p is the top left of the 2 x 2 block, and kSide steps down a row. The weight is the
            // top eight bits of the fraction: si = 0x94000 gives texel 9 and fx = 0x40, a quarter
            // of the way to the next.
            const uint32_t* p = texels.data() + (ti >> 16) * kSide + (si >> 16);
            uint32_t fx = (static_cast<uint32_t>(si) >> 8) & 0xff;
            uint32_t fy = (static_cast<uint32_t>(ti) >> 8) & 0xff;
            if (mod.identity())
                engine::raster::putFiltered<engine::pixel::BlendNormal, false>(
                    expected[i], pairOf(p[0], p[1]), pairOf(p[kSide], p[kSide + 1]), fx, fy, mod,
                    {});
            else
                engine::raster::putFiltered<engine::pixel::BlendNormal, true>(
                    expected[i], pairOf(p[0], p[1]), pairOf(p[kSide], p[kSide + 1]), fx, fy, mod,
                    {});
        }
        engine::raster::filterEightRun(!mod.identity(), target, 8, s, t, ds, dt, src, mod);
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(target[i], expected[i]) << "round " << round << " pixel " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Modulations, GroupFilterTest,
                         testing::Values(ModulationCase{"untinted", 255, 255, 255, 255},
                                         ModulationCase{"tinted", 255, 208, 26, 255},
                                         ModulationCase{"tinted_faded", 90, 250, 160, 99}),
                         [](const testing::TestParamInfo<ModulationCase>& c) {
                             return std::string(c.param.name);
                         });

TEST(VerticalMixTest, OpaqueRowsReplaceTheTargetWithTheBitsOfTheBlend) {
    std::mt19937 random(11);
    const engine::pixel::Modulation identity;
    for (int round = 0; round < 2000; ++round) {
        uint32_t upper[4], lower[4], target[4], expected[4];
        for (int i = 0; i < 4; ++i) {
            // Forcing alpha to 255 keeps the texels premultiplied, since no colour can exceed it.
            // The random target must then leave no trace in the result.
            upper[i] = randomTexel(random) | 0xff000000u;
            lower[i] = randomTexel(random) | 0xff000000u;
            target[i] = randomTexel(random);
        }
        uint32_t fy = random() % 256;
        for (int i = 0; i < 4; ++i) {
            expected[i] = target[i];
            // A lone texel widened to 64 bits leaves the right neighbour empty. With fx = 0 that
            // neighbour has no weight, so only the vertical mix remains.
            engine::raster::putFiltered<engine::pixel::BlendNormal, false>(
                expected[i], upper[i], lower[i], 0, fy, identity, {});
        }
        engine::raster::blendFourVertical<false>(target, upper, lower, fy, identity);
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(target[i], expected[i]) << "round " << round << " pixel " << i;
    }
}

#endif

struct CoverCase {
    const char* name;
    float width;  // of the stretched picture, in pixels of a 6 x 5 target
    // Must agree with width: true when at least one column's centre lies beyond the picture. It
    // also turns off the colour check for the pixels the picture reaches.
    bool clearShows;
};

class StretchedCoverTest : public testing::TestWithParam<CoverCase> {};

TEST_P(StretchedCoverTest, TheClearColourShowsOnlyWhereThePictureDoesNotReach) {
    const CoverCase& c = GetParam();
    constexpr int kW = 6, kH = 5;
    std::unique_ptr<engine::Texture2D, void (*)(engine::Texture2D*)> texture(
        render_test::makeTexture(2, 2,
                                 {rgba(255, 0, 0, 255), rgba(0, 255, 0, 255), rgba(0, 0, 0, 255),
                                  rgba(255, 255, 255, 255)}),
        [](engine::Texture2D* t) { t->release(); });
    // No mix of the picture's red, green, black and white gives this colour, because blue comes
    // only from white, which brings equal red and green. Finding it therefore means the clear
    // shows.
    const uint32_t clearColour = rgba(0, 0, 255, 255);
    engine::SoftwareRenderer r(kW, kH);
    r.clear(engine::Color4B{0, 0, 255, 255});
    // Stretched, not turned: filtered, so the clear cannot be skipped for
    // a whole-pixel copy.
    r.drawTexturedQuad(*texture, engine::Rect(0, 0, 2, 2), engine::Size(2, 2),
                       engine::AffineTransform::scaling(c.width / 2, kH / 2.0f),
                       engine::Color3B::white(), 255, engine::BlendFunc::normal());
    for (int x = 0; x < kW; ++x) {
        // A pixel counts as reached when its centre is left of the picture's right edge. At width
        // 4.4, column 3 (centre 3.5) is reached, while columns 4 and 5 must keep the clear colour
        // exactly.
        bool reached = x + 0.5f < c.width;
        for (int y = 0; y < kH; ++y) {
            uint32_t p = r.pixelAt(x, y);
            EXPECT_EQ(engine::pixel::alphaOf(p), 255u) << x << "," << y;
            if (!reached) {
                EXPECT_EQ(p, clearColour) << x << "," << y;
            } else if (!c.clearShows) {
                EXPECT_NE(p, clearColour) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, StretchedCoverTest,
                         testing::Values(CoverCase{"whole_target", 6, false},
                                         CoverCase{"beyond_the_target", 7.5f, false},
                                         CoverCase{"short_of_the_right_edge", 4.4f, true}),
                         [](const testing::TestParamInfo<CoverCase>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
