// The default hairstyle the girl enters the salon with.

#include <cmath>

#include "salon/HairSalonDefaultStyle.h"
#include "support/salon_scene_fixture.h"

namespace {

// Counts strands, not rows. Each strand is either straight or curled, while fullLength is counted
// across both styles.
struct TableShape {
    int strands = 0, straight = 0, curl = 0, fullLength = 0;
};

// Walks the rows with next as the first strand not yet covered, so a gap, an overlap or a wrong
// order shows up as a mismatch. Both ends of a row are inclusive: a row from 0 to 6 counts 7
// strands and sets next to 7.
TableShape shapeOf(std::span<const DefaultHairRow> rows) {
    TableShape shape;
    int next = 0;
    for (const DefaultHairRow& row : rows) {
        EXPECT_EQ(row.first, next) << "rows must cover every strand in order";
        EXPECT_LE(row.first, row.last);
        EXPECT_TRUE(row.style == kStraightHair || row.style == kCurlHair);
        const int n = row.last - row.first + 1;
        shape.strands += n;
        (row.style == kCurlHair ? shape.curl : shape.straight) += n;
        if (row.length == 1.0) shape.fullLength += n;
        next = row.last + 1;
    }
    return shape;
}

TEST(DefaultHairTable, HasTheFrontAndBackLooksOfTheGame) {
    // The two styles must add up to the strands: 88 + 42 = 130 in front and 24 + 57 = 81 at the
    // back.
    const TableShape front = shapeOf(defaultFrontHairRows());
    EXPECT_EQ(front.strands, 130);
    EXPECT_EQ(front.straight, 88);
    EXPECT_EQ(front.curl, 42);
    EXPECT_EQ(front.fullLength, 42);
    const TableShape back = shapeOf(defaultBackHairRows());
    EXPECT_EQ(back.strands, 81);
    EXPECT_EQ(back.straight, 24);
    EXPECT_EQ(back.curl, 57);
    EXPECT_EQ(back.fullLength, 79);
}

class DefaultStyleTest : public SalonSceneTest {};

TEST_F(DefaultStyleTest, StrandsTakeTheirRowsExactly) {
    openSalon();
    struct Case {
        bool front;
        int index;
        float rotation;
        float scaleY;
        const char* picture;
        int style;
    };
    // Multiplying and dividing by 1024 is exact in binary, so each scale is the table's length
    // rounded once to float. The cases include the last strand of each table, 129 in front and 80
    // at the back.
    const Case cases[] = {
        {true, 7, -111.447708f, static_cast<float>(1024 * 0.168975 / 1024),
         "HV_Straight_Hair_1.png", kStraightHair},
        {true, 0, -109.844612f, 1, "HV_Curl_Hair_1.png", kCurlHair},
        {true, 21, 177.709396f, static_cast<float>(1024 * 0.221607 / 1024),
         "HV_Straight_Hair_1.png", kStraightHair},
        {true, 22, 177.709412f, static_cast<float>(1024 * 0.210526 / 1024),
         "HV_Straight_Hair_1.png", kStraightHair},
        {true, 129, 177.709396f, static_cast<float>(1024 * 0.254848 / 1024),
         "HV_Straight_Hair_1.png", kStraightHair},
        {false, 80, 100.304741f, 1, "HV_Curl_Hair_1.png", kCurlHair},
        {false, 77, 102.994629f, static_cast<float>(1024 * 0.141274 / 1024),
         "HV_Straight_Hair_1.png", kStraightHair},
        {false, 15, -90, 1, "HV_Curl_Hair_1.png", kCurlHair},
        {false, 25, 135.000092f, 1, "HV_Straight_Hair_1.png", kStraightHair},
        {false, 28, 135.000076f, 1, "HV_Straight_Hair_1.png", kStraightHair},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.front ? "front " : "back ") + std::to_string(c.index));
        engine::Sprite* s = c.front ? salon->FrontHair[c.index] : salon->BackHair[c.index];
        // Despite the name, these arrays hold a style value and not a yes or no.
        const int style =
            c.front ? salon->isFrontHairStraight[c.index] : salon->isBackHairStraight[c.index];
        // Equality is exact on purpose. Strands 21 and 22 differ by about 0.000015 degrees, one
        // float step at this size, which a tolerance would swallow.
        EXPECT_EQ(s->getRotation(), c.rotation);
        EXPECT_EQ(s->getScaleY(), c.scaleY);
        EXPECT_EQ(s->getScaleX(), 1);
        EXPECT_EQ(style, c.style);
        EXPECT_EQ(pictureOf(s), c.picture);
        EXPECT_EQ(s->getColor(), engine::Color3B(255, 208, 26));
    }
    // Nearly equal figures are different values.
    EXPECT_NE(salon->FrontHair[21]->getRotation(), salon->FrontHair[22]->getRotation());
}

