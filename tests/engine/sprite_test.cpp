/*
 * Checks how a sprite takes its size from its texture or texture rect, and what survives a change
 * of texture. The fixture starts the engine before each test, and the pictures are made in memory
 * or asked for by file name.
 */
#include "engine/scene/sprite.h"

#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

class SpriteTest : public GameFixture {
protected:
    void SetUp() override { startEngine(); }
};

// Gives an opaque white w x h picture, 4 bytes a pixel. It is autoreleased, so a sprite must take
// it before the pool drains.
Texture2D* makeTexture(int w, int h, const std::string& name) {
    auto* t = new Texture2D(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255), name);
    t->autorelease();
    return t;
}

TEST_F(SpriteTest, ContentSizeAndTextureRectAreTheWholePicture) {
    RefPtr<Sprite> s(Sprite::createWithTexture(makeTexture(30, 20, "pic")));
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, SetTextureKeepsRectSizePositionScaleAndZ) {
    RefPtr<Node> parent(Node::create());
    Sprite* s = Sprite::createWithTexture(makeTexture(30, 20, "small"));
    parent->addChild(s, 7);
    s->setPosition(5, 6);
    s->setScale(2, 3);
    s->setTexture(makeTexture(100, 100, "big"));
    EXPECT_EQ(s->getTexture()->getName(), "big");
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 30, 20));
    EXPECT_EQ(s->getPosition(), Vec2(5, 6));
    EXPECT_EQ(s->getScaleY(), 3);
    EXPECT_EQ(s->getLocalZOrder(), 7);
}

TEST_F(SpriteTest, SpriteKeepsItsTextureAfterTheCacheLetsGo) {
    RefPtr<Sprite> s(Sprite::create("somewhere.png"));
    Texture2D* t = s->getTexture();
    // The cache gives up its reference here, so reading t below relies on the one the sprite
    // holds.
    Director::getInstance()->getTextureCache()->removeAllTextures();
    EXPECT_EQ(s->getTexture(), t);
    EXPECT_EQ(t->getContentSize(), Size(64, 64));
}

TEST_F(SpriteTest, SetTextureRectChangesTheContentSize) {
    RefPtr<Sprite> s(Sprite::createWithTexture(makeTexture(30, 20, "pic")));
    // The size follows the rect's 5 x 5, not the 30 x 20 picture.
    s->setTextureRect({10, 0, 5, 5});
    EXPECT_EQ(s->getContentSize(), Size(5, 5));
}

}  // namespace
