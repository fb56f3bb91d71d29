#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite;
class Texture2D;

// An off-screen picture that nodes can be drawn into at any moment (even from
// a touch handler): begin(), visit nodes, end(). It shows itself through its
// own sprite, a child of this node.
class RenderTexture : public Node {
public:
    RenderTexture();
    ~RenderTexture() override;
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);

    void clear(Color4F color);
    void begin();
    void beginWithClear(Color4F color);
    // Draws the node (with its children; hidden ones draw nothing) into the
    // texture, with its transform relative to this texture's bottom-left.
    void visitNode(Node* node);
    void end();

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    // Premultiplied RGBA8 of the texture, row 0 at the top.
    const std::vector<uint8_t>& readPixels() const;
    // Saves RGB (no alpha), rows upright, as PNG into the writable folder
    // under `fileName`. Returns false (and logs) when the file cannot be written.
    bool saveToFile(const std::string& fileName);

private:
    Texture2D* texture_ = nullptr;  // retained
    Sprite* sprite_ = nullptr;
    bool drawing_ = false;
};

}  // namespace engine
