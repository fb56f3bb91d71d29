#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/texture.h"

namespace engine {

class FileUtils;

// Loads PNG pictures by asset name and keeps them. A missing or unreadable
// picture is logged once and replaced by a visible placeholder.
class TextureCache {
public:
    explicit TextureCache(FileUtils& files) : files_(files) {}
    ~TextureCache();

    Texture2D* addImage(const std::string& name);
    Texture2D* getTextureForKey(const std::string& name) const;
    // Drops the cache's references; textures still shown by sprites live on.
    void removeAllTextures();
    void removeUnusedTextures();

private:
    FileUtils& files_;
    std::map<std::string, Texture2D*> textures_;
    std::set<std::string> reportedMissing_;
};

// Decodes a PNG file into premultiplied RGBA8; returns null on failure.
Texture2D* decodePng(const std::string& path, const std::string& name);

}  // namespace engine
