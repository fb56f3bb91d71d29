/*
 * Draws small pictures onto targets of a few pixels and reads the result back pixel by pixel. A
 * typical test builds a renderer and a texture, issues one quad draw and compares pixelAt with a
 * packed colour, exactly where texels land on pixels and through near where channels are rounded.
 * Blending and orientation run as parameterised suites, each row of the table becoming its own
 * test. World coordinates grow upwards from the bottom-left corner while texels and pixelAt count
 * rows from the top, so the expected values depend on that turn. The later tests push the
 * transform to extreme scales and write a frame to disk.
 */
#include "engine/render/software/software_renderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/render/texture.h"
#include "support/png_reader.h"
#include "support/render_fixture.h"
#include "support/temporary_folder.h"

namespace {

using engine::AffineTransform;
using engine::BlendFactor;
using engine::BlendFunc;
using engine::Color3B;
using engine::Rect;
using engine::Size;
using engine::SoftwareRenderer;
using engine::Texture2D;
using render_test::describe;
using render_test::makeTexture;
using render_test::near;
using render_test::rgba;

// Textures are given back with release() rather than delete, so a plain unique_ptr would end them
// the wrong way.
struct TextureDeleter {
    void operator()(Texture2D* t) const { t->release(); }
};
using TexturePtr = std::unique_ptr<Texture2D, TextureDeleter>;

// Texels are listed row by row from the top, so a 2 x 2 list reads top left, top right, bottom
// left, bottom right.
TexturePtr texture(int w, int h, const std::vector<uint32_t>& texels) {
    return TexturePtr(makeTexture(w, h, texels));
}

// Draws the whole texture at its own size with its bottom-left corner at (x, y).
void drawAt(SoftwareRenderer& r, const Texture2D& t, float x, float y, BlendFunc blend,
            Color3B tint = Color3B::white(), uint8_t opacity = 255) {
    // Using the content size both as source rectangle and as drawn size gives one texel per pixel,
    // so at whole-number positions nothing is filtered.
    Size size = t.getContentSize();
    r.drawTexturedQuad(t, Rect(0, 0, size.width, size.height), size,
                       AffineTransform::translation(x, y), tint, opacity, blend);
}

// Colours are packed with red in the lowest byte and alpha in the highest. The source is
// premultiplied: half-covered red is (128, 0, 0, 128), not (255, 0, 0, 128).
struct BlendCase {
    const char* name;
    BlendFunc blend;
    uint32_t source, destination, expected;
};

class BlendTest : public testing::TestWithParam<BlendCase> {};

TEST_P(BlendTest, CombinesOnePixelAsTheFactorsSay) {
    const BlendCase& c = GetParam();
    SoftwareRenderer r(1, 1);
    // The destination is laid down by clear, so the quad is the only blended draw. Its bytes are
    // unpacked by hand: for opaque blue the low byte gives red 0 and bits 16 to 23 give blue 255.
    r.clear(engine::Color4B{static_cast<uint8_t>(c.destination & 0xff),
                            static_cast<uint8_t>((c.destination >> 8) & 0xff),
                            static_cast<uint8_t>((c.destination >> 16) & 0xff),
                            static_cast<uint8_t>(c.destination >> 24)});
    TexturePtr t = texture(1, 1, {c.source});
    drawAt(r, *t, 0, 0, c.blend);
    // Blending rounds to whole bytes, so equality would be too strict: in erase_half the blue
    // channel is 50 * 127 / 255 = 24.9, listed as 25.
    EXPECT_TRUE(near(r.pixelAt(0, 0), c.expected)) << describe(r.pixelAt(0, 0));
}

// The factors act on alpha as well as on colour. In the "alpha" case the source alpha becomes 128
// * 128 / 255 = 64 and the destination keeps 127, which gives 191 instead of 255.
constexpr BlendFunc kAlphaBlend{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
// Sums must stop at 255 rather than wrap: in "one_one" the alphas 100 + 200 end as 255, not 44.
constexpr BlendFunc kAddBlend{BlendFactor::One, BlendFactor::One};
// The source is scaled by what is already there and the destination itself is dropped: red is 128
// * 200 / 255 = 100, and blue is 0 because the source has none.
constexpr BlendFunc kMultiplyBlend{BlendFactor::DstColor, BlendFactor::Zero};

// The lambda at the end turns each case's name into the suffix of its test name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Premultiplied, BlendTest,
    testing::Values(
        // Half-covered red over opaque blue: red + blue * (1 - 0.5).
        BlendCase{"normal", BlendFunc::normal(), rgba(128, 0, 0, 128), rgba(0, 0, 255, 255),
                  rgba(128, 0, 127, 255)},
        BlendCase{"normal_opaque", BlendFunc::normal(), rgba(10, 20, 30, 255), rgba(0, 0, 255, 255),
                  rgba(10, 20, 30, 255)},
        BlendCase{"normal_over_transparent", BlendFunc::normal(), rgba(64, 32, 0, 128),
                  rgba(0, 0, 0, 0), rgba(64, 32, 0, 128)},
        // SRC_ALPHA multiplies the (already premultiplied) colour once more.
        BlendCase{"alpha", kAlphaBlend, rgba(128, 0, 0, 128), rgba(0, 0, 255, 255),
                  rgba(64, 0, 127, 191)},
        BlendCase{"additive", BlendFunc::additive(), rgba(200, 100, 0, 255),
                  rgba(100, 100, 100, 255), rgba(255, 200, 100, 255)},
        BlendCase{"one_one", kAddBlend, rgba(100, 0, 50, 100), rgba(100, 100, 100, 200),
                  rgba(200, 100, 150, 255)},
        // Erasing scales colour and alpha of the destination alike.
        BlendCase{"erase_half", BlendFunc::erase(), rgba(255, 255, 255, 128),
                  rgba(200, 100, 50, 255), rgba(100, 50, 25, 127)},
        BlendCase{"erase_opaque", BlendFunc::erase(), rgba(255, 255, 255, 255),
                  rgba(200, 100, 50, 255), rgba(0, 0, 0, 0)},
        BlendCase{"erase_transparent_keeps", BlendFunc::erase(), rgba(0, 0, 0, 0),
                  rgba(200, 100, 50, 255), rgba(200, 100, 50, 255)},
        BlendCase{"multiply", kMultiplyBlend, rgba(128, 255, 0, 255), rgba(200, 100, 50, 255),
                  rgba(100, 100, 0, 255)}),
    [](const testing::TestParamInfo<BlendCase>& c) { return std::string(c.param.name); });

TEST(SoftwareRendererTest, TintAndOpacityModulatePremultipliedColour) {
    SoftwareRenderer r(1, 1);
    TexturePtr white = texture(1, 1, {rgba(255, 255, 255, 255)});
    // Opacity has to scale all four channels because the colour is premultiplied, while the tint
    // touches colour only. Green is 255 * 128 / 255 = 128 after the tint and 64 after the opacity;
    // alpha is 128. The fresh target is transparent, so nothing is added from below.
    drawAt(r, *white, 0, 0, BlendFunc::normal(), Color3B{255, 128, 0}, 128);
    EXPECT_TRUE(near(r.pixelAt(0, 0), rgba(128, 64, 0, 128))) << describe(r.pixelAt(0, 0));
}

// A 2 x 2 picture with one colour per corner, row 0 at the top.
constexpr uint32_t kTopLeft = rgba(255, 0, 0, 255), kTopRight = rgba(0, 255, 0, 255),
                   kBottomLeft = rgba(0, 0, 255, 255), kBottomRight = rgba(255, 255, 255, 255);

// Positions are those on the target as seen on the screen, whichever texel ends up there.
struct Corners {
    uint32_t topLeft, topRight, bottomLeft, bottomRight;
};

// The second argument of pixelAt counts down from the top, so y 0 is the upper row.
Corners cornersOf(const SoftwareRenderer& r) {
    return {r.pixelAt(0, 0), r.pixelAt(1, 0), r.pixelAt(0, 1), r.pixelAt(1, 1)};
}

// The world transform moves the quad, whereas flipX and flipY mirror the picture inside it. The
// expected corners describe the target, so "flipped_x" lists kTopRight first.
struct OrientationCase {
    const char* name;
    AffineTransform world;
    bool flipX, flipY;
    Corners expected;
};

class OrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationTest, PutsEachCornerWhereTheTransformSendsIt) {
    const OrientationCase& c = GetParam();
    SoftwareRenderer r(2, 2);
    TexturePtr t = texture(2, 2, {kTopLeft, kTopRight, kBottomLeft, kBottomRight});
    // Each pixel centre falls on a texel centre in these cases, even when mirrored or turned, so
    // the colours can be compared exactly.
    r.drawTexturedQuad(*t, Rect(0, 0, 2, 2), Size(2, 2), c.world, Color3B::white(), 255,
                       BlendFunc::normal(), c.flipX, c.flipY);
    Corners got = cornersOf(r);
    // Comparing the described text makes a failure print readable colours instead of packed
    // integers.
    EXPECT_EQ(describe(got.topLeft), describe(c.expected.topLeft));
    EXPECT_EQ(describe(got.topRight), describe(c.expected.topRight));
    EXPECT_EQ(describe(got.bottomLeft), describe(c.expected.bottomLeft));
    EXPECT_EQ(describe(got.bottomRight), describe(c.expected.bottomRight));
}

