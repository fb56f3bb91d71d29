#include "engine/render/software/render_texture.h"

#include <algorithm>

#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/render/png_writer.h"
#include "engine/render/software/software_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {

// Largest side accepted; larger requests are logged and clamped so a bad
// size cannot exhaust memory.
constexpr int kMaxSide = 8192;

}  // namespace

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    if (texture_ != nullptr) texture_->release();
}

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new RenderTexture();
    if (!texture->init(width, height)) {
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool RenderTexture::init(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        engineLog("render texture of " + std::to_string(width) + " x " + std::to_string(height) +
                  " clamped to 1.." + std::to_string(kMaxSide));
        width = std::clamp(width, 1, kMaxSide);
        height = std::clamp(height, 1, kMaxSide);
    }
    if (texture_ != nullptr) texture_->release();
    texture_ = new Texture2D(width, height,
                             std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0),
                             "(render texture)");
    if (sprite_ != nullptr) removeChild(sprite_);
    sprite_ = Sprite::createWithTexture(texture_);
    addChild(sprite_);
    return true;
}

void RenderTexture::clear(Color4F color) {
    if (texture_ == nullptr) return;
    SoftwareRenderer(*texture_).clear(color);
    texture_->touch();
}

void RenderTexture::begin() {
    drawing_ = true;
}

void RenderTexture::beginWithClear(Color4F color) {
    begin();
    clear(color);
}

void RenderTexture::visitNode(Node* node) {
    if (node == nullptr || texture_ == nullptr) return;
    if (!drawing_) engineLog("render texture drawn into without begin()");
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    // World space to texture space: the picture is centred on this node, so
    // its bottom-left corner is (-w / 2, -h / 2) here.
    const AffineTransform worldToTexture =
        (nodeToWorldTransform() * AffineTransform::translation(-w / 2, -h / 2)).inverse();
    const AffineTransform parentWorld =
        node->getParent() ? node->getParent()->nodeToWorldTransform() : AffineTransform::identity();

    // The texture never draws itself into itself.
    const bool spriteWasVisible = sprite_->isVisible();
    sprite_->setVisible(false);
    SoftwareRenderer renderer(*texture_);
    node->visit(renderer, worldToTexture * parentWorld, 255);
    sprite_->setVisible(spriteWasVisible);
    texture_->touch();
}

void RenderTexture::end() {
    drawing_ = false;
}

const std::vector<uint8_t>& RenderTexture::readPixels() const {
    return texture_->pixels();
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    std::string path = !fileName.empty() && fileName.front() == '/'
                           ? fileName
                           : fileUtils().getWritablePath() + fileName;
    return writePngRgb(path, texture_->getPixelsWide(), texture_->getPixelsHigh(),
                       texture_->pixels().data());
}

}  // namespace engine
