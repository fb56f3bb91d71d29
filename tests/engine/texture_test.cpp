/*
 * Checks the path from a picture file to a texture: decoding, caching, releasing, and the
 * placeholder that stands in when a picture can't be used. Most tests write small files into a
 * temporary folder and load them through a TextureCache reading from that folder. The tests about
 * logging also start the engine and read only the log lines written after a mark.
 */
#include "engine/render/texture.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/storage/file_utils.h"
#include "support/game_fixture.h"
#include "support/temporary_folder.h"

using namespace engine;

namespace {

// A folder holding one 2 x 2 PNG: opaque red, half-transparent white,
// transparent green, opaque blue (rows top to bottom).
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = makeTemporaryFolder("texture_test");
        ASSERT_FALSE(dir_.empty());
        const uint8_t rgba[] = {255, 0, 0, 255, 255, 255, 255, 128, 0, 255, 0, 0, 0, 0, 255, 255};
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 2;
        image.format = PNG_FORMAT_RGBA;
        // The zeros ask for no conversion to 8 bits and for tightly packed rows, 2 x 4 = 8 bytes
        // each. libpng returns 0 on failure.
        ASSERT_NE(png_image_write_to_file(&image, (dir_ / "tiny.png").c_str(), 0, rgba, 0, nullptr),
                  0);
        files_ = std::make_unique<FileUtils>(std::vector<std::string>{dir_.string() + "/"},
                                             dir_.string() + "/");
    }
    void TearDown() override {
        // The file utilities go before the folder they point to is deleted.
        files_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::unique_ptr<FileUtils> files_;
};

TEST_F(TextureCacheTest, DecodesToPremultipliedRgbaWithRowZeroAtTheTop) {
    TextureCache cache(*files_);
    Texture2D* t = cache.addImage("tiny.png");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isPlaceholder());
    EXPECT_EQ(t->getPixelsWide(), 2);
    EXPECT_EQ(t->getPixelsHigh(), 2);
    // Each colour is multiplied by alpha / 255: white at alpha 128 becomes 128, 128, 128, and
    // green at alpha 0 loses its colour altogether. Red coming first shows that the top row is
    // stored first.
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 128, 128, 128, 128,
                                           0,   0, 0, 0,   0,   0,   255, 255};
    EXPECT_EQ(t->pixels(), expected);
    EXPECT_EQ(cache.addImage("tiny.png"), t) << "cached";
}

TEST_F(TextureCacheTest, MissingOrBrokenPictureGivesAPlaceholder) {
    std::FILE* broken = std::fopen((dir_ / "broken.png").c_str(), "wb");
    std::fputs("not a picture", broken);
    std::fclose(broken);
    TextureCache cache(*files_);
    // The first name has no file at all; the second opens but doesn't decode. Both must end in the
    // same 64 x 64 placeholder, under the name that was asked for.
    for (const char* name : {"nowhere.png", "broken.png"}) {
        Texture2D* t = cache.addImage(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->isPlaceholder()) << name;
        EXPECT_EQ(t->getContentSize(), Size(64, 64)) << name;
        EXPECT_EQ(t->getName(), name);
        // Magenta in the corner.
        EXPECT_EQ(t->pixels()[0], 255);
        EXPECT_EQ(t->pixels()[1], 0);
        EXPECT_EQ(t->pixels()[2], 255);
    }
}

TEST_F(TextureCacheTest, RemoveAllTexturesSparesTexturesStillInUse) {
    TextureCache cache(*files_);
    Texture2D* t = cache.addImage("tiny.png");
    t->retain();  // as a sprite would
    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureForKey("tiny.png"), nullptr);
    EXPECT_EQ(t->getPixelsWide(), 2);
    // The count of 1 is this test's own retain, so the cache has dropped its reference, and the
    // release at the end frees the texture.
    EXPECT_EQ(t->referenceCount(), 1);
    Texture2D* again = cache.addImage("tiny.png");
    EXPECT_NE(again, nullptr);
    t->release();
}

