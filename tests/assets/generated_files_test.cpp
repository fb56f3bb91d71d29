/*
 * Checks the generated files against the lists that name them. The list test makes sure that names
 * are unique and numbered ranges are covered, and the others open the files themselves: picture
 * headers and pixels, the first bytes of sounds, and the property lists. Tests that loop over a
 * list first demand a minimum size where an unreadable list would otherwise let them pass with
 * nothing checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "asset_lists.h"
#include "engine/storage/plist.h"

using namespace asset_test;

namespace {

// Accepts an ID3 tag or an MPEG frame header, which starts with eleven set bits: for the bytes FF
// FB, FB & E0 is E0, so they pass. A file shorter than three bytes is refused.
bool startsLikeMp3(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[3] = {};
    in.read(reinterpret_cast<char*>(head), 3);
    if (in.gcount() != 3) return false;
    bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return id3 || frameSync;
}

}  // namespace

TEST(AssetLists, NamesAreUniqueAndEveryNumberedNameIsListed) {
    std::set<std::string> seen;
    // insert reports false in its second member when the name is already there. The filled set
    // then serves the pattern check below.
    for (const std::string& name : allListedNames())
        EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
    ASSERT_FALSE(namePatterns().empty());
    for (const NamePattern& p : namePatterns()) {
        // expand cuts the name around "%d", so the test must stop before calling it on a pattern
        // without one.
        ASSERT_NE(p.pattern.find("%d"), std::string::npos) << p.pattern;
        for (int n = p.first; n <= p.last; ++n)
            EXPECT_TRUE(seen.count(p.expand(n))) << p.expand(n) << " missing from the lists";
    }
}

TEST(GeneratedAssets, EveryPictureHasItsListedSizeAndAnAlphaChannel) {
    std::vector<Picture> pictures = pictureList();
    ASSERT_GT(pictures.size(), 500u);
    for (const Picture& p : pictures) {
        auto header = readPngHeader(assetDir() + "/" + p.name);
        ASSERT_TRUE(header.has_value()) << p.name << " is missing or not a PNG";
        EXPECT_EQ(header->width, p.width) << p.name;
        EXPECT_EQ(header->height, p.height) << p.name;
        EXPECT_TRUE(header->hasAlpha) << p.name;
    }
}

TEST(GeneratedAssets, EverySoundIsAnMp3File) {
    std::vector<std::string> sounds = soundNames();
    ASSERT_GT(sounds.size(), 90u);
    for (const std::string& name : sounds) {
        std::string path = assetDir() + "/" + name;
        // file_size throws for a path that does not exist, so existence is asserted first.
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        EXPECT_GT(std::filesystem::file_size(path), 400u)
            << name << " is too short to hold a sound";
        EXPECT_TRUE(startsLikeMp3(path)) << name;
    }
}

TEST(GeneratedAssets, DataFilesAreDictionariesAndParticlePicturesExist) {
    std::vector<std::string> files = dataFileNames();
    // This file does not come from the data folder that dataFileNames lists, so it is added by
    // hand.
    files.push_back("HairSalonConfig.plist");
    for (const std::string& name : files) {
        auto root = engine::readPlistFile(assetDir() + "/" + name);
        ASSERT_TRUE(root.has_value()) << name << " does not parse";
        ASSERT_EQ(root->type(), engine::Value::Type::Map) << name;
        const engine::ValueMap& dict = root->asValueMap();
        EXPECT_FALSE(dict.empty()) << name;
        auto texture = dict.find("texture");
        // Only dictionaries with a "texture" entry name a picture; the others are done at this
        // point.
        if (texture != dict.end()) {
            EXPECT_TRUE(std::filesystem::exists(assetDir() + "/" + texture->second.asString()))
                << name << " draws its particles with the missing picture "
                << texture->second.asString();
        }
    }
}

TEST(GeneratedAssets, TextDictionaryHasATextForEveryLanguage) {
    auto root = engine::readPlistFile(assetDir() + "/MultiLanguage.plist");
    ASSERT_TRUE(root.has_value());
    // A text's position is its language ID. With 55 texts the last valid index is 54, which is
    // used here, so the size is asserted before the indexing. Only these eleven languages must
    // have a text; the other places may be empty.
    const int overlayLanguages[] = {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13};
    for (const auto& [key, value] : root->asValueMap()) {
        ASSERT_EQ(value.type(), engine::Value::Type::Vector) << key;
        const engine::ValueVector& texts = value.asValueVector();
        ASSERT_EQ(texts.size(), 55u) << key;
        for (int id : overlayLanguages)
            EXPECT_FALSE(texts[static_cast<size_t>(id)].asString().empty()) << key << " " << id;
    }
}

// Every picture shows something, and every picture but the full-screen ones
// is transparent outside its shape.
TEST(GeneratedAssets, PicturesShowTheirShapeOnATransparentGround) {
    const std::set<std::string> fullScreen = {"backdrop", "dim", "round_fade"};
    for (const Picture& p : pictureList()) {
        if (p.kind == "dummy") continue;  // collision boxes: only their size counts
        auto image = readImage(assetDir() + "/" + p.name);
        ASSERT_TRUE(image.has_value()) << p.name;
        // The start values are the opposite extremes, so the first pixel already replaces them or
        // equals them. A wholly transparent picture ends with most = 0 and fails; a shape with
        // alpha 255 on a clear ground ends with 255 and 0.
        int most = 0, least = 255;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                most = std::max(most, image->alpha(x, y));
                least = std::min(least, image->alpha(x, y));
            }
        EXPECT_GT(most, 0) << p.name << " is empty";
        if (!fullScreen.count(p.kind)) {
            EXPECT_EQ(least, 0) << p.name << " has no transparent ground";
        }
    }
}
