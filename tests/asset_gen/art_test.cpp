// Faults in the drawn pictures that a player would see.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"
#include "asset_gen/generator.h"
#include "listed_rows.h"

using namespace asset_gen;
using namespace asset_gen_test;

namespace {

Canvas drawn(const PictureRow& row) {
    Canvas canvas(row.width, row.height);
    EXPECT_TRUE(drawPicture(row, canvas)) << row.name;
    return canvas;
}

}  // namespace

TEST(DoorPictures, TheArchIsWholeBelowThePicturesTop) {
    for (int level = 1; level <= 4; ++level) {
        const PictureRow& r = listedRow("LS_Level" + std::to_string(level) + ".png");
        Canvas door = drawn(r);
        int middle = r.width / 2;
        EXPECT_LT(door.pixel(middle, 0).a, 0.05f) << r.name << ": the arch runs off the top";
        EXPECT_GT(door.pixel(middle, 4).a, 0.9f) << r.name;
        // The arch is round: near the top, its sides fall away.
        EXPECT_LT(door.pixel(8, 6).a, 0.05f) << r.name;
    }
}

namespace {

float colourDistance(Color p, Color q) {
    auto onWhite = [](float c, float alpha) { return c * alpha + (1 - alpha); };
    return std::fabs(onWhite(p.r, p.a) - onWhite(q.r, q.a)) +
           std::fabs(onWhite(p.g, p.a) - onWhite(q.g, q.a)) +
           std::fabs(onWhite(p.b, p.a) - onWhite(q.b, q.a));
}

}  // namespace

TEST(Thumbnails, ThoseOfOneCategoryAreToldApartAtAGlance) {
    // Thumbnails by category: the name without its number.
    std::map<std::string, std::vector<const PictureRow*>> categories;
    for (const PictureRow& r : listedRows()) {
        if (r.kind != "thumb") continue;
        std::string category = r.name.substr(0, r.name.find_first_of("0123456789"));
        categories[category].push_back(&r);
    }
    ASSERT_EQ(categories.size(), 14u);
    for (const auto& [category, rows] : categories) {
        std::vector<Canvas> pictures;
        for (const PictureRow* r : rows) pictures.push_back(drawn(*r));
        // What every thumbnail of the category shares (frame, face, skin) is
        // background; the item is what is left, the number in the corner aside.
        int w = pictures[0].width(), h = pictures[0].height();
        std::vector<bool> item(static_cast<size_t>(w * h), false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (const Canvas& c : pictures)
                    if (colourDistance(c.pixel(x, y), pictures[0].pixel(x, y)) > 0.1f &&
                        !(x >= w - 32 && y >= h - 30))
                        item[static_cast<size_t>(y * w + x)] = true;
        // Of the pixels that show the items, the share where two thumbnails
        // clearly differ, for the pair that is most alike.
        float least = 1;
        std::string pair;
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                int shown = 0, differing = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        if (!item[static_cast<size_t>(y * w + x)]) continue;
                        Color p = pictures[i].pixel(x, y), q = pictures[j].pixel(x, y);
                        ++shown;
                        if (colourDistance(p, q) > 0.3f) ++differing;
                    }
                float share =
                    static_cast<float>(differing) / static_cast<float>(std::max(1, shown));
                if (share < least) least = share, pair = rows[i]->name + " and " + rows[j]->name;
            }
        EXPECT_GT(least, 0.3f) << category << ": " << pair << " look alike";
        std::printf("%s %.3f %s\n", category.c_str(), least, pair.c_str());
    }
}

namespace {

// Height over width of the box around the pixels where `a` differs from `b`.
float aspectOfDifference(const Canvas& a, const Canvas& b, Color ignored) {
    int x0 = a.width(), x1 = -1, y0 = a.height(), y1 = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color p = a.pixel(x, y);
            if (colourDistance(p, b.pixel(x, y)) < 0.2f || colourDistance(p, ignored) < 0.2f)
                continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < x0) return 0;
    return static_cast<float>(y1 - y0 + 1) / static_cast<float>(x1 - x0 + 1);
}

}  // namespace

