#pragma once

#include <initializer_list>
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
    // Draws the nodes afresh under the texture's present coverage: every
    // pixel keeps its alpha and takes the colour the nodes give it there, so
    // what was erased stays erased and what is covered shows the nodes as
    // they are now. Nothing is drawn while the texture is cleared empty.
    void redrawUnderCoverage(std::initializer_list<Node*> nodes);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    // Premultiplied RGBA8 of the texture, row 0 at the top.
    const std::vector<uint8_t>& readPixels() const;
    // Saves RGB (no alpha), rows upright, as PNG into the writable folder
    // under `fileName`. Returns false (and logs) when the file cannot be written.
    bool saveToFile(const std::string& fileName);

private:
    // Draws the node (with its children) into `target` as visitNode does.
    void drawInto(Texture2D& target, Node* node);

    Texture2D* texture_ = nullptr;  // retained
    Sprite* sprite_ = nullptr;
    bool drawing_ = false;
    // Set by a clear to transparent, dropped by any drawing.
    bool empty_ = true;
};

}  // namespace engine
