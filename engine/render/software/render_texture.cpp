/*
 * Keeps a CPU-side picture that node trees are painted into at once, with no queue, through
 * short-lived SoftwareRenderer objects bound to the texture's pixels. init() makes the texture and
 * the sprite that shows it, and must come before drawing, reading or saving. Both visitNode() and
 * redrawUnderCoverage() draw through drawInto(), the first onto the picture itself, the second
 * onto a scratch copy whose colours are then scaled by the old alpha. The empty_ flag lets that
 * second path return early.
 */
#include "engine/render/software/render_texture.h"

#include <algorithm>
#include <cstring>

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
    // Out-of-range sizes do not fail: 10000 x 0 becomes 8192 x 1.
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
    // A repeated init() swaps the sprite too, so a pointer taken earlier from getSprite() is no
    // longer the one shown.
    if (sprite_ != nullptr) removeChild(sprite_);
    sprite_ = Sprite::createWithTexture(texture_);
    addChild(sprite_);
    return true;
}

void RenderTexture::clear(Color4F color) {
    if (texture_ == nullptr) return;
    // The renderer defers its clear; the temporary's destructor writes the pixels at the end of
    // this statement, before touch().
    SoftwareRenderer(*texture_).clear(color);
    texture_->touch();
    empty_ = color.a <= 0.0f;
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
    // Only a warning: the node is drawn all the same.
    if (!drawing_) engineLog("render texture drawn into without begin()");
    drawInto(*texture_, node);
    // Set without looking at the pixels, so a hidden node drops the flag too; that costs a later
    // redraw some time but changes no result.
    empty_ = false;
}

void RenderTexture::redrawUnderCoverage(std::initializer_list<Node*> nodes) {
    if (texture_ == nullptr || empty_) return;
    const int w = texture_->getPixelsWide();
    const int h = texture_->getPixelsHigh();
    // Same size as texture_, so one byte index addresses the same pixel in both.
    Texture2D fresh(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0),
                    "(render texture redraw)");
    for (Node* node : nodes) {
        if (node != nullptr) drawInto(fresh, node);
    }
    // Premultiplied colour: scaling all four channels by the old coverage
    // keeps the pixel's alpha where the nodes are opaque.
    uint8_t* pixels = texture_->pixels().data();
    const uint8_t* drawn = fresh.pixels().data();
    const size_t bytes = texture_->pixels().size();
    for (size_t i = 0; i < bytes; i += 4) {
        // Copied before the channel loop, which overwrites this alpha byte last.
        const unsigned coverage = pixels[i + 3];
        // Erased pixels stay erased, and fully covered ones (most of the
        // rest) take the fresh colour as it is.
        if (coverage == 0) continue;
        if (coverage == 255) {
            std::memcpy(pixels + i, drawn + i, 4);
            continue;
        }
        for (size_t c = 0; c < 4; ++c) {
            // Adding 127 rounds to nearest: coverage 128 over opaque red 200 gives (25600 + 127) /
            // 255 = 100, and alpha 255 gives 128 again.
            pixels[i + c] = static_cast<uint8_t>((drawn[i + c] * coverage + 127) / 255);
        }
    }
    texture_->touch();
}

void RenderTexture::drawInto(Texture2D& target, Node* node) {
    // For a 100 x 60 texture, this node's local origin lands on texture point (50, 30).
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
    SoftwareRenderer renderer(target);
    // Drawing starts at full opacity; the parent contributes its transform only.
    node->visit(renderer, worldToTexture * parentWorld, 255);
    // Puts back the saved state, so a sprite the caller had hidden stays hidden.
    sprite_->setVisible(spriteWasVisible);
    target.touch();
}

void RenderTexture::end() {
    drawing_ = false;
}

// Refers to the live pixels, so later drawing shows through it.
const std::vector<uint8_t>& RenderTexture::readPixels() const {
    return texture_->pixels();
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    // A leading slash marks a full path; any other name is appended to the writable path as it is.
    std::string path = !fileName.empty() && fileName.front() == '/'
                           ? fileName
                           : fileUtils().getWritablePath() + fileName;
    return writePngRgb(path, texture_->getPixelsWide(), texture_->getPixelsHigh(),
                       texture_->pixels().data());
}

}  // namespace engine
