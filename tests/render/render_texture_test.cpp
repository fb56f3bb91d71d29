/*
 * Draws scene nodes into a 4 x 4 RenderTexture and checks the pixels after erasing, redrawing,
 * hiding, saving and showing on a screen. Drawing goes through begin() or beginWithClear(), then
 * visitNode() for each node, then end(); pixelOf() reads the result back as a packed colour. Node
 * positions are y-up and mark a sprite's centre, while pixel rows count from the top, so a
 * one-texel sprite at (0.5, 0.5) lands in pixel (0, 3).
 */
#include "engine/render/software/render_texture.h"

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/render/software/software_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "support/engine_fixture.h"
#include "support/png_reader.h"
#include "support/render_fixture.h"

namespace {

using engine::BlendFunc;
using engine::Color4F;
using engine::Node;
using engine::RefPtr;
using engine::RenderTexture;
using engine::Sprite;
using engine::Texture2D;
using render_test::describe;
using render_test::near;
using render_test::rgba;

constexpr uint32_t kOpaqueWhite = rgba(255, 255, 255, 255);
constexpr uint32_t kBlue = rgba(0, 0, 255, 255);

// A sprite of one premultiplied colour, `size` texels square.
RefPtr<Sprite> solidSprite(uint32_t colour, int size = 1) {
    Texture2D* texture =
        render_test::makeTexture(size, size, std::vector<uint32_t>(size * size, colour));
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture);
    // Gives up the reference held since makeTexture(), leaving the sprite to keep the texture
    // alive. Released any earlier, the texture could be gone before the sprite takes it.
    texture->release();
    return sprite;
}

uint32_t pixelOf(const RenderTexture& rt, int x, int y) {
    const std::vector<uint8_t>& p = rt.readPixels();
    // Four bytes per pixel, rows packed without gaps: pixel (3, 3) of a 4-wide texture starts at
    // (3 * 4 + 3) * 4 = 60.
    size_t i = (static_cast<size_t>(y) * rt.getTexture()->getPixelsWide() + x) * 4;
    return rgba(p[i], p[i + 1], p[i + 2], p[i + 3]);
}

class RenderTextureTest : public render_test::EngineFixture {
protected:
    // A 4 x 4 texture placed like the game places full-screen ones: centred
    // on its own middle, so world and texture coordinates agree.
    RefPtr<RenderTexture> makeTexture() {
        RefPtr<RenderTexture> rt = RenderTexture::create(4, 4);
        rt->setPosition(2, 2);
        return rt;
    }
};

TEST_F(RenderTextureTest, VisitedNodesLandWhereTheyStandAndShowAtOnce) {
    RefPtr<RenderTexture> rt = makeTexture();
    RefPtr<Sprite> dot = solidSprite(kBlue);
    dot->setPosition(0.5f, 3.5f);  // top-left texel in y-up space
    rt->begin();
    rt->visitNode(dot.get());
    rt->end();
    EXPECT_EQ(describe(pixelOf(*rt, 0, 0)), describe(kBlue));
    EXPECT_EQ(pixelOf(*rt, 0, 3), 0u);
}

// Erases with a hard brush at the bottom-left texel and a half-strength one
// at the bottom-right.
void eraseBottomCorners(RenderTexture& rt) {
    RefPtr<Sprite> hard = solidSprite(kOpaqueWhite);
    // Erasing keeps 1 - source alpha of what is there: the hard brush leaves nothing, the soft one
    // 255 * 127 / 255 = 127 in each channel of opaque white.
    hard->setBlendFunc(BlendFunc::erase());
    hard->setPosition(0.5f, 0.5f);
    RefPtr<Sprite> soft = solidSprite(rgba(128, 128, 128, 128));
    soft->setBlendFunc(BlendFunc::erase());
    soft->setPosition(3.5f, 0.5f);
    rt.begin();
    rt.visitNode(hard.get());
    rt.visitNode(soft.get());
    rt.end();
}

