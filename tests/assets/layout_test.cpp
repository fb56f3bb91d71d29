#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "asset_lists.h"
#include "engine/storage/plist.h"
#include "salon/HairSalonDefaultStyle.h"

using namespace asset_test;

namespace {

constexpr float kWindowW = 768, kWindowH = 1024;

// A picture as a scene places it: position, scale and anchor.
struct Placed {
    std::string picture;
    float x, y;
    float sx = 1, sy = 1;
    float ax = 0.5f, ay = 0.5f;
};

struct Box {
    float x0, y0, x1, y1;
};

Box boxOf(const Placed& p) {
    static const std::map<std::string, Picture> table = pictureTable();
    auto it = table.find(p.picture);
    EXPECT_NE(it, table.end()) << p.picture << " is not in the picture list";
    if (it == table.end()) return {p.x, p.y, p.x, p.y};
    float w = static_cast<float>(it->second.width) * p.sx,
          h = static_cast<float>(it->second.height) * p.sy;
    return {p.x - w * p.ax, p.y - h * p.ay, p.x + w * (1 - p.ax), p.y + h * (1 - p.ay)};
}

bool overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

std::string describe(const Placed& p) {
    return p.picture + " at (" + std::to_string(static_cast<int>(p.x)) + ", " +
           std::to_string(static_cast<int>(p.y)) + ")";
}

// Tap targets that a screen shows together, by screen (or page).
struct Screen {
    std::string name;
    std::vector<Placed> targets;
    bool inWindow = true;  // false for layers whose own coordinates are tested
};

std::vector<Screen> screens() {
    std::vector<Screen> list;
    list.push_back({"title",
                    {{"MS_play.png", 557, 411, 1, 0.8f},
                     {"MS_multy.png", 702, 100, 1, 0.8f},
                     {"MS_Title13.png", 531, 854, 1, 0.8f},
                     {"Setting_1_1.png", 55, 964, 1, 0.8f}}});
    list.push_back(
        {"level buttons",
         {{"MS_multy.png", 168, 961, 0.8f, 0.64f}, {"Setting_home.png", 54, 962, 1, 0.8f}}});
    list.push_back({"level doors",
                    {{"LS_Level1.png", 302, 787},
                     {"LS_Level2.png", 486, 796},
                     {"LS_Level3.png", 302, 509},
                     {"LS_Level4.png", 490, 509}}});
    Screen overlay{"language overlay", {{"PopUp_Close.png", 675, 894, 1, 0.8f}}};
    const float lx[] = {180, 380, 580, 180, 380, 580, 180, 380, 580, 180, 380};
    const float ly[] = {740, 740, 740, 570, 570, 570, 400, 400, 400, 250, 240};
    for (int i = 0; i <= 10; ++i)
        overlay.targets.push_back(
            {"Language_" + std::to_string(i) + ".png", lx[i], ly[i] + 44, 0.6f, 0.48f});
    list.push_back(overlay);

    const Placed salonArrows[] = {{"HV_Next_Button.png", 718, 80}, {"HV_Prev_Button.png", 50, 80}};
    const Placed salonButtons[] = {{"new_menu.png", 70, 956.24f, 1, 0.8f},
                                   {"new_next.png", 700.45f, 956.24f, 1, 0.8f}};
    std::vector<std::vector<Placed>> salonPages = {
        {{"HV_Panel_ShampooBottle.png", 123, 150},
         {"HV_Panel_Towel.png", 380, 100},
         {"HV_Panel_Shower.png", 600, 243, 1, 1, 0.7f, 0.85f},
         salonArrows[0]},
        {{"HV_Panel_Hairoil.png", 370, 155},
         {"HV_Panel_Comb.png", 580, 140},
         {"HV_Panel_Dryer.png", 180, 160},
         salonArrows[0],
         salonArrows[1]},
        {{"HV_Panel_Scissor.png", 200, 135},
         {"HV_Panel_Trimmer.png", 390, 125},
         {"HV_ToolRazor.png", 600, 123},
         salonArrows[0],
         salonArrows[1]},
        {{"HV_Panel_Straightner.png", 400, 150},
         {"HV_Panel_Curlytool.png", 175, 140},
         {"HV_Panel_SoftCurly.png", 590, 135},
         salonArrows[0],
         salonArrows[1]},
        {salonArrows[0], salonArrows[1]},
    };
    for (int j = 0; j < 6; ++j)
        salonPages[4].push_back(
            {"HV_Color_Bottle_Part2.png", 140.0f + 100.0f * j, 150, 0.75f, 0.75f});
    for (size_t i = 0; i < salonPages.size(); ++i) {
        for (const Placed& b : salonButtons) salonPages[i].push_back(b);
        list.push_back({"salon page " + std::to_string(i + 1), salonPages[i]});
    }

    const Placed spaExtras[] = {{"SV_next.png", 718, 200},
                                {"SV_Previous.png", 50, 200},
                                {"new_menu.png", 68, 975, 1, 0.8f},
                                {"new_next.png", 704, 975, 1, 0.8f}};
    std::vector<std::vector<Placed>> spaPages = {
        {{"SV_yellowbrush.png", 236, 131}, {"SV_shower.png", 583, 162}, {"SV_towel.png", 404, 89}},
        {{"SV_redbrush.png", 248, 119}, {"SV_shower.png", 583, 162}, {"SV_towel.png", 404, 89}},
        {{"SV_Cucumberon-plate.png", 182, 140},
         {"SV_Cucumberon-plate.png", 247, 140},
         {"SV_shower.png", 483, 162}},
        {{"SV_pimple_pin_s.png", 150, 80},
         {"SV_pimple_dot_remover.png", 385, 72},
         {"SV_tweezers_s.png", 642, 80}},
        {{"SV_leftEyeCreamonplate.png", 184, 92},
         {"SV_rightEyeCreamonplate.png", 230, 70},
         {"SV_noseBox.png", 561, 83}},
        {{"SV_spray_MASK1.png", 189, 130}, {"SV_Stemer.png", 583, 131}},
        {{"SV_glow_sponge.png", 311, 111}, {"SV_shinerSponge.png", 683, 116}},
    };
    for (size_t i = 0; i < spaPages.size(); ++i) {
        for (const Placed& e : spaExtras) spaPages[i].push_back(e);
        list.push_back({"spa page " + std::to_string(i + 1), spaPages[i]});
    }

    const float toolPos[8][2] = {{233, 124}, {519, 101}, {248, 81},  {529, 121},
                                 {229, 117}, {526, 109}, {252, 141}, {521, 100}};
    for (int page = 0; page < 4; ++page) {
        Screen bar{"makeup bar page " + std::to_string(page),
                   {{"Makeup_next.png", 710, 60}, {"Makeup_Previous.png", 53, 60}}};
        for (int k = 0; k < 2; ++k) {
            int i = page * 2 + k;
            bar.targets.push_back(
                {"Makeup_Tool" + std::to_string(i + 1) + ".png", toolPos[i][0], toolPos[i][1]});
        }
        bar.targets.push_back({"new_menu.png", 68, 965, 1, 0.8f});
        bar.targets.push_back({"new_next.png", 600, 965, 1, 0.8f});
        list.push_back(bar);
    }
    // Thumbnails sit in the side panel at (680, 563); their slots are in the panel's own units.
    Picture panel = pictureTable()["Makeup_Side-panel.png"];
    float ox = 680 - panel.width / 2.0f, oy = 563 - panel.height / 2.0f;
    const char* thumbs[] = {"Makeup_ThEyeBall%d.png", "Makeup_ThBlush%d.png",
                            "Makeup_ThEyeLash%d.png", "Makeup_ThEyeShadow%d.png",
                            "Makeup_ThLips%d.png",    "Makeup_ThEyering%d.png",
                            "Makeup_ThNecless%d.png"};
    const float fiveY[] = {678, 548, 420, 294, 174};
    const float hairX[] = {111, 113, 111, 113}, hairY[] = {649, 490, 321, 161};
    Screen hairSide{"makeup hair thumbnails",
                    {{"Makeup_sidePrev.png", 716, 929}, {"Makeup_sideNext.png", 716, 204}}};
    for (int s = 0; s < 4; ++s)
        hairSide.targets.push_back(
            {"Makeup_ThHair" + std::to_string(s + 1) + ".png", ox + hairX[s], oy + hairY[s]});
    list.push_back(hairSide);
    for (const char* pattern : thumbs) {
        std::string p(pattern);
        Screen side{"makeup " + p,
                    {{"Makeup_sidePrev.png", 716, 929}, {"Makeup_sideNext.png", 716, 204}}};
        float sy = p.find("EyeBall") != std::string::npos ? 0.8f : 1.0f;
        for (int s = 0; s < 5; ++s)
            side.targets.push_back({p.substr(0, p.find("%d")) + std::to_string(s + 1) + ".png",
                                    ox + 109, oy + fiveY[s], 1, sy});
        list.push_back(side);
    }

    Screen tools{"dress-up tools",
                 {{"new_menu.png", 68, 970, 1, 0.8f}, {"done.png", 650, 955, 1.2f, 1.0f}}};
    const float toolY[] = {842, 701, 560, 419, 278, 135};
    for (int i = 0; i < 6; ++i)
        tools.targets.push_back(
            {"dressup_Tool_" + std::to_string(i + 1) + ".png", 93, toolY[i], 1, 0.8f});
    list.push_back(tools);
    struct Slots {
        const char* thumb;
        std::vector<std::pair<float, float>> at;
    };
    const Slots dressSlots[] = {
        {"dressup_thumbHair", {{696, 740}, {706, 567}, {695, 392}, {696, 236}}},
        {"dressup_thumbDress", {{704, 765}, {704, 598}, {704, 433}, {704, 271}}},
        {"dressup_thumbBag", {{698, 744}, {698, 577}, {698, 418}, {698, 268}}},
        {"dressup_thumbNeckless", {{686, 765}, {702, 638}, {698, 498}, {695, 377}, {699, 257}}},
        {"dressup_thumbShoes", {{686, 765}, {702, 638}, {698, 498}, {695, 377}, {699, 257}}},
        {"dressup_thumbEaring", {{698, 744}, {698, 577}, {698, 418}, {698, 268}}},
    };
    for (const Slots& s : dressSlots) {
        Screen side{std::string("dress-up ") + s.thumb,
                    {{"dressup_Next.png", 717, 144},
                     {"dressup_Prev.png", 718, 884},
                     {"done.png", 650, 955, 1.2f, 1.0f}}};
        for (size_t i = 0; i < s.at.size(); ++i)
            side.targets.push_back({std::string(s.thumb) + std::to_string(i + 1) + ".png",
                                    s.at[i].first, s.at[i].second});
        list.push_back(side);
    }
    return list;
}

}  // namespace