TEST_F(TextureCacheTest, RemoveUnusedTexturesKeepsThoseHeldElsewhere) {
    TextureCache cache(*files_);
    Texture2D* used = cache.addImage("tiny.png");
    used->retain();
    // This placeholder is held by the cache alone, so it counts as unused and goes, while the
    // retained texture keeps its entry.
    cache.addImage("nowhere.png");
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("tiny.png"), used);
    EXPECT_EQ(cache.getTextureForKey("nowhere.png"), nullptr);
    used->release();
}

TEST(TextureTest, PixelDataOfTheWrongSizeIsFittedToTheTexture) {
    // A 4 x 4 texture needs 4 x 4 x 4 = 64 bytes; it gets 10 and must still end up with 64.
    Texture2D t(4, 4, std::vector<uint8_t>(10, 7), "odd");
    EXPECT_EQ(t.pixels().size(), 64u);
}

class MissingPictureTest : public GameFixture {};

// The 2 x 2 test picture with its header rewritten to claim another size
// (the header's checksum made to match, so only the size is wrong).
std::string pngClaiming(const std::filesystem::path& tiny, uint32_t width, uint32_t height) {
    std::ifstream in(tiny, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Writes v in place with the highest byte first, as PNG stores numbers: 40000 becomes 00 00 9C
    // 40.
    auto put32 = [&bytes](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (24 - 8 * i));
    };
    put32(16, width);  // IHDR data starts after signature, length and type
    put32(20, height);
    // The checksum covers the type at offset 12 and the 13 data bytes, so it ends at 12 + 17 = 29,
    // where it is stored itself. It has to be computed after the new width and height are in
    // place.
    const auto* header = reinterpret_cast<const Bytef*>(bytes.data() + 12);
    put32(29, static_cast<uint32_t>(crc32(0, header, 17)));  // type and 13 data bytes
    return bytes;
}

// A tiny file whose header claims a huge picture must be refused before its
// pixels are allocated (40000 x 40000 would take about 2 GB, the size wrapping
// in 32 bits), and the refusal logged.
class HugePictureTest : public TextureCacheTest, public GameSession {};

TEST_F(HugePictureTest, PicturesClaimingMoreThanTheLargestSizeAreRefusedAndLogged) {
    struct Case {
        uint32_t width, height;
        bool refused;
    };
    // Each side is checked on its own, so 8193 x 1 is refused although it has few pixels. For
    // 65536 x 65536 the byte count is 2^34, which would wrap to 0 in 32 bits.
    const Case cases[] = {
        {40000, 40000, true}, {8193, 1, true},  {1, 8193, true},
        {65536, 65536, true}, {8192, 1, false},  // in the limit: decoded, then found cut short
    };
    startEngine();
    for (const Case& c : cases) {
        const std::string name =
            "claims_" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before the cache reads it.
        std::ofstream(dir_ / name, std::ios::binary)
            << pngClaiming(dir_ / "tiny.png", c.width, c.height);
        // Marked anew for each case, so a refusal logged for an earlier picture isn't searched.
        const size_t since = mark();
        TextureCache cache(*files_);
        Texture2D* t = cache.addImage(name);
        ASSERT_NE(t, nullptr) << name;
        // A placeholder comes back whether the picture is refused or cut short; only the log line
        // tells the two apart.
        EXPECT_TRUE(t->isPlaceholder()) << name;
        const std::string refusal = "log engine: picture " + name + " claims " +
                                    std::to_string(c.width) + " x " + std::to_string(c.height) +
                                    " pixels, more than 8192 x 8192; refused";
        EXPECT_EQ(logged(refusal, since), c.refused) << name;
    }
    // The inherited TearDown only clears up the folder, so the engine is stopped here.
    shutdown();
}

TEST_F(MissingPictureTest, MissingPictureIsLoggedOnceAndTheSpriteStillWorks) {
    startEngine();
    const size_t since = mark();
    RefPtr<Sprite> a(Sprite::create("no_such_picture.png"));
    RefPtr<Sprite> b(Sprite::create("no_such_picture.png"));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->getTexture()->isPlaceholder());
    EXPECT_EQ(a->getContentSize(), Size(64, 64));
    int mentions = 0;
    // Counts every line naming the picture, whatever its wording, so the second sprite must add
    // none.
    for (const std::string& line : linesSince(since)) {
        if (line.find("no_such_picture.png") != std::string::npos) ++mentions;
    }
    EXPECT_EQ(mentions, 1);
}

}  // namespace
