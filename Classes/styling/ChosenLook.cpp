/*
 * Ties the look slots to their global numbers, item ranges and pictures in both scenes through one
 * constant table. A row is reached either by slot, which indexes the table directly, or by a
 * scene's category number, which searches it. chosenItem is the checked way to read a choice
 * before a picture name is built from it.
 */
#include "styling/ChosenLook.h"

#include <cstdio>

#include "engine/platform/log.h"
#include "frame/GameGlobals.h"

namespace {

// Row order must follow LookSlot: lookSlotInfo and chosenItem use the slot as the index and do not
// compare it with the row's first field.
const LookSlotInfo kSlots[kLookSlotCount] = {
    {kLookHair, "SetHair", &SetHair, 10, 1, "Makeup_Hair%d.png", "Makeup_defulthair.png", 1,
     "dressup_useHair%d.png", "dressup_defaultHair.png"},
    {kLookEyeBall, "SetEyeBall", &SetEyeBall, 10, 2, "Makeup_EyeBall%d.png",
     "Makeup_def_EyeBall.png", 0, "dressup_eyecolor%d.png", "dressup_eyecolordefult.png"},
    {kLookLips, "SetLips", &SetLips, 10, 6, "Makeup_Lips%d.png", "Makeup_defaultLips.png", 0,
     "dressup_lips%d.png", "dressup_lipsdefualt.png"},
    {kLookEyeLash, "SetEyeLash", &SetEyeLash, 10, 4, "Makeup_EyeLash%d.png",
     "Makeup_def_Eyelesh.png", 0, "dressup_eyelash%d.png", "dressup_eyelashdefualt.png"},
    {kLookEyeShadow, "SetEyeShadow", &SetEyeShadow, 10, 5, "Makeup_EyeShadow%d.png", nullptr, 0,
     "dressup_eyeshadow%d.png", nullptr},
    {kLookBlush, "SetBlush", &SetBlush, 10, 3, "Makeup_Blush%d.png", nullptr, 0,
     "dressup_blush%d.png", nullptr},
    {kLookEyering, "SetEyering", &SetEyering, 10, 7, "Makeup_Earing%d.png", nullptr, 6,
     "dressup_earings%d.png", nullptr},
    {kLookNecless, "SetNecless", &SetNecless, 10, 8, "Makeup_Necless%d.png", nullptr, 4,
     "dressup_useNeckless%d.png", nullptr},
    {kLookDress, "setDress", &setDress, 11, 0, nullptr, nullptr, 2, "dressup_useDress%d.png",
     nullptr},
    {kLookPurse, "setpurse", &setpurse, 10, 0, nullptr, nullptr, 3, "dressup_useBag%d.png",
     nullptr},
    {kLookShoes, "setShoes", &setShoes, 10, 0, nullptr, nullptr, 5, "dressup_useShoes%d.png",
     nullptr},
};

// The slot whose category number in one scene (0: none there) is the given one.
const LookSlotInfo* slotOfCategory(int LookSlotInfo::*sceneCategory, int category) {
    // Category 0 marks a slot without thumbnails, so a search for it would match such a row, for
    // example the dress among the makeup categories.
    if (category <= 0) return nullptr;
    for (const auto& info : kSlots) {
        if (info.*sceneCategory == category) return &info;
    }
    return nullptr;
}

}  // namespace

const LookSlotInfo& lookSlotInfo(LookSlot slot) {
    return kSlots[slot];
}

const LookSlotInfo* lookSlotOfMakeupCategory(int category) {
    return slotOfCategory(&LookSlotInfo::makeupCategory, category);
}

const LookSlotInfo* lookSlotOfDressupCategory(int category) {
    return slotOfCategory(&LookSlotInfo::dressupCategory, category);
}

int chosenItem(LookSlot slot) {
    const LookSlotInfo& info = kSlots[slot];
    const int value = *info.value;
    // Hair at 11 is logged and read as 0, while the dress at 11 passes. The global itself is left
    // unchanged.
    if (value >= 0 && value <= info.maxItem) return value;
    engine::devLog("ChosenLook: %s holds %d, outside 0..%d; treated as nothing chosen",
                   info.globalName, value, info.maxItem);
    return 0;
}

std::string lookPicture(const char* pattern, int item) {
    // A name longer than 95 characters is cut to fit. The pattern must not be null, as some makeup
    // patterns in the table are.
    char name[96];
    std::snprintf(name, sizeof name, pattern, item);
    return name;
}
