#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace engine {

// A node that covers the window: content size = the window size, anchor at its
// centre, placed by its bottom-left corner (position is not offset by the
// anchor), so scaling happens about the anchor.
class Layer : public Node {
public:
    Layer();
    static Layer* create();
    bool init();
    bool isLayer() const override { return true; }
};

// A layer filled with one colour. The colour and alpha become the node's
// colour and opacity, so tint and fade actions act on the fill.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    bool init(Color4B color);
    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity) override;
};

}  // namespace engine
