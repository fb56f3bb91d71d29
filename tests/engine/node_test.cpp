/*
 * Checks the rules of the scene tree, from the order of children to drawing. Children are kept by
 * z and, among equals, by when they were added; a node's transform is made from its position,
 * anchor, scale and rotation, and bounding boxes and point conversions are checked against it.
 * Visiting a tree passes transform and opacity down to a renderer, which a recording subclass
 * captures here. The last tests follow actions through removal from a running scene. Nodes a test
 * uses outside a tree are held in a RefPtr.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

class NodeTest : public GameFixture {
protected:
    void SetUp() override { startEngine(); }

    // A node of the given size, anchor and placement, retained by the test.
    static Node* box(Size size, Vec2 anchor, Vec2 position) {
        Node* n = Node::create();
        n->setContentSize(size);
        n->setAnchorPoint(anchor);
        n->setPosition(position);
        return n;
    }
};

// Does no sorting of its own: the tests rely on getChildren() giving the order that results from
// earlier z changes.
std::vector<int> tagsInDrawingOrder(Node* parent) {
    std::vector<int> tags;
    for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, EqualZKeepsInsertionOrderAlsoAfterReordering) {
    RefPtr<Node> parent(Node::create());
    for (int tag = 1; tag <= 5; ++tag) parent->addChild(Node::create(), 0, tag);
    EXPECT_EQ(tagsInDrawingOrder(parent.get()), (std::vector<int>{1, 2, 3, 4, 5}));

    struct Move {
        int tag;
        int z;
    };
    // The cases share one parent, so each starts from the z values the previous one left. In the
    // last, 5 goes from -3 to 7 and joins 1, which was already there; 1 still comes first because
    // it was added first, not because it moved first.
    struct Case {
        std::vector<Move> moves;
        std::vector<int> order;
    } cases[] = {
        {{{2, 1}}, {1, 3, 4, 5, 2}},
        {{{4, 1}}, {1, 3, 5, 2, 4}},          // ties among z 1 by insertion: 2 before 4
        {{{2, 0}, {4, 0}}, {1, 2, 3, 4, 5}},  // back to z 0: original order again
        {{{5, -3}, {1, 7}}, {5, 2, 3, 4, 1}},
        {{{5, 7}, {1, 7}}, {2, 3, 4, 1, 5}},
    };
    for (const Case& c : cases) {
        for (const Move& m : c.moves) parent->getChildByTag(m.tag)->setLocalZOrder(m.z);
        EXPECT_EQ(tagsInDrawingOrder(parent.get()), c.order);
    }
}

TEST_F(NodeTest, ReAddingAChildGivesItANewPlaceAmongEqualZ) {
    RefPtr<Node> parent(Node::create());
    for (int tag = 1; tag <= 3; ++tag) parent->addChild(Node::create(), 0, tag);
    // Holds the node between removal and re-adding, when no parent keeps it alive.
    RefPtr<Node> first(parent->getChildByTag(1));
    first->removeFromParentAndCleanup(false);
    // No z or tag is passed here, and the node keeps the tag 1 it had before.
    parent->addChild(first.get());
    EXPECT_EQ(tagsInDrawingOrder(parent.get()), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(first->getParent(), parent.get());
}

TEST_F(NodeTest, AddingAChildThatCannotBeAddedChangesNothing) {
    RefPtr<Node> first(Node::create());
    RefPtr<Node> second(Node::create());
    Node* child = Node::create();
    first->addChild(child, 3, 7);
    second->addChild(child, 4, 8);         // already has a parent
    second->addChild(second.get(), 0, 9);  // itself
    second->addChild(nullptr, 0, 1);
    // A refused call must leave no part of itself behind: the new tags 8 and 9 and the z order 4
    // must not show up anywhere.
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(child->getTag(), 7);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(second->getTag(), -1);
}

TEST_F(NodeTest, ManySiblingsReorderedPerMoveSortStably) {
    RefPtr<Node> parent(Node::create());
    // With only a few siblings an unstable sort can keep ties in order by luck; 300 make a mix-up
    // likely to show.
    for (int tag = 0; tag < 300; ++tag) parent->addChild(Node::create(), 2, tag);
    // Raises the 100 tags divisible by 3. The other 200 fill places 0..199, and the raised ones
    // follow from place 200 on.
    for (int tag = 0; tag < 300; ++tag) {
        parent->getChildByTag(tag)->setLocalZOrder(tag % 3 == 0 ? 5 : 2);
    }
    const std::vector<int> order = tagsInDrawingOrder(parent.get());
    ASSERT_EQ(order.size(), 300u);
    // Those left at z 2 first, in insertion order, then the raised ones.
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 2);
    EXPECT_EQ(order[199], 299);
    EXPECT_EQ(order[200], 0);
    EXPECT_EQ(order[299], 297);
}

TEST_F(NodeTest, StateIsStoredExactlyAsGiven) {
    RefPtr<Node> n(Node::create());
    // Compared exactly, so opacity may not lose a step by being turned into a fraction and back.
    for (uint8_t o : {253, 254, 255, 0, 150}) {
        n->setOpacity(o);
        EXPECT_EQ(n->getOpacity(), o);
    }
    // More than two full turns: the angle must not be wrapped round to 0.5.
    n->setRotation(720.5f);
    EXPECT_EQ(n->getRotation(), 720.5f);
    n->setScale(-1, 0.9f);
    EXPECT_EQ(n->getScaleX(), -1);
    EXPECT_EQ(n->getScaleY(), 0.9f);
}

TEST_F(NodeTest, BoundingBoxIncludesAnchorScaleAndRotation) {
    // Boxes are in the parent's coordinates. A quarter turn makes 100 x 50 into 50 x 100 about the
    // same centre, hence the origin (-25, -50). A negative scale swaps the sides, but the box
    // still has a positive width.
    struct Case {
        std::string name;
        Size size;
        Vec2 anchor;
        Vec2 position;
        float scaleX, scaleY, rotation;
        Rect expected;
    } cases[] = {
        {"plain", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
        {"scaled about the anchor", {100, 50}, {0, 0}, {10, 10}, 2, 0.5f, 0, {10, 10, 200, 25}},
        {"mirrored", {100, 50}, {0.5f, 0.5f}, {0, 0}, -1, 1, 0, {-50, -25, 100, 50}},
        {"quarter turn", {100, 50}, {0.5f, 0.5f}, {0, 0}, 1, 1, 90, {-25, -50, 50, 100}},
        {"collapsed", {100, 50}, {0.5f, 0.5f}, {40, 40}, 0, 0, 0, {40, 40, 0, 0}},
    };
    for (const Case& c : cases) {
        RefPtr<Node> n(box(c.size, c.anchor, c.position));
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        const Rect b = n->getBoundingBox();
        EXPECT_NEAR(b.origin.x, c.expected.origin.x, 1e-3) << c.name;
        EXPECT_NEAR(b.origin.y, c.expected.origin.y, 1e-3) << c.name;
        EXPECT_NEAR(b.size.width, c.expected.size.width, 1e-3) << c.name;
        EXPECT_NEAR(b.size.height, c.expected.size.height, 1e-3) << c.name;
    }
}

TEST_F(NodeTest, RotatedBoxOfAHalfTurnOf45Degrees) {
    RefPtr<Node> n(box({10, 10}, {0.5f, 0.5f}, {0, 0}));
    n->setRotation(45);
    const Rect b = n->getBoundingBox();
    // Distance from the centre to a corner of the 10 x 10 box, about 7.07. The turn by 45 degrees
    // puts the corners on the axes, so this is also half the width and height of the bounding box.
    const float half = 5 * std::sqrt(2.0f);
    EXPECT_NEAR(b.getMinX(), -half, 1e-3);
    EXPECT_NEAR(b.getMaxY(), half, 1e-3);
    EXPECT_TRUE(b.containsPoint({0, half - 0.01f}));
}

TEST_F(NodeTest, NodeCollapsedToScaleZeroCannotBeHit) {
    RefPtr<Node> n(box({80, 80}, {0.5f, 0.5f}, {100, 100}));
    n->setScale(0);
    EXPECT_FALSE(n->getBoundingBox().containsPoint({100, 100}));
    // One collapsed axis is enough: the box keeps its height of 80, but a rectangle without width
    // contains no point.
    n->setScale(0, 1);  // only x collapsed
    EXPECT_FALSE(n->getBoundingBox().containsPoint({100, 100}));
    n->setScale(1);
    EXPECT_TRUE(n->getBoundingBox().containsPoint({140, 140}));  // the edge counts
}

TEST_F(NodeTest, LayersArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    RefPtr<Layer> layer(Layer::create());
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const AffineTransform t = layer->nodeToParentTransform();
    // An ordinary node with this anchor and size would have its corner at (-384, -512). A layer
    // uses the anchor as the centre of scaling but not for its placement.
    EXPECT_EQ(t.apply({0, 0}), Vec2(0, 0));
    layer->setScale(0.5f);
    const Vec2 centre = layer->nodeToParentTransform().apply({384, 512});
    EXPECT_NEAR(centre.x, 384, 1e-3);
    EXPECT_NEAR(centre.y, 512, 1e-3);
    // Half way from the corner to the fixed centre: 384 - 0.5 * 384 = 192 and 512 - 0.5 * 512 =
    // 256.
    const Vec2 corner = layer->nodeToParentTransform().apply({0, 0});
    EXPECT_NEAR(corner.x, 192, 1e-3);
    EXPECT_NEAR(corner.y, 256, 1e-3);
}

TEST_F(NodeTest, PointsConvertThroughASquashedScene) {
    // The banner layout: the scene anchored at its top centre, 0.9 high.
    RefPtr<Scene> scene(Scene::create());
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScaleY(0.9f);
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Node* child = box({100, 100}, {0.5f, 0.5f}, {384, 512});
    layer->addChild(child);

    // The scene maps y to 1024 - 0.9 * (1024 - y) on the screen, so 0 becomes 102.4 and 512
    // becomes 563.2, while x is unchanged. Each pair is checked in both directions.
    struct Case {
        Vec2 world;
        Vec2 inLayer;
    } cases[] = {
        {{384, 1024}, {384, 1024}},         // the top edge stays
        {{0, 1024 - 0.9f * 1024}, {0, 0}},  // the bottom edge rises by the band
        {{100, 1024 - 0.9f * 512}, {100, 512}},
    };
    for (const Case& c : cases) {
        const Vec2 p = layer->convertToNodeSpace(c.world);
        EXPECT_NEAR(p.x, c.inLayer.x, 1e-2);
        EXPECT_NEAR(p.y, c.inLayer.y, 1e-2);
        const Vec2 back = layer->convertToWorldSpace(c.inLayer);
        EXPECT_NEAR(back.x, c.world.x, 1e-2);
        EXPECT_NEAR(back.y, c.world.y, 1e-2);
    }
    // A touch on the child's screen position lands inside its box.
    const Vec2 onScreen = child->convertToWorldSpace({50, 50});
    EXPECT_NEAR(onScreen.y, 1024 - 0.9f * 512, 1e-2);
    // A bounding box is in the parent's coordinates, so the touch is converted by the layer and
    // not by the child.
    EXPECT_TRUE(child->getBoundingBox().containsPoint(layer->convertToNodeSpace(onScreen)));
}

// Records what nodes draw.
class RecordingRenderer : public Renderer {
public:
    // Puts name and opacity in one string, so that comparing one list checks the pictures, their
    // order and the opacity each was drawn with.
    void drawTexturedQuad(const Texture2D& texture, const Rect&, Size, const AffineTransform& world,
                          Color3B, uint8_t opacity, BlendFunc, bool, bool) override {
        draws.push_back(texture.getName() + ":" + std::to_string(opacity));
        origins.push_back(world.apply({0, 0}));
    }
    // A solid quad has no texture name and gets its opacity from the colour's alpha.
    void drawSolidQuad(Size, const AffineTransform&, Color4B color, BlendFunc) override {
        draws.push_back("solid:" + std::to_string(color.a));
    }
    std::vector<std::string> draws;
    std::vector<Vec2> origins;
};

TEST_F(NodeTest, VisitDrawsInZOrderMultipliesOpacityAndSkipsHiddenBranches) {
    RefPtr<Node> root(Node::create());
    Sprite* back = Sprite::create("back.png");
    Sprite* front = Sprite::create("front.png");
    Sprite* below = Sprite::create("below.png");
    root->addChild(front, 2);
    root->addChild(back, 1);
    // A child with negative z is drawn before its own parent, so this one comes ahead of
    // "back.png".
    back->addChild(below, -1);
    // The sprite inside is itself visible; it must be left out because of its parent alone.
    Node* hidden = Node::create();
    hidden->setVisible(false);
    hidden->addChild(Sprite::create("never.png"));
    root->addChild(hidden, 0);
    back->setOpacity(128);
    below->setOpacity(128);

    RecordingRenderer renderer;
    // The hidden branch at z 0 is skipped, then comes the branch at z 1 and then the one at z 2.
    // Opacity multiplies on the way down: back gets 255 * 128 / 255 = 128, and below gets 128 *
    // 128 / 255, about 64.
    root->visit(renderer, AffineTransform::identity(), 255);
    EXPECT_EQ(renderer.draws,
              (std::vector<std::string>{"below.png:64", "back.png:128", "front.png:255"}));
}

TEST_F(NodeTest, RemovingAChildWithCleanupStopsItsActions) {
    runScene(Scene::create());
    Node* child = Node::create();
    runningScene()->addChild(child);
    child->runAction(MoveBy::create(1, {10, 0}));
    // Without this reference the removal could destroy the node before its state is checked.
    RefPtr<Node> kept(child);
    child->removeFromParentAndCleanup(true);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(NodeTest, RemovingWithoutCleanupKeepsActionsForReAdding) {
    runScene(Scene::create());
    RefPtr<Node> child(Node::create());
    runningScene()->addChild(child.get());
    child->runAction(MoveTo::create(0.5f, {30, 0}));
    // Half of the action: 15 steps bring the node 15 of the 30 units, so 30 steps make up its half
    // second.
    step(15);
    child->removeFromParentAndCleanup(false);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    step(30);  // paused while out of the scene
    EXPECT_NEAR(child->getPositionX(), 15, 1e-3);
    runningScene()->addChild(child.get());
    step(15);
    // The action went on from 15 instead of starting over, and it ends on the target itself, hence
    // the exact comparison.
    EXPECT_EQ(child->getPositionX(), 30);
}

TEST_F(NodeTest, IsLayerTellsLayersApart) {
    RefPtr<Node> plain(Node::create());
    RefPtr<Layer> layer(Layer::create());
    RefPtr<LayerColor> colour(LayerColor::create({1, 2, 3, 4}));
    RefPtr<Scene> scene(Scene::create());
    EXPECT_FALSE(plain->isLayer());
    EXPECT_TRUE(layer->isLayer());
    // A class derived from Layer counts as a layer too, while a scene does not.
    EXPECT_TRUE(colour->isLayer());
    EXPECT_FALSE(scene->isLayer());
    EXPECT_TRUE(scene->isScene());
}

}  // namespace