TEST(Thumbnails, ADressLooksAsTheGirlWearsIt) {
    for (int item = 1; item <= 11; ++item) {
        const PictureRow& worn = listedRow("dressup_useDress" + std::to_string(item) + ".png");
        PictureRow thumb = listedRow("dressup_thumbDress" + std::to_string(item) + ".png");
        Canvas a = drawn(worn), b = drawn(thumb);
        thumb.params["part"] = "none";  // the frame alone
        Canvas frame = drawn(thumb);
        Canvas nothing(worn.width, worn.height);
        // The worn picture is shown squeezed to 0.8 of its height; the
        // thumbnail's hanger is left out.
        float wornAspect = aspectOfDifference(a, nothing, {0, 0, 0, 0}) * 0.8f;
        float thumbAspect = aspectOfDifference(b, frame, rgb(150, 150, 160));
        ASSERT_GT(wornAspect, 0) << worn.name;
        EXPECT_NEAR(thumbAspect / wornAspect, 1.0f, 0.12f)
            << thumb.name << " is " << thumbAspect << " high per width, worn " << wornAspect;
    }
}

namespace {

// How a scene shows a character picture: its character layer squeezes
// vertically about the window's middle (y 512) and moves down by `drop`;
// the picture sits, centred, at a layer point with a scale of its own.
struct Shown {
    float squeeze;
    float drop;
    Vec at;
    float scale;
};

// The character layers of the two styling scenes: the makeup scene's
// squeezes to 0.75, the dress-up scene's to 0.8 and moves down 44.
Shown onMakeupLayer(Vec at, float scale = 1) {
    return {0.75f, 0, at, scale};
}
Shown onDressupLayer(Vec at) {
    return {0.8f, 44, at, 1};
}

Vec screenPointOfPixel(const Canvas& c, const Shown& s, int x, int y) {
    float lx = s.at.x + (static_cast<float>(x) + 0.5f - c.width() / 2.0f) * s.scale;
    float ly = s.at.y + (c.height() / 2.0f - static_cast<float>(y) - 0.5f) * s.scale;
    return {lx, 512 + (ly - 512) * s.squeeze - s.drop};
}

// The alpha a shown picture has at a screen point.
float alphaAtScreen(const Canvas& c, const Shown& s, Vec p) {
    float ly = 512 + (p.y + s.drop - 512) / s.squeeze;
    int x = static_cast<int>(std::floor(c.width() / 2.0f + (p.x - s.at.x) / s.scale));
    int y = static_cast<int>(std::floor(c.height() / 2.0f - (ly - s.at.y) / s.scale));
    if (x < 0 || y < 0 || x >= c.width() || y >= c.height()) return 0;
    return c.pixel(x, y).a;
}

// Calls visit(alpha, otherAlpha) for every pixel of `picture`, with the
// alpha `other` has at the same point of the screen.
template <typename Visit>
void overEachPixel(const Canvas& picture, const Shown& shown, const Canvas& other,
                   const Shown& otherShown, Visit visit) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            visit(picture.pixel(x, y).a,
                  alphaAtScreen(other, otherShown, screenPointOfPixel(picture, shown, x, y)));
}

// One layer of a body picture alone (its `part`), drawn as the body
// picture draws it.
Canvas drawnBodyPart(const char* body, const std::string& part) {
    PictureRow row = listedRow(body);
    row.params["part"] = part;
    return drawn(row);
}

// A body picture and the items 1 to 10 of a face part (`part` with the
// item's number), where a styling scene shows them.
struct ShownPair {
    const char* body;
    Shown bodyShown;
    const char* part;
    Shown partShown;
};

const PictureRow& itemRow(const ShownPair& c, int item) {
    return listedRow(c.part + std::to_string(item) + ".png");
}

// Where those scenes show their body pictures.
const Shown kMakeupBody = onMakeupLayer({378, 373});
const Shown kDressupBody = onDressupLayer({346, 547});

}  // namespace