TEST_F(DefaultStyleTest, EveryStrandIsGoldenNoneSoftCurlAndRecorded) {
    // With 140 and 90 strands the layout is larger than the tables of 130 and 81, so the loops
    // also visit strands that have no row.
    openSalon(SalonLayout::standard(140, 90));
    EXPECT_TRUE(spritesShowing("HV_Soft_Curl_Hair_1.png").empty());
    for (const HairSalon::StrandSide& side : {salon->frontSide(), salon->backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(side.strands[k]->getColor(), engine::Color3B(255, 208, 26));
            EXPECT_EQ(side.previousRotation[k], side.strands[k]->getRotation());
        }
    }
}

TEST_F(DefaultStyleTest, StrandsBeyondTheTableKeepTheDryersTurnAtFullLength) {
    openSalon(SalonLayout::standard(140, 90));
    const engine::Vec2 dryer{283, 1003};
    // Index 130 is the first front strand past the table, so these ten get their angle from the
    // dryer's position alone.
    for (int k = 130; k < 140; ++k) {
        engine::Sprite* s = salon->FrontHair[k];
        const engine::Vec2 d = dryer - s->getPosition();
        // The factor turns radians into degrees. For a strand straight below the dryer a is 90, so
        // the rotation is 180.
        const float a = std::atan2(d.y, d.x) * 57.29578f;
        EXPECT_FLOAT_EQ(s->getRotation(), 270 - a);
        EXPECT_EQ(s->getScaleY(), 1);
        EXPECT_EQ(salon->isFrontHairStraight[k], kStraightHair);
        EXPECT_EQ(pictureOf(s), "HV_Straight_Hair_1.png");
    }
}

TEST_F(DefaultStyleTest, AShortLayoutTakesOnlyTheRowsOfItsStrands) {
    // Eight front and two back strands leave most rows unused. Entries 8 and 2 are the first ones
    // past each side and must stay 0, which shows that no row is written beyond the layout.
    openSalon(SalonLayout::standard(8, 2));
    EXPECT_EQ(salon->FrontHair[7]->getRotation(), -111.447708f);
    EXPECT_EQ(salon->isFrontHairStraight[7], kStraightHair);
    EXPECT_EQ(salon->BackHair[1]->getRotation(), -111.447708f);
    EXPECT_EQ(salon->isFrontHairStraight[8], 0);
    EXPECT_EQ(salon->isBackHairStraight[2], 0);
}

TEST_F(DefaultStyleTest, PreviousRotationsAreRecordedUnchanged) {
    openSalon();
    // Both angles lie outside 0 to 360, so any wrapping would show: -40 would become 320 and 410
    // would become 50.
    salon->FrontHair[3]->setRotation(-40);
    salon->BackHair[5]->setRotation(410);
    salon->SetPreviousRotation();
    EXPECT_EQ(salon->previousFrontRotation[3], -40);
    EXPECT_EQ(salon->previousBackRotation[5], 410);
}

}  // namespace
