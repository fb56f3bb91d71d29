/*
 * Keeps the salon panel's fixed data in constant tables: the tools with their stroke methods and
 * sounds, the dyes, and the contents of each page. The lookup functions index these tables
 * directly by tool, bottle or page number, so row order has to match the numbering. Numbers out of
 * range get a filler entry or zeros instead of an error, and callers have to recognise those
 * themselves.
 */
#include "salon/HairTool.h"

#include "salon/HairSalon.h"

namespace {

// Indexed by HairTool; row 0 is a placeholder so numbers count from 1.
const HairToolInfo kTools[] = {
    {0, nullptr, 0, {0, 0}, 0, nullptr, 0, nullptr, nullptr},
    {kShampoo,
     "HV_Panel_ShampooBottle.png",
     1,
     {123, 150},
     0,
     &HairSalon::Shampoo_Method,
     7,
     "NICE SHAMPOO.mp3",
     "HV_shampoo rub.mp3"},
    {kTowel,
     "HV_Panel_Towel.png",
     1,
     {380, 100},
     0,
     &HairSalon::Towel_Method,
     8,
     "WIPE IT PROPERLY .mp3",
     "HV_towel.mp3"},
    {kShower,
     "HV_Panel_Shower.png",
     1,
     {600, 243},
     -10,
     &HairSalon::Shower_Method,
     9,
     "COOL SHOWER .mp3",
     "HV_shower.mp3"},
    {kHairOil,
     "HV_Panel_Hairoil.png",
     2,
     {370, 155},
     0,
     &HairSalon::HairOilMethod,
     10,
     "this will grow my hair.mp3",
     "HV_hair restoration.mp3"},
    {kComb,
     "HV_Panel_Comb.png",
     2,
     {580, 140},
     0,
     &HairSalon::CombMethod,
     1,
     "COMB IT PROPERLY .mp3",
     "HV_comb.mp3"},
    {kDryer,
     "HV_Panel_Dryer.png",
     2,
     {180, 160},
     0,
     &HairSalon::BlowerMethod,
     29,
     "WOW HAIR DRYER .mp3",
     "HV_blower.mp3"},
    // The scissor shares voice 10 with the hair oil: only the first one used
    // speaks in a visit.
    {kScissor,
     "HV_Panel_Scissor.png",
     3,
     {200, 135},
     -20,
     &HairSalon::SccisorMethod,
     10,
     "THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3",
     "HV_scissor cut.mp3"},
    {kTrimmer,
     "HV_Panel_Trimmer.png",
     3,
     {390, 125},
     -20,
     &HairSalon::TrimmerMethod,
     2,
     "TRIM IT CAREFULLY .mp3",
     "HV_hair trimmer.mp3"},
    {kStraightener,
     "HV_Panel_Straightner.png",
     4,
     {400, 150},
     0,
     &HairSalon::StraightMethod,
     11,
     "STRAIGHT HAIR LOOKS SO COOL .mp3",
     "HV_hair straightener.mp3"},
    {kCurler,
     "HV_Panel_Curlytool.png",
     4,
     {175, 140},
     0,
     &HairSalon::CurlMethod,
     3,
     "I LOVE CURLS .mp3",
     "HV_hair design machine sound.mp3"},
    {kSoftCurler,
     "HV_Panel_SoftCurly.png",
     4,
     {590, 135},
     0,
     &HairSalon::SoftCurlMethod,
     0,
     nullptr,
     "HV_hair design machine sound.mp3"},
    {kRazor,
     "HV_ToolRazor.png",
     3,
     {600, 123},
     -10,
     &HairSalon::RazorMethod,
     12,
     "USE IT CAREFULLY .mp3",
     "HV_razer.mp3"},
    {kColourTool,
     "HV_Color_Bottle_Part2.png",
     5,
     {0, 0},
     0,
     &HairSalon::ColorMethod,
     4,
     "NICE COLOR .mp3",
     "HV_spray.mp3"},
};

// Indexed by bottle number, with entry 0 as the filler. Bottle 10 is black as well, so a black
// result does not show that the number was invalid.
const engine::Color3B kDyes[kBottleCount + 1] = {
    {0, 0, 0},      {135, 206, 250}, {184, 134, 111}, {138, 243, 26}, {218, 112, 214},
    {26, 159, 202}, {6, 68, 185},    {255, 0, 0},     {0, 255, 0},    {0, 0, 255},
    {0, 0, 0},      {255, 255, 255}, {166, 166, 166},
};

// Pages 1 to 6; index 0 unused.
const PanelPage kPages[kPanelPages + 1] = {
    {{0, 0, 0}, 0, 0, 0},
    {{kShampoo, kTowel, kShower}, 0, kShampoo, 0},
    {{kHairOil, kComb, kDryer}, 0, kDryer, 0},
    {{kScissor, kTrimmer, kRazor}, 0, kScissor, 0},
    {{kStraightener, kCurler, kSoftCurler}, 0, kCurler, 0},
    {{0, 0, 0}, 1, kColourTool, 1},
    {{0, 0, 0}, 7, kColourTool, 7},
};

}  // namespace

const HairToolInfo& hairToolInfo(int tool) {
    // Row 0 has a null stroke and page 0, so a caller has to check the stroke before calling
    // through it. The upper bound is kColourTool (13), not kToolCount (12), because the bottles
    // have a row too.
    if (tool < kShampoo || tool > kColourTool) return kTools[0];
    return kTools[tool];
}

engine::Color3B bottleDye(int bottle) {
    if (bottle < 1 || bottle > kBottleCount) return kDyes[0];
    return kDyes[bottle];
}

engine::Vec2 bottleHome(int bottle) {
    if (bottle < 1 || bottle > kBottleCount) return {0, 0};
    // Bottles 7 to 12 reuse the six columns of bottles 1 to 6: bottle 8 gives column 1 and lands
    // at (240, 150), the same home as bottle 2. The two sets do not collide because they belong to
    // different pages.
    const int column = (bottle - 1) % 6;
    return {140.0f + 100.0f * static_cast<float>(column), 150.0f};
}

const PanelPage& panelPageInfo(int page) {
    // Page numbers do not wrap: 0 and 7 both return the blank entry, so stepping past either end
    // has to be handled by the caller.
    if (page < 1 || page > kPanelPages) return kPages[0];
    return kPages[page];
}

int pageOfTool(int tool) {
    // For kColourTool this gives 5 even when the bottle in use is on page 6; pageOfBottle tells
    // the two apart.
    return hairToolInfo(tool).page;
}

int pageOfBottle(int bottle) {
    if (bottle < 1 || bottle > kBottleCount) return 0;
    // The split has to agree with firstBottle in kPages: bottle 6 is the last on page 5 and bottle
    // 7 the first on page 6.
    return bottle <= 6 ? 5 : 6;
}