TEST_F(RenderTextureTest, EraseBrushScalesColourAndAlphaByOneMinusSourceAlpha) {
    RefPtr<RenderTexture> rt = makeTexture();
    rt->clear(Color4F{1, 1, 1, 1});
    eraseBottomCorners(*rt);
    EXPECT_EQ(describe(pixelOf(*rt, 0, 3)), describe(0));
    EXPECT_TRUE(near(pixelOf(*rt, 3, 3), rgba(127, 127, 127, 127))) << describe(pixelOf(*rt, 3, 3));
    EXPECT_EQ(describe(pixelOf(*rt, 1, 1)), describe(kOpaqueWhite));  // untouched
}

TEST_F(RenderTextureTest, RedrawUnderCoverageKeepsWhatWasErasedAndShowsTheNodesAsTheyAreNow) {
    RefPtr<RenderTexture> rt = makeTexture();
    RefPtr<Sprite> white = solidSprite(kOpaqueWhite, 4);
    white->setPosition(2, 2);
    rt->begin();
    rt->visitNode(white.get());
    rt->end();
    eraseBottomCorners(*rt);

    // The picture below changes to blue; the erased texels stay erased.
    RefPtr<Sprite> blue = solidSprite(kBlue, 4);
    blue->setPosition(2, 2);
    // Existing alpha acts as a mask for the new drawing: untouched texels turn fully blue, erased
    // ones stay empty, and the half-erased one gets blue 255 * 127 / 255 = 127 with its alpha
    // still 127.
    rt->redrawUnderCoverage({blue.get()});
    EXPECT_EQ(describe(pixelOf(*rt, 1, 1)), describe(kBlue));
    EXPECT_EQ(describe(pixelOf(*rt, 0, 3)), describe(0));
    EXPECT_TRUE(near(pixelOf(*rt, 3, 3), rgba(0, 0, 127, 127))) << describe(pixelOf(*rt, 3, 3));

    // A texture cleared empty has nothing to redraw.
    rt->clear(Color4F{});
    rt->redrawUnderCoverage({blue.get()});
    EXPECT_EQ(pixelOf(*rt, 1, 1), 0u);
}

TEST_F(RenderTextureTest, HiddenNodesAndTheirChildrenDrawNothing) {
    RefPtr<RenderTexture> rt = makeTexture();
    RefPtr<Node> parent = Node::create();
    RefPtr<Sprite> shown = solidSprite(kBlue);
    shown->setPosition(0.5f, 0.5f);
    RefPtr<Sprite> hidden = solidSprite(kOpaqueWhite);
    hidden->setPosition(1.5f, 0.5f);
    hidden->setVisible(false);
    RefPtr<Sprite> childOfHidden = solidSprite(kOpaqueWhite);
    childOfHidden->setPosition(1.5f, 1.5f);  // in the hidden sprite's space
    hidden->addChild(childOfHidden.get());
    parent->addChild(shown.get());
    parent->addChild(hidden.get());

    rt->begin();
    rt->visitNode(parent.get());
    rt->end();
    EXPECT_EQ(describe(pixelOf(*rt, 0, 3)), describe(kBlue));
    EXPECT_EQ(pixelOf(*rt, 1, 3), 0u);
    // The hidden sprite's box starts at (1, 0), so its child would stand at world (2.5, 1.5),
    // which is pixel (2, 2).
    EXPECT_EQ(pixelOf(*rt, 2, 2), 0u);

    parent->setVisible(false);
    // Removes the dot of the first pass, which would otherwise still be there.
    rt->clear(Color4F{});
    rt->begin();
    rt->visitNode(parent.get());
    rt->end();
    EXPECT_EQ(pixelOf(*rt, 0, 3), 0u);
}

