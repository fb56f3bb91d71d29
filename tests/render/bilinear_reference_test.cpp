// The renderer's fast paths (fixed point, clamp-free interiors, unit-scale
// snapping, row skipping, several pixels at once) against a plain
// floating-point bilinear sampler blending over an opaque backdrop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/software/software_renderer.h"
#include "engine/render/texture.h"
#include "support/render_fixture.h"

namespace {

using engine::AffineTransform;
using engine::Vec2;
using render_test::rgba;

constexpr int kTexW = 9, kTexH = 7, kTarget = 48;

// Texels that vary in every channel, with a transparent column and row so
// the row skipping has something to skip.
std::vector<uint32_t> patternTexels() {
    std::vector<uint32_t> t(kTexW * kTexH);
    for (int y = 0; y < kTexH; ++y) {
        for (int x = 0; x < kTexW; ++x) {
            // Outside the transparent column and row, alpha runs from 120 to 240, so no texel is
            // opaque and the backdrop shows through each one. Colour never exceeds alpha, as
            // premultiplied data needs: texel (8, 5) gets a = 120 + 15 * 4 = 180, r = 160, g =
            // 128, b = 90.
            uint32_t a = (x == 0 || y == kTexH - 1) ? 0 : 120 + 15 * ((x + y) % 9);
            uint32_t r = a * x / kTexW, g = a * y / kTexH, b = a / 2;
            t[y * kTexW + x] = rgba(r, g, b, a);
        }
    }
    return t;
}

double channel(uint32_t p, int c) {
    // Channel 0 is the low byte, red, and channel 3 the high byte, alpha. Returning a double keeps
    // integer rounding out of the sampler.
    return (p >> (c * 8)) & 0xff;
}

// Clamp-to-edge bilinear sample at texel coordinates (s, t) (texel centres
// at half units), channel c.
double sample(const std::vector<uint32_t>& tex, double s, double t, int c) {
    double x = s - 0.5, y = t - 0.5;
    // floor() rather than a bare cast keeps the weights between 0 and 1 left of the first texel
    // centre: s = 0.25 gives x = -0.25, x0 = -1 and fx = 0.75, and clamping then reads column 0
    // for both neighbours.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    double fx = x - x0, fy = y - y0;
    auto at = [&](int xi, int yi) {
        xi = std::clamp(xi, 0, kTexW - 1);
        yi = std::clamp(yi, 0, kTexH - 1);
        return channel(tex[yi * kTexW + xi], c);
    };
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

struct SamplingCase {
    const char* name;
    float scaleX, scaleY, degrees;
    bool flipX;
    engine::Color3B tint = engine::Color3B::white();
    uint8_t opacity = 255;
};

class BilinearReferenceTest : public testing::TestWithParam<SamplingCase> {};

TEST_P(BilinearReferenceTest, MatchesAPlainSamplerAwayFromTheEdges) {
    const SamplingCase& c = GetParam();
    std::vector<uint32_t> texels = patternTexels();
    std::unique_ptr<engine::Texture2D, void (*)(engine::Texture2D*)> texture(
        render_test::makeTexture(kTexW, kTexH, texels), [](engine::Texture2D* t) { t->release(); });

    // Centred in the target, turned and scaled about the quad's centre.
    AffineTransform world =
        AffineTransform::translation(kTarget / 2.0f + 0.3f, kTarget / 2.0f - 0.2f) *
        AffineTransform::rotationClockwise(c.degrees) *
        AffineTransform::scaling(c.scaleX, c.scaleY) *
        AffineTransform::translation(-kTexW / 2.0f, -kTexH / 2.0f);
    engine::SoftwareRenderer r(kTarget, kTarget);
    // Must hold the same colour as the clear() below, since the expected values are computed from
    // it.
    const double under[4] = {40, 80, 120, 255};  // an opaque backdrop to blend over
    r.clear(engine::Color4B{40, 80, 120, 255});
    r.drawTexturedQuad(*texture, engine::Rect(0, 0, kTexW, kTexH), engine::Size(kTexW, kTexH),
                       world, c.tint, c.opacity, engine::BlendFunc::normal(), c.flipX, false);

    AffineTransform toNode = world.inverse();
    int compared = 0;
    for (int py = 0; py < kTarget; ++py) {
        for (int px = 0; px < kTarget; ++px) {
            // Pixel rows count down from the top while y in the quad's space points up, so row 0
            // has its centre at y = 47.5.
            Vec2 node = toNode.apply({px + 0.5f, kTarget - (py + 0.5f)});
            // Stay a pixel clear of the edges, where coverage decides.
            if (node.x < 1.5f || node.y < 1.5f || node.x > kTexW - 1.5f || node.y > kTexH - 1.5f)
                continue;
            // A mirrored quad reads its columns from the far side: node.x = 2 samples s = 7 of the
            // 9 texels. t is turned over in every case, because texel rows are stored top first.
            double s = c.flipX ? kTexW - node.x : node.x;
            double t = kTexH - node.y;
            // A unit-scale axis is snapped so texel centres land on pixel centres.
            if (std::fabs(std::fabs(c.scaleX) - 1) < 1e-6 && c.degrees == 0)
                s = std::round(s - 0.5) + 0.5;
            // After rounding, the fraction in sample() is zero on that axis: 3.3 becomes 3.5,
            // exactly the centre of texel 3.
            if (std::fabs(std::fabs(c.scaleY) - 1) < 1e-6 && c.degrees == 0)
                t = std::round(t - 0.5) + 0.5;
            uint32_t got = r.pixelAt(px, py);
            // Tint leaves alpha alone, while opacity scales all four channels because the texels
            // are premultiplied.
            const double factor[4] = {c.tint.r / 255.0, c.tint.g / 255.0, c.tint.b / 255.0, 1.0};
            double alpha = sample(texels, s, t, 3) * c.opacity / 255.0;
            for (int ch = 0; ch < 4; ++ch) {
                double source = sample(texels, s, t, ch) * factor[ch] * c.opacity / 255.0;
                // With texel alpha 180 and opacity 99, alpha is about 70, so 73 percent of the
                // backdrop remains and its red of 40 contributes about 29. The alpha channel
                // itself comes to 255, as the backdrop is opaque.
                double expected = source + under[ch] * (1 - alpha / 255.0);
                EXPECT_NEAR(channel(got, ch), expected, 3)
                    << "pixel " << px << "," << py << " channel " << ch;
            }
            ++compared;
        }
    }
    // Keeps the test from passing with nothing compared. The shrunk case has 6 x 4 units left
    // inside the margin, or 5.4 x 3.4 pixels, which still holds at least 15 pixel centres.
    EXPECT_GT(compared, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Transforms, BilinearReferenceTest,
    testing::Values(SamplingCase{"enlarged_and_turned", 3.1f, 2.7f, 20, false},
                    SamplingCase{"shrunk", 0.9f, 0.85f, 0, false},
                    SamplingCase{"squeezed_vertically", 1, 0.8f, 0, false},
                    SamplingCase{"stretched_mirrored", 2.3f, 3, 0, true},
                    SamplingCase{"quarter_turn", 3, 3, 90, false},
                    SamplingCase{"steep_turn_mirrored", 2.5f, 4, 135, true},
                    SamplingCase{"tinted_squeezed", 1, 0.8f, 0, false, {200, 120, 60}, 200},
                    SamplingCase{"tinted_turned", 2.6f, 3.3f, 33, false, {90, 250, 160}, 255},
                    SamplingCase{"faded_stretched", 2.2f, 1.7f, 0, false, {255, 255, 255}, 99}),
    [](const testing::TestParamInfo<SamplingCase>& c) { return std::string(c.param.name); });

TEST(DeferredClearTest, APictureWithHolesStillShowsTheClearColourThrough) {
    engine::SoftwareRenderer r(2, 1);
    r.clear(engine::Color4B{0, 0, 255, 255});
    std::unique_ptr<engine::Texture2D, void (*)(engine::Texture2D*)> texture(
        render_test::makeTexture(2, 1, {rgba(255, 0, 0, 255), 0}),
        [](engine::Texture2D* t) { t->release(); });
    // The quad covers both pixels of the target, but its second texel is fully transparent, so the
    // clear must still be carried out beneath it.
    r.drawTexturedQuad(*texture, engine::Rect(0, 0, 2, 1), engine::Size(2, 1),
                       AffineTransform::identity(), engine::Color3B::white(), 255,
                       engine::BlendFunc::normal());
    EXPECT_EQ(r.pixelAt(0, 0), rgba(255, 0, 0, 255));
    EXPECT_EQ(r.pixelAt(1, 0), rgba(0, 0, 255, 255));
}

TEST(DeferredClearTest, AnOpaquePictureOverTheWholeTargetReplacesIt) {
    engine::SoftwareRenderer r(2, 1);
    r.clear(engine::Color4B{0, 0, 255, 255});
    std::unique_ptr<engine::Texture2D, void (*)(engine::Texture2D*)> texture(
        render_test::makeTexture(2, 1, {rgba(255, 0, 0, 255), rgba(0, 255, 0, 255)}),
        [](engine::Texture2D* t) { t->release(); });
    // The texels are opaque but the draw is not: red keeps 255 * 128 / 255 = 128 and the blue
    // below 255 * 127 / 255 = 127. Dropping the clear on the strength of the texels alone would
    // lose that blue.
    r.drawTexturedQuad(*texture, engine::Rect(0, 0, 2, 1), engine::Size(2, 1),
                       AffineTransform::identity(), engine::Color3B::white(), 128,
                       engine::BlendFunc::normal());
    // Half opacity: the clear colour must still be underneath.
    EXPECT_TRUE(render_test::near(r.pixelAt(0, 0), rgba(128, 0, 127, 255)))
        << render_test::describe(r.pixelAt(0, 0));
}

}  // namespace
