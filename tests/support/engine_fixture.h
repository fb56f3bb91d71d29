#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/renderer.h"

namespace render_test {

// A fresh engine with the default host services whose writable folder and
// asset folder are one temporary directory; torn down after each test.
class EngineFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a text file into the folder (asset or data alike).
    void writeFile(const std::string& name, const std::string& text) const;
    std::string folder_;
};

// Remembers where each textured quad's centre lands and how it is drawn.
class QuadRecorder : public engine::Renderer {
public:
    struct Quad {
        engine::Vec2 centre;
        engine::Color3B tint;
        uint8_t opacity;
        engine::BlendFunc blend;
        float width;  // of the quad as drawn (x axis)
    };
    void drawTexturedQuad(const engine::Texture2D& texture, const engine::Rect& textureRect,
                          engine::Size quadSize, const engine::AffineTransform& world,
                          engine::Color3B tint, uint8_t opacity, engine::BlendFunc blend,
                          bool flipX, bool flipY) override;
    void drawSolidQuad(engine::Size, const engine::AffineTransform&, engine::Color4B,
                       engine::BlendFunc) override {}
    std::vector<Quad> quads;
};

}  // namespace render_test
