/*
 * Records quads as commands in call order and replays them in that order into another renderer.
 * Each textured command owns one reference to its texture: drawing and copying take it, and
 * releaseAll() gives it back before the commands are dropped. The vector copies bare pointers, so
 * every copy of it needs a retainAll() to match.
 */
#include "bench/draw_list.h"

#include "engine/render/texture.h"

DrawList::DrawList(const DrawList& other) : engine::Renderer(), commands_(other.commands_) {
    retainAll();
}

DrawList& DrawList::operator=(const DrawList& other) {
    // Without this exit, releaseAll() would clear the very commands about to be copied.
    if (this == &other) return *this;
    other.retainAll();
    releaseAll();
    commands_ = other.commands_;
    return *this;
}

DrawList::~DrawList() {
    releaseAll();
}

void DrawList::retainAll() const {
    for (const Command& c : commands_)
        if (c.texture) c.texture->retain();
}

void DrawList::releaseAll() {
    for (Command& c : commands_)
        if (c.texture) c.texture->release();
    commands_.clear();
}

void DrawList::drawTexturedQuad(const engine::Texture2D& texture, const engine::Rect& textureRect,
                                engine::Size quadSize, const engine::AffineTransform& world,
                                engine::Color3B tint, uint8_t opacity, engine::BlendFunc blend,
                                bool flipX, bool flipY) {
    auto* t = const_cast<engine::Texture2D*>(&texture);
    // One reference per command, even for a repeated texture: three quads with it are released
    // three times.
    t->retain();
    commands_.push_back({t, textureRect, quadSize, world, tint, opacity, {}, blend, flipX, flipY});
}

void DrawList::drawSolidQuad(engine::Size quadSize, const engine::AffineTransform& world,
                             engine::Color4B color, engine::BlendFunc blend) {
    commands_.push_back({nullptr, {}, quadSize, world, {}, 255, color, blend, false, false});
}

void DrawList::replay(engine::Renderer& renderer) const {
    // The target must not be this list, since drawing would grow the vector during the walk.
    for (const Command& c : commands_) {
        if (c.texture)
            renderer.drawTexturedQuad(*c.texture, c.textureRect, c.quadSize, c.world, c.tint,
                                      c.opacity, c.blend, c.flipX, c.flipY);
        else
            renderer.drawSolidQuad(c.quadSize, c.world, c.color, c.blend);
    }
}