TEST(PictureLayout, TapTargetsShownTogetherDoNotOverlap) {
    for (const Screen& screen : screens()) {
        for (size_t i = 0; i < screen.targets.size(); ++i)
            for (size_t j = i + 1; j < screen.targets.size(); ++j)
                EXPECT_FALSE(overlap(boxOf(screen.targets[i]), boxOf(screen.targets[j])))
                    << screen.name << ": " << describe(screen.targets[i]) << " overlaps "
                    << describe(screen.targets[j]);
    }
}

TEST(PictureLayout, PlacedPicturesStayInsideTheWindow) {
    for (const Screen& screen : screens()) {
        for (const Placed& p : screen.targets) {
            Box b = boxOf(p);
            EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= kWindowW && b.y1 <= kWindowH)
                << screen.name << ": " << describe(p) << " reaches outside the window";
        }
    }
}

// Pictures that replace one another on one sprite keep the sprite's texture
// rectangle, so they must share one size.
TEST(PictureLayout, PicturesThatReplaceOneAnotherShareOneSize) {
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
        for (int k = 1; k <= (p.find("Dress") != std::string::npos ? 11 : 10); ++k)
            groups[9 + g].push_back(p.substr(0, p.find("%d")) + std::to_string(k) +
                                    p.substr(p.find("%d") + 2));
    }
    std::map<std::string, Picture> table = pictureTable();
    for (const auto& group : groups) {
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
    ASSERT_GE(image->width, 768);
    ASSERT_GE(image->height, 1024);
    float cx = image->width / 2.0f, cy = image->height / 2.0f;
    int seeThrough = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x) {
            int px = static_cast<int>(cx - 384 + x), py = static_cast<int>(cy - 512 + y);
            if (image->alpha(px, py) < 255) ++seeThrough;
        }
    EXPECT_LT(seeThrough, static_cast<int>(3.1416 * 45 * 45))
        << "the hole at scale 1 is larger than a small spot";
    for (int y = 0; y < 1024; y += 4)
        for (int x = 0; x < 768; x += 4) {
            int px = static_cast<int>(std::floor(cx + (x + 0.5f - 384) / 17.0f));
            int py = static_cast<int>(std::floor(cy + (y + 0.5f - 512) / 17.0f));
            ASSERT_EQ(image->alpha(px, py), 0)
                << "window point (" << x << ", " << y << ") stays covered at scale 17";
        }
}

