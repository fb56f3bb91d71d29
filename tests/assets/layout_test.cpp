/*
 * Walks the booted game through its screens to see where the tap targets land, and checks picture
 * sizes, coverage and hair placement from the generated files. The tour runs once, on first use,
 * and its list of screens feeds the tests for visibility, overlap and window bounds. Each screen
 * pairs the pictures expected there with the boxes measured in the window. The hair tests do not
 * boot the game: they apply the salon's adjustments to the stored roots in their own code, so a
 * change to those adjustments has to be made here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "asset_lists.h"
#include "engine/scene/sprite.h"
#include "engine/storage/plist.h"
#include "frame/GameGlobals.h"
#include "salon/HairSalonDefaultStyle.h"
#include "support/frame_fixture.h"
#include "support/game_fixture.h"

using namespace asset_test;

namespace {

constexpr float kWindowW = 768, kWindowH = 1024;
const engine::Rect kWindow{0, 0, kWindowW, kWindowH};

// A tap target as the booted scene shows it: its picture and its box in the
// window.
struct Box {
    float x0, y0, x1, y1;
};
struct Placed {
    std::string picture;
    Box box;
};

// The comparisons are strict, so boxes that merely touch do not overlap: one from x = 0 to 100 and
// one from 100 to 200 are apart.
bool overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

std::string describe(const Placed& p) {
    auto at = [](float x, float y) {
        char text[48];
        std::snprintf(text, sizeof text, "(%ld, %ld)", std::lround(x), std::lround(y));
        return std::string(text);
    };
    return p.picture + " from " + at(p.box.x0, p.box.y0) + " to " + at(p.box.x1, p.box.y1);
}

// "NAME1.png" ... "NAMEn.png".
std::vector<std::string> numbered(const std::string& stem, int count, int first = 1) {
    // The second argument is how many names to make, not the last number: numbered("Language_",
    // 11, 0) ends with "Language_10.png".
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i) names.push_back(stem + std::to_string(i) + ".png");
    return names;
}

// The tap targets that a screen (or page) shows together: which pictures
// they are, and where the booted scene has put them.
struct Screen {
    std::string name;
    std::vector<std::string> pictures;
    // A picture appears here once for each sprite that shows it, and not at all when no sprite
    // does.
    std::vector<Placed> targets;
};

// A node can be visible itself and still be hidden by a parent, so the whole chain up to the root
// is checked.
bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Walks a game in simulated time from launch to each screen and records the
// targets it shows there.
class ScreenTour : public GameSession {
public:
    std::vector<Screen> screens;

    void record(const std::string& name, std::vector<std::string> pictures) {
        // The names are moved into the screen here, so the code below reads screen.pictures and no
        // longer the parameter.
        Screen screen{name, std::move(pictures), {}};
        for (engine::Sprite* sprite : nodesOf<engine::Sprite>()) {
            // The texture is checked first because its name is read on the next line.
            if (!sprite->getTexture() || !shownOnScreen(sprite)) continue;
            const std::string& picture = sprite->getTexture()->getName();
            if (std::find(screen.pictures.begin(), screen.pictures.end(), picture) ==
                screen.pictures.end())
                continue;
            // The content rectangle is carried through the transforms of the sprite and its
            // parents, so position, scale and anchor are all in the box, which can then be
            // compared with boxes from other branches of the scene.
            engine::Size size = sprite->getContentSize();
            engine::Rect r =
                sprite->nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
            // Collapsed, or parked outside the window: not shown.
            if (r.size.width <= 0 || r.size.height <= 0 || !r.intersectsRect(kWindow)) continue;
            screen.targets.push_back(
                {picture, {r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY()}});
        }
        screens.push_back(std::move(screen));
    }

    // Taps the centre of the shown sprite with the picture.
    void tapPicture(const std::string& picture) {
        // Several sprites may carry the picture; the first one shown gets the tap and the rest are
        // left alone. Callers follow the tap with advance() so that the scene can react before the
        // next record.
        for (engine::Sprite* sprite : spritesShowing(picture)) {
            if (!shownOnScreen(sprite)) continue;
            engine::Size size = sprite->getContentSize();
            engine::Vec2 at = sprite->convertToWorldSpace({size.width / 2, size.height / 2});
            tap(at.x, at.y);
            return;
        }
        // This failure does not end the tour, so the later screens are still recorded.
        ADD_FAILURE() << "no shown sprite with " << picture;
    }

    // Each page of a paged panel with what every page shows, turned by the
    // next arrow; `backArrow` (if any) shows from the second page on.
    void recordPages(const std::string& name, const std::vector<std::vector<std::string>>& pages,
                     const std::vector<std::string>& onEveryPage, const std::string& nextArrow,
                     const std::string& backArrow) {
        for (size_t i = 0; i < pages.size(); ++i) {
            std::vector<std::string> shown = pages[i];
            shown.insert(shown.end(), onEveryPage.begin(), onEveryPage.end());
            if (i > 0 && !backArrow.empty()) shown.push_back(backArrow);
            // Page names count from 1, and knownOverlap compares against "salon page 2", so a
            // change to this naming has to be made there too.
            record(name + std::to_string(i + 1), shown);
            // The arrow is tapped between pages only; after the last page the panel is left as it
            // is.
            if (i + 1 < pages.size()) {
                tapPicture(nextArrow);
                advance(0.5);
            }
        }
    }

    void bootToTitle() {
        // The globals are reset before the boot so that nothing from an earlier walk carries over.
        // Each public walk ends with shutdown(), which makes room for the next boot.
        resetGameGlobals();
        ASSERT_TRUE(boot());
        step();
        tap(kSplashPlayX, kSplashPlayY);
        advance(4.0);
    }
    // Through a level door, to the activity behind it.
    void enterDoor(int door) {
        // This boots a new session, so the caller must have shut down the one before and must shut
        // this one down when done.
        bootToTitle();
        tap(kTitlePlayX, kTitlePlayY);
        advance(3.0);
        tapPicture("LS_Level" + std::to_string(door) + ".png");
        advance(3.0);
    }

    void frame() {
        bootToTitle();
        record("title", {"MS_play.png", "MS_multy.png", "MS_Title13.png", "Setting_1_1.png"});
        tap(kTitleLanguageX, kTitleLanguageY);
        advance(1.0);
        std::vector<std::string> overlay = numbered("Language_", 11, 0);
        overlay.push_back("PopUp_Close.png");
        record("language overlay", overlay);
        shutdown();

        // The language overlay is still open at the end of the first part, so the level screen is
        // reached from a fresh boot.
        bootToTitle();
        tap(kTitlePlayX, kTitlePlayY);
        advance(3.0);
        // Buttons and doors are recorded as two screens. Overlap is tested within a screen, so
        // doors are not compared with these buttons.
        record("level buttons", {"MS_multy.png", "Setting_home.png"});
        record("level doors", numbered("LS_Level", 4));
        shutdown();
    }

    void salon() {
        enterDoor(1);
        // Each inner list is one page of the panel in the order in which the next arrow reaches
        // it, so the order must follow the game's.
        const std::vector<std::vector<std::string>> pages = {
            {"HV_Panel_ShampooBottle.png", "HV_Panel_Towel.png", "HV_Panel_Shower.png"},
            {"HV_Panel_Hairoil.png", "HV_Panel_Comb.png", "HV_Panel_Dryer.png"},
            {"HV_Panel_Scissor.png", "HV_Panel_Trimmer.png", "HV_ToolRazor.png"},
            {"HV_Panel_Straightner.png", "HV_Panel_Curlytool.png", "HV_Panel_SoftCurly.png"},
            {"HV_Color_Bottle_Part2.png"},
        };
        // The first page has no way back.
        recordPages("salon page ", pages, {"HV_Next_Button.png", "new_menu.png", "new_next.png"},
                    "HV_Next_Button.png", "HV_Prev_Button.png");
        shutdown();
    }

    void spa() {
        enterDoor(2);
        const std::vector<std::vector<std::string>> pages = {
            {"SV_yellowbrush.png", "SV_shower.png", "SV_towel.png"},
            {"SV_redbrush.png", "SV_shower.png", "SV_towel.png"},
            {"SV_Cucumberon-plate.png", "SV_shower.png"},
            {"SV_pimple_pin_s.png", "SV_pimple_dot_remover.png", "SV_tweezers_s.png"},
            {"SV_leftEyeCreamonplate.png", "SV_rightEyeCreamonplate.png", "SV_noseBox.png"},
            {"SV_spray_MASK1.png", "SV_Stemer.png"},
            {"SV_glow_sponge.png", "SV_shinerSponge.png"},
        };
        // Both arrows are expected on every page here, the first included, so the previous arrow
        // is in the common list and the separate back arrow stays empty.
        recordPages("spa page ", pages,
                    {"SV_next.png", "SV_Previous.png", "new_menu.png", "new_next.png"},
                    "SV_next.png", "");
        shutdown();
    }

    void makeup() {
        enterDoor(3);
        const std::vector<std::string> sideArrows = {"Makeup_sidePrev.png", "Makeup_sideNext.png"};
        // The side panel opens on the hair; the others by their tools.
        std::vector<std::string> hair = numbered("Makeup_ThHair", 4);
        hair.insert(hair.end(), sideArrows.begin(), sideArrows.end());
        record("makeup hair thumbnails", hair);
        // The index is the tool number, counted from 1, so place 0 is never read. Place 1 is null
        // because the hair thumbnails were recorded above, before any tool was tapped.
        const char* thumbs[] = {nullptr,
                                nullptr,
                                "Makeup_ThEyeBall",
                                "Makeup_ThBlush",
                                "Makeup_ThEyeLash",
                                "Makeup_ThEyeShadow",
                                "Makeup_ThLips",
                                "Makeup_ThEyering",
                                "Makeup_ThNecless"};
        for (int page = 0; page < 4; ++page) {
            std::vector<std::string> bar = {"Makeup_next.png", "Makeup_Previous.png",
                                            "new_menu.png", "new_next.png"};
            for (int k = 1; k <= 2; ++k)
                bar.push_back("Makeup_Tool" + std::to_string(page * 2 + k) + ".png");
            record("makeup bar page " + std::to_string(page), bar);
            for (int k = 1; k <= 2; ++k) {
                // Each page of the bar holds two tools: page 2 gives the categories 5 and 6, so
                // the four pages cover 1 to 8.
                const int category = page * 2 + k;
                if (!thumbs[category]) continue;
                tapPicture("Makeup_Tool" + std::to_string(category) + ".png");
                advance(1.5);
                std::vector<std::string> side = numbered(thumbs[category], 5);
                side.insert(side.end(), sideArrows.begin(), sideArrows.end());
                record(std::string("makeup ") + thumbs[category], side);
            }
            // There is no fifth page to turn to, so the arrow is not tapped after the last one.
            if (page < 3) {
                tapPicture("Makeup_next.png");
                advance(1.0);
            }
        }
        shutdown();
    }

    void dressup() {
        enterDoor(4);
        std::vector<std::string> tools = numbered("dressup_Tool_", 6);
        tools.push_back("new_menu.png");
        tools.push_back("done.png");
        record("dress-up tools", tools);
        // Each entry gives the stem of the thumbnails and how many there are. The tools count from
        // 1 and this array from 0, so tool 4 uses thumbs[3], the stem with five pictures.
        const std::pair<const char*, int> thumbs[] = {
            {"dressup_thumbHair", 4},     {"dressup_thumbDress", 4}, {"dressup_thumbBag", 4},
            {"dressup_thumbNeckless", 5}, {"dressup_thumbShoes", 5}, {"dressup_thumbEaring", 4},
        };
        for (int c = 1; c <= 6; ++c) {
            tapPicture("dressup_Tool_" + std::to_string(c) + ".png");
            advance(1.5);
            std::vector<std::string> side = numbered(thumbs[c - 1].first, thumbs[c - 1].second);
            for (const char* p : {"dressup_Next.png", "dressup_Prev.png", "done.png"})
                side.push_back(p);
            record(std::string("dress-up ") + thumbs[c - 1].first, side);
        }
        shutdown();
    }
};

// Every screen of the tour, walked once for the tests that read it.
const std::vector<Screen>& tourScreens() {
    // The walk happens on the first call, whichever test makes it, and later calls return the same
    // list. The walks can follow one another on one object because each shuts its session down at
    // the end.
    static const std::vector<Screen> screens = [] {
        ScreenTour tour;
        tour.frame();
        tour.salon();
        tour.spa();
        tour.makeup();
        tour.dressup();
        return tour.screens;
    }();
    return screens;
}

}  // namespace

// The tour reaches every screen it means to: each listed picture shows there.
TEST(PictureLayout, EveryScreenShowsItsTapTargets) {
    for (const Screen& screen : tourScreens()) {
        for (const std::string& picture : screen.pictures) {
            // The overlap and window tests see only targets that were found. A picture that is not
            // shown would slip through them unnoticed, and this test is what reports it.
            bool shown = std::any_of(screen.targets.begin(), screen.targets.end(),
                                     [&](const Placed& p) { return p.picture == picture; });
            EXPECT_TRUE(shown) << screen.name << ": " << picture << " is not shown";
        }
    }
}

// Overlaps the game has and keeps: the salon's dryer (anchored low, so its
// box reaches down and left) covers a 5 x 17 corner of the previous-page
// arrow's box. The arrows are hit-tested first, so a tap there pages back.
bool knownOverlap(const std::string& screen, const Placed& a, const Placed& b) {
    // Sorting the two names makes the answer independent of the order in which the sprites were
    // recorded. std::minmax returns references here, some of them to temporary strings, so both
    // pairs have to be compared within this one statement.
    return screen == "salon page 2" &&
           std::minmax(a.picture, b.picture) ==
               std::minmax(std::string("HV_Panel_Dryer.png"), std::string("HV_Prev_Button.png"));
}

TEST(PictureLayout, TapTargetsShownTogetherDoNotOverlap) {
    for (const Screen& screen : tourScreens()) {
        for (size_t i = 0; i < screen.targets.size(); ++i) {
            // Starting at i + 1 takes each pair once and never compares a target with itself. Two
            // sprites with the same picture are still compared.
            for (size_t j = i + 1; j < screen.targets.size(); ++j) {
                const Placed& a = screen.targets[i];
                const Placed& b = screen.targets[j];
                if (knownOverlap(screen.name, a, b)) continue;
                EXPECT_FALSE(overlap(a.box, b.box))
                    << screen.name << ": " << describe(a) << " overlaps " << describe(b);
            }
        }
    }
}

TEST(PictureLayout, PlacedPicturesStayInsideTheWindow) {
    for (const Screen& screen : tourScreens()) {
        for (const Placed& p : screen.targets) {
            const Box& b = p.box;
            // A box may touch the window's edge: x1 = 768 is still inside.
            EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= kWindowW && b.y1 <= kWindowH)
                << screen.name << ": " << describe(p) << " reaches outside the window";
        }
    }
}

// Pictures that replace one another on one sprite keep the sprite's texture
// rectangle, so they must share one size.
TEST(PictureLayout, PicturesThatReplaceOneAnotherShareOneSize) {
    // The order matters from the tenth group on: the numbered names below are added to groups[9 +
    // g], so itemPatterns[8], the dress-up hair, goes to groups[17]. A new group without a number
    // must go after the last of these or the 9 must change with it.
    std::vector<std::vector<std::string>> groups = {
        {"HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png", "HV_Curl_Hair_1.png",
         "HV_Curl_Hair_2.png", "HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"},
        {"HV_Eyebrow_Normal.png", "HV_Eyebrow_Happy.png", "HV_Eyebrow_Angry.png",
         "HV_Eyebrow_Sad.png", "Bloweywbrow.png", "eyeboewBlow_2.png"},
        {"HV_Lips_Normal.png", "HV_Lips_Happy.png", "HV_Lips_Angry.png", "blow_.png",
         "lipsblow_2.png"},
        {"salon_eyeani_1.png", "salon_eyeani_3.png", "salon_eyeani_4.png"},
        {"HV_Character_EyeAnimation1.png", "HV_Character_EyeAnimation2.png"},
        {"Setting_2_1.png", "Setting_2_2.png"},
        {"Setting_3_1.png", "Setting_3_2.png"},
        {"SV_tweezers_u12.png", "SV_tweezers_u11.png"},
        {"Common_Indication_Round.png", "Common_Indication_Hand.png"},
        {"Makeup_defulthair.png"},
        {"Makeup_def_EyeBall.png"},
        {"Makeup_Blush1.png"},
        {"Makeup_def_Eyelesh.png"},
        {"Makeup_EyeShadow1.png"},
        {"Makeup_defaultLips.png"},
        {"Makeup_Earing1.png"},
        {"Makeup_Necless1.png"},
        {"dressup_defaultHair.png", "dressup_useHair.png"},
        {"dressup_eyecolordefult.png"},
        {"dressup_eyelashdefualt.png"},
        {"dressup_lipsdefualt.png"},
        {"dressup_blush1.png"},
        {"dressup_eyeshadow1.png"},
        {"dressup_useDress1.png"},
        {"dressup_useBag1.png"},
        {"dressup_useNeckless1.png"},
        {"dressup_useShoes1.png"},
        {"dressup_earings1.png"},
    };
    const char* itemPatterns[] = {
        "Makeup_Hair%d.png",      "Makeup_EyeBall%d.png",      "Makeup_Blush%d.png",
        "Makeup_EyeLash%d.png",   "Makeup_EyeShadow%d.png",    "Makeup_Lips%d.png",
        "Makeup_Earing%d.png",    "Makeup_Necless%d.png",      "dressup_useHair%d.png",
        "dressup_eyecolor%d.png", "dressup_eyelash%d.png",     "dressup_lips%d.png",
        "dressup_blush%d.png",    "dressup_eyeshadow%d.png",   "dressup_useDress%d.png",
        "dressup_useBag%d.png",   "dressup_useNeckless%d.png", "dressup_useShoes%d.png",
        "dressup_earings%d.png"};
    for (size_t g = 0; g < std::size(itemPatterns); ++g) {
        std::string p = itemPatterns[g];
        // The search is case-sensitive, so "Dress" is found only in "dressup_useDress%d.png" and
        // not in the "dressup" prefix. That item has 11 pictures, the others 10.
        for (int k = 1; k <= (p.find("Dress") != std::string::npos ? 11 : 10); ++k)
            groups[9 + g].push_back(p.substr(0, p.find("%d")) + std::to_string(k) +
                                    p.substr(p.find("%d") + 2));
    }
    std::map<std::string, Picture> table = pictureTable();
    for (const auto& group : groups) {
        // The first name gives the size for its group. Presence is asserted before the lookups
        // because operator[] on a map would add an empty entry of size 0 x 0 for an unknown name.
        ASSERT_TRUE(table.count(group[0])) << group[0];
        for (const std::string& name : group) {
            ASSERT_TRUE(table.count(name)) << name;
            EXPECT_EQ(table[name].width, table[group[0]].width) << name << " vs " << group[0];
            EXPECT_EQ(table[name].height, table[group[0]].height) << name << " vs " << group[0];
        }
    }
}

// The round fade's picture is centred on the window: at scale 1 it must hide
// the scenes (only its small hole shows), at scale 17 the hole must uncover
// the whole window.
TEST(PictureLayout, RoundFadeCoversTheWindowAtOneAndClearsItAtSeventeen) {
    auto image = readImage(assetDir() + "/TransitionRoundFade.png");
    ASSERT_TRUE(image.has_value());
    // The loops below read a 768 x 1024 area around the picture's centre, so a smaller picture
    // would be read outside its bounds.
    ASSERT_GE(image->width, 768);
    ASSERT_GE(image->height, 1024);
    float cx = image->width / 2.0f, cy = image->height / 2.0f;
    int seeThrough = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x) {
            // At scale 1 one window pixel is one picture pixel, with the two centres on each
            // other. In a picture 1000 wide, cx is 500 and the window's x from 0 to 767 falls on
            // 116 to 883.
            int px = static_cast<int>(cx - 384 + x), py = static_cast<int>(cy - 512 + y);
            if (image->alpha(px, py) < 255) ++seeThrough;
        }
    // The limit is the area of a circle of radius 45, cut to 6361 pixels. Partly transparent
    // pixels on the rim count as well.
    EXPECT_LT(seeThrough, static_cast<int>(3.1416 * 45 * 45))
        << "the hole at scale 1 is larger than a small spot";
    for (int y = 0; y < 1024; y += 4)
        for (int x = 0; x < 768; x += 4) {
            // Dividing by 17 undoes the scale, and the 0.5 aims at the middle of the window pixel.
            // The window's corner is 640 px from its centre, or about 37.6 px in the picture, so a
            // round hole needs about that radius here and must stay below the area allowed above.
            // Steps of 4 window pixels move less than a quarter of a picture pixel, so no picture
            // pixel in the area is skipped.
            int px = static_cast<int>(std::floor(cx + (x + 0.5f - 384) / 17.0f));
            int py = static_cast<int>(std::floor(cy + (y + 0.5f - 512) / 17.0f));
            ASSERT_EQ(image->alpha(px, py), 0)
                << "window point (" << x << ", " << y << ") stays covered at scale 17";
        }
}

TEST(PictureLayout, FullScreenPicturesCoverTheDesignScreen) {
    struct Case {
        const char* name;
        // With 1 the picture may be translucent, but no pixel may be fully clear.
        int minAlpha;  // 255: opaque
    } cases[] = {{"SV_Ipad.png", 255},
                 {"HV_Background.png", 255},
                 {"MS_Background.png", 255},
                 {"LS_Background.png", 255},
                 {"Makeup_bg.png", 255},
                 {"DressUpBg.png", 255},
                 {"splash_veltrano_portarit.png", 255},
                 {"Complete_PopupBg.png", 1}};
    for (const Case& c : cases) {
        auto image = readImage(assetDir() + "/" + c.name);
        ASSERT_TRUE(image.has_value()) << c.name;
        ASSERT_EQ(image->width, 768) << c.name;
        ASSERT_EQ(image->height, 1024) << c.name;
        // Only the lowest alpha matters: a single pixel of 254 is enough to fail a picture that
        // must be opaque.
        int lowest = 255;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) lowest = std::min(lowest, image->alpha(x, y));
        EXPECT_GE(lowest, c.minAlpha) << c.name;
    }
}

namespace {

// A key that is absent gives a large negative number, so the checks for values above 0 fail with a
// message instead of reading past the end of the map.
float leaf(const engine::ValueMap& dict, const std::string& key) {
    auto it = dict.find(key);
    return it == dict.end() ? -1e9f : it->second.asFloat();
}

}  // namespace

// The salon adjusts the stored roots when it builds the strands (tall-screen
// layout); after that every root must sit on the girl's head, above her eyes.
TEST(HairSalonLayout, StrandRootsLieOnTheHeadAfterTheScenesAdjustments) {
    auto root = engine::readPlistFile(assetDir() + "/HairSalonConfig.plist");
    ASSERT_TRUE(root.has_value());
    const engine::ValueMap& dict = root->asValueMap();
    for (const char* key :
         {"Character_EyeWhitePart", "Character_EyeLance1", "Character_EyeLance2", "Character_Body",
          "Character_EyeBrow", "Character_Lips", "Character_EyeLash", "Character_EyeAnimation"}) {
        // at() throws for an unknown key, so presence is asserted first.
        ASSERT_TRUE(dict.count(key)) << key;
        const engine::ValueMap& part = dict.at(key).asValueMap();
        EXPECT_GT(leaf(part, "PosX"), 0) << key;
        EXPECT_GT(leaf(part, "PosY"), 0) << key;
    }
    struct Group {
        const char* key;
        // This is both the number of roots and the range of their keys, which run from "0" to
        // count - 1.
        size_t count;
        bool front;
    } groups[] = {{"FrontHair", 130, true}, {"BackHair", 81, false}};
    // The girl's head on the salon screen; her eyes are at y 648.
    const float headX = 384, headY = 650, crownRx = 135, crownRy = 160;
    for (const Group& g : groups) {
        ASSERT_TRUE(dict.count(g.key)) << g.key;
        // The coordinates are maps keyed by the strand number as text, with x and y held apart, so
        // a strand is put together by looking up the same key in both.
        const engine::ValueMap& xs = dict.at(g.key).asValueMap().at("PosX").asValueMap();
        const engine::ValueMap& ys = dict.at(g.key).asValueMap().at("PosY").asValueMap();
        ASSERT_EQ(xs.size(), g.count) << g.key;
        for (size_t i = 0; i < g.count; ++i) {
            std::string k = std::to_string(i);
            ASSERT_TRUE(xs.count(k) && ys.count(k)) << g.key << " " << k;
            float x = xs.at(k).asFloat(), y = ys.at(k).asFloat();
            if (g.front) {
                // These steps run one after another, and the second sees the result of the first:
                // y = 900 becomes 795 and then 740, while 800 becomes 695 and stays there.
                if (y > 660) y -= 105;
                if (y > 790) y -= 55;
                if (x > 580) x -= 27;
            } else if (y < 450) {
                // For the back hair at most one step applies: y = 730 becomes 663 and is not
                // lowered again, although 663 is above 660.
                y += 35;
            } else if (y > 720) {
                y -= 67;
            } else if (y > 660) {
                y -= 50;
            }
            // Each distance is divided by the head's radius in that direction, so 1 is the edge of
            // the ellipse. A root at (465, 746) gives 0.6 and 0.6, together about 0.85, and lies
            // on the head.
            float d = std::hypot((x - headX) / crownRx, (y - headY) / crownRy);
            EXPECT_LE(d, 1.0f) << g.key << " " << k << " roots at (" << x << ", " << y
                               << "), off the head";
            // y grows upwards, so a root above the eyes has the larger value. The ellipse alone
            // would also admit roots in the lower half of the face.
            EXPECT_GT(y, 630) << g.key << " " << k << " roots at (" << x << ", " << y
                              << "), below the eyes";
        }
    }
}

namespace {

struct Root {
    float x, y;
};

// Applies the same adjustments as the root test above, so the two must be kept in step. The front
// flag has to match the key, because the two groups are moved by different rules.
std::vector<Root> shownRoots(const engine::ValueMap& dict, const char* key, bool front) {
    std::vector<Root> roots;
    const engine::ValueMap& group = dict.at(key).asValueMap();
    const engine::ValueMap& xs = group.at("PosX").asValueMap();
    const engine::ValueMap& ys = group.at("PosY").asValueMap();
    for (size_t i = 0; i < xs.size(); ++i) {
        // Looking the strands up by number puts root i at index i. Walking the map could give
        // another order, since its keys are text.
        float x = xs.at(std::to_string(i)).asFloat(), y = ys.at(std::to_string(i)).asFloat();
        if (front) {
            if (y > 660) y -= 105;
            if (y > 790) y -= 55;
            if (x > 580) x -= 27;
        } else if (y < 450) {
            y += 35;
        } else if (y > 720) {
            y -= 67;
        } else if (y > 660) {
            y -= 50;
        }
        roots.push_back({x, y});
    }
    return roots;
}

}  // namespace

// With the game's default hairstyle, the fringe must end above the girl's eyes
// and no strand may reach out of the window.
TEST(HairSalonLayout, DefaultHairstyleLeavesTheEyesFreeAndStaysInTheWindow) {
    auto root = engine::readPlistFile(assetDir() + "/HairSalonConfig.plist");
    ASSERT_TRUE(root.has_value());
    // A picture that is not in the list gives height 0 here, and the next line catches that.
    const float strandHeight = static_cast<float>(pictureTable()["HV_Straight_Hair_1.png"].height);
    ASSERT_GT(strandHeight, 0);
    const float eyeTop = 664;  // the salon girl's eyes, as drawn: centre y 648, 16 high each side
    struct Side {
        const char* key;
        bool front;
        std::span<const DefaultHairRow> rows;
        // The share of the strand's height that lies behind its root. Only the rest, 1 - anchor,
        // reaches from the root to the tip.
        float anchor;
    } sides[] = {{"FrontHair", true, defaultFrontHairRows(), 0.03f},
                 {"BackHair", false, defaultBackHairRows(), 0.04f}};
    for (const Side& side : sides) {
        std::vector<Root> roots = shownRoots(root->asValueMap(), side.key, side.front);
        for (const DefaultHairRow& row : side.rows) {
            // A row describes a run of strands with both ends included, and its numbers index the
            // roots, so each is checked against their count.
            for (int k = row.first; k <= row.last; ++k) {
                ASSERT_LT(static_cast<size_t>(k), roots.size()) << side.key;
                float a = row.rotation * 3.14159265f / 180.0f;
                // The length is a scale on the picture's height: a picture 200 high at length 0.5
                // with the front anchor 0.03 reaches 200 * 0.5 * 0.97 = 97 px.
                float reach = static_cast<float>(row.length) * strandHeight * (1 - side.anchor);
                // Rotation 0 points straight up and turns clockwise: 90 degrees moves the tip to
                // the right by the full reach, and 180 degrees hangs it straight down.
                Root tip{roots[k].x + std::sin(a) * reach, roots[k].y + std::cos(a) * reach};
                EXPECT_TRUE(tip.x >= 0 && tip.x <= kWindowW && tip.y >= 0 && tip.y <= kWindowH)
                    << side.key << " " << k << " reaches (" << tip.x << ", " << tip.y << ")";
                // The fringe is taken to be the front strands shorter than the full picture whose
                // tips end between x = 274 and x = 494. Longer strands and those falling to the
                // sides have only the window test to pass.
                bool hangsOverTheFace =
                    side.front && row.length < 1 && std::fabs(tip.x - 384) < 110;
                if (hangsOverTheFace) {
                    EXPECT_GT(tip.y, eyeTop) << "front strand " << k << " covers the eyes";
                }
            }
        }
    }
}