// Rotation about the centre of the 2 x 2 target.
AffineTransform aboutCentre(const AffineTransform& m) {
    // Applied from right to left: the centre goes to the origin, m acts, and the centre goes back.
    // With scaling(-1, 1) the top-left point (0, 2) becomes (-1, 1), then (1, 1), then (2, 2), the
    // top right. Without the shifts the quad would land on x -2 to 0, off the target.
    return AffineTransform::translation(1, 1) * m * AffineTransform::translation(-1, -1);
}

// A negative scale reverses the winding of the quad, so these cases also require that such quads
// are still drawn. "negative_scale_x" must give the same corners as "flipped_x", although one
// mirrors the quad and the other the picture.
INSTANTIATE_TEST_SUITE_P(
    Sprites, OrientationTest,
    testing::Values(OrientationCase{"upright",
                                    AffineTransform::identity(),
                                    false,
                                    false,
                                    {kTopLeft, kTopRight, kBottomLeft, kBottomRight}},
                    OrientationCase{"flipped_x",
                                    AffineTransform::identity(),
                                    true,
                                    false,
                                    {kTopRight, kTopLeft, kBottomRight, kBottomLeft}},
                    OrientationCase{"flipped_y",
                                    AffineTransform::identity(),
                                    false,
                                    true,
                                    {kBottomLeft, kBottomRight, kTopLeft, kTopRight}},
                    OrientationCase{"negative_scale_x",
                                    aboutCentre(AffineTransform::scaling(-1, 1)),
                                    false,
                                    false,
                                    {kTopRight, kTopLeft, kBottomRight, kBottomLeft}},
                    OrientationCase{"negative_scale_both",
                                    aboutCentre(AffineTransform::scaling(-1, -1)),
                                    false,
                                    false,
                                    {kBottomRight, kBottomLeft, kTopRight, kTopLeft}},
                    // Clockwise on the screen: the top-left corner moves to the top right.
                    OrientationCase{"rotated_90_clockwise",
                                    aboutCentre(AffineTransform::rotationClockwise(90)),
                                    false,
                                    false,
                                    {kBottomLeft, kTopLeft, kBottomRight, kTopRight}}),
    [](const testing::TestParamInfo<OrientationCase>& c) { return std::string(c.param.name); });