TEST(Blush, ChosenBlushCoversTheFacesOwnCheeks) {
    const ShownPair cases[] = {
        // The makeup scene shows its blush scaled 0.98.
        {"Makeup_Body.png", kMakeupBody, "Makeup_Blush", onMakeupLayer({380, 504}, 0.98f)},
        {"dressup_Body.png", kDressupBody, "dressup_blush", onDressupLayer({395, 857})},
    };
    for (const ShownPair& c : cases) {
        Canvas cheeks = drawnBodyPart(c.body, "cheeks");  // the face's own pink
        for (int item = 1; item <= 10; ++item) {
            const PictureRow& blushRow = itemRow(c, item);
            Canvas blush = drawn(blushRow);
            // An old-cheek pixel shows where the blush over it is weaker than
            // the old pink; outside the blush it shows plainly.
            int cheekPixels = 0, weaker = 0, bare = 0;
            overEachPixel(cheeks, c.bodyShown, blush, c.partShown, [&](float old, float over) {
                if (old < 0.02f) return;
                ++cheekPixels;
                if (over < old) ++weaker;
                if (over == 0) ++bare;
            });
            ASSERT_GT(cheekPixels, 50) << c.body;
            EXPECT_EQ(weaker, 0) << blushRow.name << ": " << weaker << " of " << cheekPixels
                                 << " old-cheek pixels show, " << bare << " of them bare";
        }
    }
}

TEST(EyeShadow, LeavesTheBrowsShowing) {
    // The brows are drawn in the body picture; a chosen eye shadow lies over
    // the lids, above the body, and must not hide the brows.
    const ShownPair cases[] = {
        {"Makeup_Body.png", kMakeupBody, "Makeup_EyeShadow", onMakeupLayer({382, 619})},
        {"dressup_Body.png", kDressupBody, "dressup_eyeshadow", onDressupLayer({394, 880})},
    };
    for (const ShownPair& c : cases) {
        Canvas brows = drawnBodyPart(c.body, "brows");
        for (int item = 1; item <= 10; ++item) {
            const PictureRow& shadowRow = itemRow(c, item);
            Canvas shadow = drawn(shadowRow);
            int browPixels = 0, hidden = 0;
            overEachPixel(brows, c.bodyShown, shadow, c.partShown, [&](float brow, float over) {
                if (brow < 0.5f) return;
                ++browPixels;
                if (over > 0.1f) ++hidden;
            });
            ASSERT_GT(browPixels, 20) << c.body;
            EXPECT_EQ(hidden, 0) << shadowRow.name << " lies over " << hidden << " of "
                                 << browPixels << " brow pixels";
        }
    }
}

TEST(Necklace, LiesOnTheGirlNotBesideHerNeck) {
    // Short hair hides nothing, so every bit of a chosen necklace must lie
    // over the body picture: the neck, the shoulders or the chest.
    const ShownPair cases[] = {
        {"Makeup_Body.png", kMakeupBody, "Makeup_Necless", onMakeupLayer({378, 207})},
        {"dressup_Body.png", kDressupBody, "dressup_useNeckless", onDressupLayer({399, 781})},
    };
    for (const ShownPair& c : cases) {
        Canvas body = drawn(listedRow(c.body));
        for (int item = 1; item <= 10; ++item) {
            const PictureRow& row = itemRow(c, item);
            Canvas necklace = drawn(row);
            int inked = 0, inTheAir = 0;
            overEachPixel(necklace, c.partShown, body, c.bodyShown, [&](float chain, float under) {
                if (chain < 0.5f) return;
                ++inked;
                if (under < 0.5f) ++inTheAir;
            });
            ASSERT_GT(inked, 20) << row.name;
            EXPECT_EQ(inTheAir, 0) << row.name << ": " << inTheAir << " of " << inked
                                   << " pixels hang beside the body";
        }
    }
}

TEST(ShampooHand, ItsFoamIsWhereTheBubblesAppear) {
    // The salon shows the foam hand centred 50 above the finger, and the
    // bubbles come up on the hair at the finger: the foam on the hand's
    // fingertips belongs there, not the cuff or the palm.
    const PictureRow& row = listedRow("HV_ShampooHand.png");
    Canvas hand = drawn(row);
    const float fingerX = row.width / 2.0f,
                fingerRow = row.height / 2.0f + 50;  // rows from the top
    int disc = 0, foam = 0;
    for (int y = 0; y < hand.height(); ++y)
        for (int x = 0; x < hand.width(); ++x) {
            float dx = static_cast<float>(x) + 0.5f - fingerX;
            float dy = static_cast<float>(y) + 0.5f - fingerRow;
            if (dx * dx + dy * dy > 12 * 12) continue;
            ++disc;
            Color p = hand.pixel(x, y);
            if (p.a > 0.9f && p.r > 0.95f && p.g > 0.95f && p.b > 0.95f) ++foam;
        }
    EXPECT_GT(foam, disc / 3) << foam << " of " << disc
                              << " pixels round the finger's point are foam";
}
