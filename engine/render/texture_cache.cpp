/*
 * Turns asset names into textures, reading a PNG once for as long as it stays cached. addImage
 * looks in textures_ first, then resolves the path and decodes the file; if either step fails it
 * builds a checkerboard instead. The cache owns one reference per texture and hands out plain
 * pointers, so a caller that keeps one must retain it, or a removal method may free it.
 */
#include "engine/render/texture_cache.h"

#include <png.h>

#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {

constexpr int kPlaceholderSize = 64;
// The largest picture decoded, each way. The game's largest is 1024 high; a
// header claiming more is refused before any pixels are allocated (libpng's
// size arithmetic is 32-bit and would wrap for the largest claims).
constexpr png_uint_32 kMaxPictureSide = 8192;
constexpr int kPlaceholderCell = 8;

// A magenta and black checkerboard: impossible to mistake for real art.
Texture2D* makePlaceholder(const std::string& name) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kPlaceholderSize) * kPlaceholderSize * 4);
    for (int y = 0; y < kPlaceholderSize; ++y) {
        for (int x = 0; x < kPlaceholderSize; ++x) {
            // Cells alternate by the parity of column plus row: pixel (8, 0) lies in cell 1 + 0,
            // odd, so black; pixel (8, 8) gives 1 + 1, even, so magenta.
            const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            uint8_t* p = &pixels[(static_cast<size_t>(y) * kPlaceholderSize + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    auto* texture = new Texture2D(kPlaceholderSize, kPlaceholderSize, std::move(pixels), name);
    texture->markPlaceholder();
    return texture;
}

}  // namespace

Texture2D* decodePng(const std::string& path, const std::string& name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return nullptr;
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide) {
        engineLog("picture " + name + " claims " + std::to_string(image.width) + " x " +
                  std::to_string(image.height) + " pixels, more than " +
                  std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide) +
                  "; refused");
        png_image_free(&image);
        return nullptr;
    }
    // PNG_IMAGE_SIZE reads the format, so it has to be set first. The largest accepted picture
    // needs 8192 x 8192 x 4 = 268435456 bytes, which still fits in 32 bits.
    image.format = PNG_FORMAT_RGBA;
    const size_t size = PNG_IMAGE_SIZE(image);
    std::vector<uint8_t> pixels(size);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return nullptr;
    }
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to nearest: 100 at alpha 129 gives (12900 + 127) / 255 = 51, where
            // plain division would give 50.
            pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
        }
    }
    return new Texture2D(static_cast<int>(image.width), static_cast<int>(image.height),
                         std::move(pixels), name);
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = getTextureForKey(name)) return cached;
    const std::string path = files_.fullPathForFilename(name);
    Texture2D* texture = path.empty() ? nullptr : decodePng(path, name);
    if (texture == nullptr) {
        // reportedMissing_ is not cleared with the textures, so a name that fails again after a
        // removal gets a new placeholder but no second log line.
        if (reportedMissing_.insert(name).second) {
            engineLog(path.empty() ? "missing picture " + name : "unreadable picture " + name);
        }
        texture = makePlaceholder(name);
    }
    textures_[name] = texture;  // the cache holds the creation reference
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // The member map is empty before the first release, so it never holds a pointer to a freed
    // texture.
    textures.swap(textures_);
    for (auto& [name, texture] : textures) texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means only the cache still holds the texture.
        if (it->second->referenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