TEST(SoftwareRendererTest, WorldYGoesUpFromTheBottomRow) {
    SoftwareRenderer r(3, 3);
    TexturePtr dot = texture(1, 1, {kTopLeft});
    // World y 0 is the lowest of three rows, which pixelAt knows as row 3 - 1 - 0 = 2.
    drawAt(r, *dot, 2, 0, BlendFunc::normal());
    EXPECT_EQ(r.pixelAt(2, 2), kTopLeft);
    EXPECT_EQ(r.pixelAt(2, 0), 0u);
}

TEST(SoftwareRendererTest, ScalingUpFiltersBetweenTexels) {
    SoftwareRenderer r(4, 1);
    TexturePtr t = texture(2, 1, {rgba(0, 0, 0, 255), rgba(255, 255, 255, 255)});
    // Two texels are stretched over four pixels, so pixel x samples at (x + 0.5) * 2 / 4. Pixel 1
    // samples at 0.75, a quarter of the way from the texel centre at 0.5 to the one at 1.5: 255 *
    // 0.25 = 64. Pixel 0 samples at 0.25, before the first centre, and must hold the edge texel.
    r.drawTexturedQuad(*t, Rect(0, 0, 2, 1), Size(4, 1), AffineTransform::identity(),
                       Color3B::white(), 255, BlendFunc::normal());
    // Outer pixels sit on the edge texels; inner ones mix a quarter and three quarters.
    EXPECT_TRUE(near(r.pixelAt(0, 0), rgba(0, 0, 0, 255)));
    EXPECT_TRUE(near(r.pixelAt(1, 0), rgba(64, 64, 64, 255))) << describe(r.pixelAt(1, 0));
    EXPECT_TRUE(near(r.pixelAt(2, 0), rgba(191, 191, 191, 255))) << describe(r.pixelAt(2, 0));
    EXPECT_TRUE(near(r.pixelAt(3, 0), rgba(255, 255, 255, 255)));
}

