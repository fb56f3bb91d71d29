#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

class HairSalon;

// The salon's panel icons; the twelve dye bottles act together as one more
// tool, kColourTool.
enum HairTool : int {
    kShampoo = 1,
    kTowel = 2,
    kShower = 3,
    kHairOil = 4,
    kComb = 5,
    kDryer = 6,
    kScissor = 7,
    kTrimmer = 8,
    kStraightener = 9,
    kCurler = 10,
    kSoftCurler = 11,
    kRazor = 12,
    kColourTool = 13,
};

inline constexpr int kToolCount = 12;
inline constexpr int kBottleCount = 12;
inline constexpr int kPanelPages = 6;
inline constexpr int kVoiceSlots = 30;

using HairStroke = void (HairSalon::*)(engine::Vec2);

// One row of the tool table. Homes are design units; the shadow offset is in
// unscaled layer units. voice 0 means the tool never speaks.
struct HairToolInfo {
    int tool;
    const char* icon;
    int page;
    engine::Vec2 home;
    float shadowOffset;
    HairStroke stroke;
    int voice;
    const char* voiceClip;
    const char* workSound;
};

// Rows for tools 1 to 13 (13 = the bottles; its icon and home are unused).
const HairToolInfo& hairToolInfo(int tool);

// The dye of bottle j (1 to 12) and its home in design units.
engine::Color3B bottleDye(int bottle);
engine::Vec2 bottleHome(int bottle);

// What a panel page shows and what it selects when an arrow reaches it.
struct PanelPage {
    int items[3];     // tool numbers on pages 1-4
    int firstBottle;  // bottles firstBottle..firstBottle+5 on pages 5-6, else 0
    int defaultTool;  // tool selected on arrival (kColourTool on bottle pages)
    int defaultBottle;
};
const PanelPage& panelPageInfo(int page);
// Page on which tool i (1..12) or bottle j sits.
int pageOfTool(int tool);
int pageOfBottle(int bottle);
