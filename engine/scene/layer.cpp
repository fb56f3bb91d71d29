/*
 * Builds nodes the size of the window and draws a one-colour fill for them. LayerColor keeps no
 * colour of its own: init stores it in the node and draw reads it back. The opacity given to draw
 * already includes the ancestors', since Node::visit multiplies it on the way down.
 */
#include "engine/scene/layer.h"

#include "engine/director/director.h"
#include "engine/render/renderer.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    return Node::init();
}

LayerColor* LayerColor::create(Color4B color) {
    return createAutoreleased<LayerColor>(color);
}

bool LayerColor::init(Color4B color) {
    // Colour and opacity live in the node, so tint and fade actions work on
    // the fill.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return Layer::init();
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity) {
    const Color3B c = getColor();
    // Rounds to nearest: 255 at opacity 128 gives 128, so a white fill is sent as (128, 128, 128,
    // 128).
    auto premultiply = [opacity](uint8_t v) {
        return static_cast<uint8_t>((static_cast<unsigned>(v) * opacity + 127) / 255);
    };
    renderer.drawSolidQuad(getContentSize(), world,
                           {premultiply(c.r), premultiply(c.g), premultiply(c.b), opacity},
                           BlendFunc::normal());
}

}  // namespace engine