TEST(SoftwareRendererTest, TextureRectSelectsARegionOfThePicture) {
    SoftwareRenderer r(1, 1);
    TexturePtr t = texture(2, 2, {kTopLeft, kTopRight, kBottomLeft, kBottomRight});
    // The rectangle is in texels counted from the top, so (1, 1) is the bottom-right one. Counted
    // from the bottom it would pick kTopRight.
    r.drawTexturedQuad(*t, Rect(1, 1, 1, 1), Size(1, 1), AffineTransform::identity(),
                       Color3B::white(), 255, BlendFunc::normal());
    EXPECT_EQ(r.pixelAt(0, 0), kBottomRight);
}

TEST(SoftwareRendererTest, QuadsPartlyOutsideAreClippedToTheTarget) {
    SoftwareRenderer r(4, 4);
    TexturePtr t = texture(4, 4, std::vector<uint32_t>(16, kTopRight));
    // This quad spans -2 to 2 on both axes, so only columns 0 and 1 of rows 2 and 3 are on the
    // target. The next one lies wholly outside and must touch nothing.
    drawAt(r, *t, -2, -2, BlendFunc::normal());
    drawAt(r, *t, 1000, 1000, BlendFunc::normal());
    // The corner of this quad sits at (2, 2) and its sides run 400 units up and to the right,
    // tilted by 30 degrees. It reaches pixel (3, 0) but not (0, 3), so the two checks below depend
    // on different quads.
    r.drawTexturedQuad(*t, Rect(0, 0, 4, 4), Size(4, 4),
                       AffineTransform::translation(2, 2) * AffineTransform::rotationClockwise(30) *
                           AffineTransform::scaling(100, 100),
                       Color3B::white(), 255, BlendFunc::normal());
    EXPECT_EQ(r.pixelAt(0, 3), kTopRight);  // bottom-left, covered by the first quad
    EXPECT_EQ(r.pixelAt(3, 0), kTopRight);  // covered by the huge rotated one
}

// A picture shrunk to almost nothing (a scale animation passing near zero)
// maps millions of texels to one pixel: its per-pixel steps are beyond the
// fixed-point range and must stop at its ends, not overflow. At most the pixel
// it sits on changes.
TEST(SoftwareRendererTest, QuadsShrunkToAlmostNothingDrawAtMostAPixel) {
    SoftwareRenderer r(4, 4);
    TexturePtr t = texture(4, 4, std::vector<uint32_t>(16, kTopRight));
    // One pixel step covers 1 / scale texels: 10,000 for the first scale and a billion for the
    // last.
    for (float scale : {1e-4f, 1e-6f, 1e-9f}) {
        r.drawTexturedQuad(*t, Rect(0, 0, 4, 4), Size(4, 4),
                           AffineTransform::translation(1.5f, 1.5f) *
                               AffineTransform::rotationClockwise(30) *
                               AffineTransform::scaling(scale, scale),
                           Color3B::white(), 255, BlendFunc::normal());
    }
    // All three quads start at (1.5, 1.5), the centre of one pixel, so together they may change
    // that pixel only. Whether a centre on the very corner counts as covered is left open, hence
    // zero is accepted too.
    int changed = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) changed += r.pixelAt(x, y) != 0u;
    }
    EXPECT_LE(changed, 1);
}