TEST(PictureLayout, FullScreenPicturesCoverTheDesignScreen) {
    struct Case {
        const char* name;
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
        int lowest = 255;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) lowest = std::min(lowest, image->alpha(x, y));
        EXPECT_GE(lowest, c.minAlpha) << c.name;
    }
}

namespace {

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
        ASSERT_TRUE(dict.count(key)) << key;
        const engine::ValueMap& part = dict.at(key).asValueMap();
        EXPECT_GT(leaf(part, "PosX"), 0) << key;
        EXPECT_GT(leaf(part, "PosY"), 0) << key;
    }
    struct Group {
        const char* key;
        size_t count;
        bool front;
    } groups[] = {{"FrontHair", 130, true}, {"BackHair", 81, false}};
    // The girl's head on the salon screen; her eyes are at y 648.
    const float headX = 384, headY = 650, crownRx = 135, crownRy = 160;
    for (const Group& g : groups) {
        ASSERT_TRUE(dict.count(g.key)) << g.key;
        const engine::ValueMap& xs = dict.at(g.key).asValueMap().at("PosX").asValueMap();
        const engine::ValueMap& ys = dict.at(g.key).asValueMap().at("PosY").asValueMap();
        ASSERT_EQ(xs.size(), g.count) << g.key;
        for (size_t i = 0; i < g.count; ++i) {
            std::string k = std::to_string(i);
            ASSERT_TRUE(xs.count(k) && ys.count(k)) << g.key << " " << k;
            float x = xs.at(k).asFloat(), y = ys.at(k).asFloat();
            if (g.front) {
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
            float d = std::hypot((x - headX) / crownRx, (y - headY) / crownRy);
            EXPECT_LE(d, 1.0f) << g.key << " " << k << " roots at (" << x << ", " << y
                               << "), off the head";
            EXPECT_GT(y, 630) << g.key << " " << k << " roots at (" << x << ", " << y
                              << "), below the eyes";
        }
    }
}

