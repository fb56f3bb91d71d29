// The strand tests every hair tool shares: hit test, usability, box and cut
// ratio.

#include "salon/HairStrand.h"
#include "support/salon_scene_fixture.h"

namespace {

using engine::Vec2;

// The strands hang from a bare parent node that is never moved, turned or scaled, so the positions
// given to them are also the coordinates the helpers work in.
class StrandTest : public GameFixture {
protected:
    void SetUp() override {
        startEngine();
        parent = engine::Node::create();
        // The fixture holds its own reference until TearDown gives it back, so the parent and the
        // strands added to it last for the whole test.
        parent->retain();
    }
    void TearDown() override {
        parent->release();
        GameFixture::TearDown();
    }

    // A 48 x 240 strand rooted at (400, 500), upright and at full size.
    engine::Sprite* strand(float rotation = 0, float scaleX = 1, float scaleY = 1) {
        engine::Sprite* s = engine::Sprite::create("HV_Straight_Hair_1.png");
        // Fixing the rectangle at 48 x 240 keeps the expected numbers independent of the size of
        // the picture file.
        s->setTextureRect(engine::Rect(0, 0, 48, 240));
        // The edges expected below put this anchor at (0.5, 0.03): 24 units of the 48 lie on
        // either side of the root, and 0.03 x 240 = 7.2 units lie below it.
        s->setAnchorPoint(kFrontStrandAnchor);
        s->setPosition(400, 500);
        s->setRotation(rotation);
        s->setScale(scaleX, scaleY);
        parent->addChild(s);
        return s;
    }

    engine::Node* parent = nullptr;
};

TEST_F(StrandTest, HitTestFollowsTheDrawnPictureEdgesIncluded) {
    // Upright, the picture spans x 376..424 and y 500 - 7.2 .. 500 + 232.8.
    struct Case {
        const char* what;
        float rotation, scaleY;
        Vec2 point;
        bool hit;
    };
    // Turns are clockwise about the root. At 180 the picture spans y 267.2..507.2, so 300 hits and
    // 600 misses; at 90 it spans x 392.8..632.8. Half length shrinks it towards the root, to y
    // 496.4..616.4.
    const Case cases[] = {
        {"on the root", 0, 1, {400, 500}, true},
        {"left edge", 0, 1, {376, 600}, true},
        {"just left of it", 0, 1, {375.9f, 600}, false},
        {"just below the tip", 0, 1, {400, 732.7f}, true},
        {"above the tip", 0, 1, {400, 733.5f}, false},
        {"hanging down, below the root", 180, 1, {400, 300}, true},
        {"hanging down, above the root", 180, 1, {400, 600}, false},
        {"pointing right", 90, 1, {600, 500}, true},
        {"half length misses the old tip", 0, 0.5f, {400, 700}, false},
        {"half length keeps the root part", 0, 0.5f, {400, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(strandHit(strand(c.rotation, 1, c.scaleY), c.point), c.hit);
    }
}

// A height scale of 0 leaves no area, so even the root itself must miss. (376, 492.8) is the lower
// left corner the strand would have at full size. A null strand counts as a miss too.
TEST_F(StrandTest, AStrandCutToNoLengthIsNeverHit) {
    engine::Sprite* collapsed = strand(0, 1, 0);
    for (Vec2 p : {Vec2(400, 500), Vec2(0, 0), Vec2(376, 492.8f), Vec2(1000, -3000)}) {
        EXPECT_FALSE(strandHit(collapsed, p));
    }
    EXPECT_FALSE(strandHit(nullptr, {400, 500}));
}

TEST_F(StrandTest, UsableNeedsVisibilityAndMoreThanAStubsWidth) {
    struct Case {
        const char* what;
        float scaleX;
        bool visible, usable;
    };
    const Case cases[] = {
        {"full width", 1, true, true},
        {"just wider than the limit", 0.0501f, true, true},
        // 0.05f lies a hair above the double 0.05 the width is compared with.
        {"the float nearest the limit", 0.05f, true, true},
        {"just under the limit", 0.0499999f, true, false},
        {"trimmer stub", 0.04f, true, false},
        {"hidden", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Sprite* s = strand(0, c.scaleX);
        s->setVisible(c.visible);
        EXPECT_EQ(usableStrand(s), c.usable);
    }
    // Null is answered with false, so callers may pass a strand that does not exist.
    EXPECT_FALSE(usableStrand(nullptr));
}

TEST_F(StrandTest, BoxEnclosesTheTurnedPicture) {
    const engine::Rect upright = strandBox(strand());
    EXPECT_FLOAT_EQ(upright.getMinX(), 376);
    EXPECT_FLOAT_EQ(upright.getMaxX(), 424);
    EXPECT_FLOAT_EQ(upright.getMinY(), 500 - 7.2f);
    // Turned by 90, the 7.2 units below the root point left and the other 232.8 point right, while
    // the width of 48 becomes the height, 476..524.
    const engine::Rect right = strandBox(strand(90));
    EXPECT_NEAR(right.getMinX(), 400 - 7.2f, 1e-3);
    EXPECT_NEAR(right.getMaxX(), 400 + 232.8f, 1e-3);
    EXPECT_NEAR(right.getMinY(), 476, 1e-3);
}

TEST_F(StrandTest, CutRatioIsTheWholeDistanceInPictureHeights) {
    engine::Sprite* s = strand();
    // A height of 300 instead of 240 shows that the ratio divides by the current picture height.
    s->setTextureRect(engine::Rect(0, 0, 48, 300));
    // The distance is cut down to a whole number before dividing, so 99.9 counts as 99. The next
    // case is diagonal: 60 across and 80 up make 100.
    EXPECT_FLOAT_EQ(cutRatio(s, {400, 500 + 99.9f}), 99.0f / 300);
    EXPECT_FLOAT_EQ(cutRatio(s, {400 + 60, 500 + 80}), 100.0f / 300);
    EXPECT_FLOAT_EQ(cutRatio(s, {400, 500}), 0);
    // A picture without height gives 0 instead of a division by zero.
    s->setTextureRect(engine::Rect(0, 0, 48, 0));
    EXPECT_FLOAT_EQ(cutRatio(s, {400, 600}), 0);
}

TEST(StrandPictures, EachStyleHasItsPictureAndDryerFrame) {
    EXPECT_STREQ(strandPicture(kStraightHair), "HV_Straight_Hair_1.png");
    EXPECT_STREQ(strandPicture(kCurlHair), "HV_Curl_Hair_1.png");
    EXPECT_STREQ(strandPicture(kSoftCurlHair), "HV_Soft_Curl_Hair_1.png");
    EXPECT_STREQ(strandBlowPicture(kStraightHair), "HV_Straight_Hair_2.png");
    EXPECT_STREQ(strandBlowPicture(kCurlHair), "HV_Curl_Hair_2.png");
    EXPECT_STREQ(strandBlowPicture(kSoftCurlHair), "HV_Soft_Curl_Hair_2.png");
    // Numbers that stand for no style, here 0 and 4, give a null name, which a caller has to check
    // before loading a picture.
    EXPECT_EQ(strandPicture(0), nullptr);
    EXPECT_EQ(strandBlowPicture(4), nullptr);
}

}  // namespace