// A picture grown far beyond int's range still covers the target, its rows
// and columns found without converting out-of-range reals. Grown beyond
// float's range (a particle description's size of 1e26 squared in the
// inverse) it has no finite mapping and is left out, without a fault.
TEST(SoftwareRendererTest, QuadsGrownFarBeyondTheTargetDrawWithoutAFault) {
    for (float scale : {1e10f, 1e26f}) {
        // A new target for each scale keeps the pixels of the first draw from showing in the
        // second, which expects none.
        SoftwareRenderer r(4, 4);
        TexturePtr t = texture(2, 2, std::vector<uint32_t>(4, kTopRight));
        r.drawTexturedQuad(
            *t, Rect(0, 0, 2, 2), Size(2, 2),
            AffineTransform::translation(2, 2) * AffineTransform::rotationClockwise(10) *
                AffineTransform::scaling(scale, scale) * AffineTransform::translation(-1, -1),
            Color3B::white(), 255, BlendFunc::normal());
        // 1e10 squared is 1e20, well within float's range of about 3.4e38, while 1e26 squared is
        // 1e52. The bound of 1e19 merely separates the two scales.
        const uint32_t shown = scale < 1e19f ? kTopRight : 0u;
        EXPECT_EQ(r.pixelAt(0, 0), shown) << scale;
        EXPECT_EQ(r.pixelAt(3, 3), shown) << scale;
    }
}

TEST(SoftwareRendererTest, PictureWithoutPixelsShowsAPlaceholder) {
    SoftwareRenderer r(2, 2);
    // A picture of 0 x 0 has no texel to sample, so the opaque magenta expected below has to come
    // from the renderer itself.
    Texture2D broken(0, 0, {}, "missing.png");
    broken.markPlaceholder();
    r.drawTexturedQuad(broken, Rect(0, 0, 2, 2), Size(2, 2), AffineTransform::identity(),
                       Color3B::white(), 255, BlendFunc::normal());
    EXPECT_EQ(r.pixelAt(1, 1), rgba(255, 0, 255, 255));
}

TEST(SoftwareRendererTest, SolidQuadCoversItsRotatedArea) {
    SoftwareRenderer r(10, 10);
    // A 4 x 4 square turned by 45 degrees about its centre at (5, 5).
    AffineTransform world = AffineTransform::translation(5, 5) *
                            AffineTransform::rotationClockwise(45) *
                            AffineTransform::translation(-2, -2);
    // The diamond reaches 2 * sqrt(2) = 2.83 from its centre along each axis. Pixel (5, 3) has its
    // centre at world (5.5, 6.5), and 0.5 + 1.5 = 2 is inside; pixel (2, 2) is at (2.5, 7.5), and
    // 2.5 + 2.5 = 5 is outside.
    r.drawSolidQuad(Size(4, 4), world, engine::Color4B{0, 0, 255, 255}, BlendFunc::normal());
    EXPECT_EQ(r.pixelAt(5, 5), rgba(0, 0, 255, 255));
    EXPECT_EQ(r.pixelAt(5, 3), rgba(0, 0, 255, 255));  // towards the upper tip
    EXPECT_EQ(r.pixelAt(2, 2), 0u);                    // outside the diamond's corner
}

TEST(SoftwareRendererTest, SavesRgbUprightPng) {
    SoftwareRenderer r(2, 3);
    r.clear(engine::Color4F{0, 0, 1, 1});
    TexturePtr red = texture(2, 1, {kTopLeft, kTopLeft});
    drawAt(r, *red, 0, 2, BlendFunc::normal());  // top row in y-up space
    const std::string dir = makeTemporaryFolder("render_save");
    // An empty folder name would turn the path into "/frame.png" at the root, so the test stops
    // here.
    ASSERT_FALSE(dir.empty());
    const std::string path = dir + "/frame.png";
    ASSERT_TRUE(r.saveToPng(path));
    // AsStored keeps the file's own channel count; a reader that expanded to RGBA would hide
    // whether alpha was written.
    std::optional<PngPicture> png = readPngFile(path, PngPixels::AsStored);
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->channels, 3);
    ASSERT_EQ(png->width, 2);
    ASSERT_EQ(png->height, 3);
    EXPECT_EQ(png->bytes[0], 255);  // first row is the top: red
    EXPECT_EQ(png->bytes[2], 0);
    // Two rows of two pixels of three bytes come first, so the bottom row starts at byte 12 and
    // its first blue value is byte 14.
    size_t last = 2 * 2 * 3;
    EXPECT_EQ(png->bytes[last], 0);  // bottom row: blue
    EXPECT_EQ(png->bytes[last + 2], 255);
    std::filesystem::remove_all(dir);
}

TEST(SoftwareRendererTest, SaveToAnUnwritablePlaceFailsAndLeavesNothing) {
    SoftwareRenderer r(2, 2);
    // The parent folder does not exist, so the file cannot be created, and the caller must learn
    // of it from the return value.
    EXPECT_FALSE(r.saveToPng("/nonexistent-folder/picture.png"));
}

}  // namespace
