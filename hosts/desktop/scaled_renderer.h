#pragma once

#include "engine/render/renderer.h"

// Passes every quad on to another renderer with the design space scaled to
// that renderer's target, so a frame is drawn once at the size it is shown
// at instead of being drawn at the design size and resampled.
class ScaledRenderer : public engine::Renderer {
public:
    ScaledRenderer(engine::Renderer& target, float scaleX, float scaleY)
        : target_(target), view_(engine::AffineTransform::scaling(scaleX, scaleY)) {}

    void drawTexturedQuad(const engine::Texture2D& texture, const engine::Rect& textureRect,
                          engine::Size quadSize, const engine::AffineTransform& world,
                          engine::Color3B tint, uint8_t opacity, engine::BlendFunc blend,
                          bool flipX = false, bool flipY = false) override {
        target_.drawTexturedQuad(texture, textureRect, quadSize, view_ * world, tint, opacity,
                                 blend, flipX, flipY);
    }
    void drawSolidQuad(engine::Size quadSize, const engine::AffineTransform& world,
                       engine::Color4B color, engine::BlendFunc blend) override {
        target_.drawSolidQuad(quadSize, view_ * world, color, blend);
    }

private:
    engine::Renderer& target_;
    engine::AffineTransform view_;
};
