/*
 * Shows textures as scene nodes and keeps them alive by reference count. Picture names are
 * resolved through the director's texture cache, and a sprite's retain and release both sit in the
 * pointer overload of setTexture, with a last release in the destructor. A new region goes through
 * setTextureRect, which also sets the content size that draw hands on.
 */
#include "engine/scene/sprite.h"

#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

namespace {

Texture2D* pictureFromCache(const std::string& pictureName) {
    return Director::getInstance()->getTextureCache()->addImage(pictureName);
}

Rect wholePicture(const Texture2D& texture) {
    return {0, 0, texture.getContentSize().width, texture.getContentSize().height};
}

}  // namespace

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() {
    if (texture_ != nullptr) texture_->release();
}

Sprite* Sprite::create(const std::string& pictureName) {
    return createAutoreleased<Sprite>(pictureName);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* sprite = new Sprite();
    if (!sprite->initWithTexture(texture)) {
        delete sprite;
        return nullptr;
    }
    // The autorelease pool now holds the sprite; a caller that keeps it must retain it or add it
    // to a parent.
    sprite->autorelease();
    return sprite;
}

bool Sprite::init(const std::string& pictureName) {
    return initWithTexture(pictureFromCache(pictureName));
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (texture == nullptr) {
        engineLog("Sprite without a texture");
        return true;  // an empty sprite draws nothing
    }
    setTexture(texture);
    // Set explicitly because setTexture leaves a non-empty rectangle as it was.
    setTextureRect(wholePicture(*texture));
    return true;
}

void Sprite::setTexture(const std::string& pictureName) {
    setTexture(pictureFromCache(pictureName));
}

void Sprite::setTexture(Texture2D* texture) {
    // Null drops the picture but not the rectangle: after a 64x64 picture and null, a 128x128 one
    // still shows a 64x64 region.
    if (texture == texture_) return;
    const bool hadTexture = texture_ != nullptr;
    if (texture != nullptr) texture->retain();
    if (texture_ != nullptr) texture_->release();
    texture_ = texture;
    // A first picture defines the shown region; later ones keep it.
    if (!hadTexture && texture_ != nullptr && textureRect_.size == Size{}) {
        setTextureRect(wholePicture(*texture_));
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity) {
    if (texture_ == nullptr) return;
    // Region and quad size travel separately, so a setContentSize after setTextureRect changes
    // only the quad.
    renderer.drawTexturedQuad(*texture_, textureRect_, getContentSize(), world, getColor(), opacity,
                              blend_, flipX_, flipY_);
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& pictureName) {
    return createAutoreleased<SpriteBatchNode>(pictureName);
}

bool SpriteBatchNode::init(const std::string& pictureName) {
    texture_ = pictureFromCache(pictureName);
    if (texture_ != nullptr) texture_->retain();
    return true;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_ != nullptr) texture_->release();
}

}  // namespace engine