TEST_F(RenderTextureTest, NodesInsideAMovedParentKeepTheirWorldPlace) {
    RefPtr<RenderTexture> rt = makeTexture();
    RefPtr<Node> layer = Node::create();
    layer->setPosition(2, 1);
    RefPtr<Sprite> dot = solidSprite(kBlue);
    dot->setPosition(0.5f, 0.5f);  // world (2.5, 1.5)
    layer->addChild(dot.get());
    rt->begin();
    // Only the dot is visited, so the layer's offset has to come from the dot's parent. Without it
    // the dot would land in pixel (0, 3).
    rt->visitNode(dot.get());
    rt->end();
    EXPECT_EQ(describe(pixelOf(*rt, 2, 2)), describe(kBlue));
}

TEST_F(RenderTextureTest, ClearedAndSavedPictureIsRgbUprightInTheWritableFolder) {
    RefPtr<RenderTexture> rt = makeTexture();
    rt->clear(Color4F{1, 0, 0, 1});
    RefPtr<Sprite> bar = solidSprite(kBlue, 4);
    // A quarter of 4 is one unit high; centred at 3.5 it fills y from 3 to 4.
    bar->setScale(1, 0.25f);
    bar->setPosition(2, 3.5f);  // squeezed to the top row
    rt->beginWithClear(Color4F{1, 0, 0, 1});
    rt->visitNode(bar.get());
    rt->end();
    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));
    std::optional<PngPicture> png = readPngFile(folder_ + "/Image_Save.png", PngPixels::AsStored);
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->channels, 3);
    ASSERT_EQ(png->width, 4);
    ASSERT_EQ(png->height, 4);
    const uint8_t* top = &png->bytes[0];
    // Three rows of 4 pixels with 3 bytes each: the bottom row starts at byte 36. The size and
    // channel asserts come first because this index depends on them.
    const uint8_t* bottom = &png->bytes[3 * 4 * 3];
    EXPECT_EQ(top[0], 0);
    EXPECT_EQ(top[2], 255);  // blue bar on top
    EXPECT_EQ(bottom[0], 255);
    EXPECT_EQ(bottom[2], 0);  // red below
}

TEST_F(RenderTextureTest, ShowsItselfThroughItsSprite) {
    RefPtr<RenderTexture> rt = makeTexture();
    rt->clear(Color4F{0, 0, 1, 1});
    engine::SoftwareRenderer screen(6, 6);
    RefPtr<Node> root = Node::create();
    root->addChild(rt.get());
    root->visit(screen, engine::AffineTransform::identity(), 255);
    // The texture covers world 0 to 4 on both axes, so (0, 5) is its bottom-left pixel on the 6 x
    // 6 screen, (3, 2) its top-right and (4, 1) the first one diagonally outside.
    EXPECT_EQ(describe(screen.pixelAt(0, 5)), describe(kBlue));
    EXPECT_EQ(describe(screen.pixelAt(3, 2)), describe(kBlue));
    EXPECT_EQ(screen.pixelAt(4, 1), 0u);
}

TEST_F(RenderTextureTest, DrawingItsOwnParentLeavesItsPictureOut) {
    RefPtr<RenderTexture> rt = makeTexture();
    RefPtr<Node> layer = Node::create();
    RefPtr<Sprite> dot = solidSprite(kBlue);
    dot->setPosition(0.5f, 0.5f);
    layer->addChild(dot.get());
    layer->addChild(rt.get());
    rt->clear(Color4F{1, 1, 1, 1});
    // Plain begin() keeps the white laid down by clear(), which the check at (2, 1) relies on.
    rt->begin();
    rt->visitNode(layer.get());
    rt->end();
    EXPECT_EQ(describe(pixelOf(*rt, 0, 3)), describe(kBlue));
    EXPECT_EQ(describe(pixelOf(*rt, 2, 1)), describe(kOpaqueWhite));
    // Leaving the picture out must not outlast the visit, or the texture would stop showing on
    // screen.
    EXPECT_TRUE(rt->getSprite()->isVisible());
}

TEST_F(RenderTextureTest, SaveFailureIsReportedNotHidden) {
    RefPtr<RenderTexture> rt = makeTexture();
    // The folder does not exist, so the file cannot be written and the call has to return false.
    EXPECT_FALSE(rt->saveToFile("no-such-folder/Image_Save.png"));
}

}  // namespace
