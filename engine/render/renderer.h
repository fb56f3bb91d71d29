#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend.h"

namespace engine {

class Texture2D;

// What nodes draw through. The software renderer (render/software/) is the
// only one the engine and the game draw pixels with: frames, shots and render
// textures. Other implementations record the quads (tests, the benchmark's
// draw lists) or draw them as a reference to measure against (bench/).
class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws the region `textureRect` (in texture pixels, origin top left) of
    // the texture as a quad covering (0, 0)-(quadSize) in node space, mapped
    // to the target by `world`. Tint multiplies colour; opacity multiplies
    // everything (premultiplied).
    virtual void drawTexturedQuad(const Texture2D& texture, const Rect& textureRect, Size quadSize,
                                  const AffineTransform& world, Color3B tint, uint8_t opacity,
                                  BlendFunc blend, bool flipX = false, bool flipY = false) = 0;
    // A solid premultiplied-colour quad (colour layers).
    virtual void drawSolidQuad(Size quadSize, const AffineTransform& world, Color4B color,
                               BlendFunc blend) = 0;
};

}  // namespace engine
