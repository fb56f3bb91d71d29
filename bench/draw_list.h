#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {
class Texture2D;
}

// The quads of one frame, recorded so the same frame can be drawn again and
// again by different renderers. Holds a reference on every texture it uses.
class DrawList : public engine::Renderer {
public:
    DrawList() = default;
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);
    ~DrawList() override;

    void drawTexturedQuad(const engine::Texture2D& texture, const engine::Rect& textureRect,
                          engine::Size quadSize, const engine::AffineTransform& world,
                          engine::Color3B tint, uint8_t opacity, engine::BlendFunc blend,
                          bool flipX, bool flipY) override;
    void drawSolidQuad(engine::Size quadSize, const engine::AffineTransform& world,
                       engine::Color4B color, engine::BlendFunc blend) override;

    void replay(engine::Renderer& renderer) const;
    size_t size() const { return commands_.size(); }

private:
    struct Command {
        engine::Texture2D* texture;  // null for a solid quad
        engine::Rect textureRect;
        engine::Size quadSize;
        engine::AffineTransform world;
        engine::Color3B tint;
        uint8_t opacity;
        engine::Color4B color;
        engine::BlendFunc blend;
        bool flipX, flipY;
    };
    void retainAll() const;
    void releaseAll();
    std::vector<Command> commands_;
};
