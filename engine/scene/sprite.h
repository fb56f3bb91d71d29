#pragma once

#include <string>

#include "engine/render/blend.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class Texture2D;

// A picture on the screen. Anchor (0.5, 0.5); content size = the picture's
// size. Giving the sprite another picture keeps its texture rectangle and
// content size, so pictures that replace one another should share one size.
class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;
    static Sprite* create(const std::string& pictureName);
    static Sprite* createWithTexture(Texture2D* texture);
    bool init(const std::string& pictureName);
    bool initWithTexture(Texture2D* texture);

    // Replaces the picture, keeping texture rectangle, content size, position,
    // scale and z-order.
    void setTexture(const std::string& pictureName);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // Region of the picture shown, in texture pixels from the top left; also
    // sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity) override;

private:
    Texture2D* texture_ = nullptr;  // retained
    Rect textureRect_;
    BlendFunc blend_ = BlendFunc::normal();
    bool flipX_ = false;
    bool flipY_ = false;
};

// A node whose children all show one picture; drawn like a plain node with
// its children.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& pictureName);
    bool init(const std::string& pictureName);
    ~SpriteBatchNode() override;
    Texture2D* getTexture() const { return texture_; }

private:
    Texture2D* texture_ = nullptr;  // retained
};

}  // namespace engine
