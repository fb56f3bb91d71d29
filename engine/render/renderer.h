#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend.h"

namespace engine {

class Texture2D;

// What nodes draw through. The software renderer draws into a pixel target;
// other backends may only count or record.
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