namespace {

struct Root {
    float x, y;
};

std::vector<Root> shownRoots(const engine::ValueMap& dict, const char* key, bool front) {
    std::vector<Root> roots;
    const engine::ValueMap& group = dict.at(key).asValueMap();
    const engine::ValueMap& xs = group.at("PosX").asValueMap();
    const engine::ValueMap& ys = group.at("PosY").asValueMap();
    for (size_t i = 0; i < xs.size(); ++i) {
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
    const float strandHeight = static_cast<float>(pictureTable()["HV_Straight_Hair_1.png"].height);
    ASSERT_GT(strandHeight, 0);
    const float eyeTop = 664;  // the salon girl's eyes, as drawn: centre y 648, 16 high each side
    struct Side {
        const char* key;
        bool front;
        std::span<const DefaultHairRow> rows;
        float anchor;
    } sides[] = {{"FrontHair", true, defaultFrontHairRows(), 0.03f},
                 {"BackHair", false, defaultBackHairRows(), 0.04f}};
    for (const Side& side : sides) {
        std::vector<Root> roots = shownRoots(root->asValueMap(), side.key, side.front);
        for (const DefaultHairRow& row : side.rows) {
            for (int k = row.first; k <= row.last; ++k) {
                ASSERT_LT(static_cast<size_t>(k), roots.size()) << side.key;
                float a = row.rotation * 3.14159265f / 180.0f;
                float reach = static_cast<float>(row.length) * strandHeight * (1 - side.anchor);
                Root tip{roots[k].x + std::sin(a) * reach, roots[k].y + std::cos(a) * reach};
                EXPECT_TRUE(tip.x >= 0 && tip.x <= kWindowW && tip.y >= 0 && tip.y <= kWindowH)
                    << side.key << " " << k << " reaches (" << tip.x << ", " << tip.y << ")";
                bool hangsOverTheFace =
                    side.front && row.length < 1 && std::fabs(tip.x - 384) < 110;
                if (hangsOverTheFace) {
                    EXPECT_GT(tip.y, eyeTop) << "front strand " << k << " covers the eyes";
                }
            }
        }
    }
}
