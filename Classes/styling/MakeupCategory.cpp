/*
 * Keeps the fixed table of what sets the makeup categories apart, along with the cheering clips,
 * and offers small lookups over both. Item pictures are not in the table: makeupLook follows a
 * row's slot into the chosen look's table to find them.
 */
#include "styling/MakeupCategory.h"

namespace {

// Indexed by MakeupCategory; row 0 is a placeholder so numbers count from 1.
const MakeupCategoryInfo kCategories[] = {
    {kMakeupHair, "", "", "", kLookHair, 0, 0, nullptr},
    {kMakeupHair, "Hair", "Makeup_ThHair%d.png", "Makeup_defulthair.png", kLookHair, 4, 1,
     "GOOD HAIR STYLE .mp3"},
    {kMakeupEyeBall, "EyeBall", "Makeup_ThEyeBall%d.png", "Makeup_def_EyeBall.png", kLookEyeBall, 5,
     0, nullptr},
    {kMakeupBlush, "Blush", "Makeup_ThBlush%d.png", "Makeup_Blush1.png", kLookBlush, 5, 2,
     "WOW BLUSHER .mp3"},
    {kMakeupEyeLash, "EyeLash", "Makeup_ThEyeLash%d.png", "Makeup_def_Eyelesh.png", kLookEyeLash, 5,
     0, nullptr},
    {kMakeupEyeShadow, "EyeShadow", "Makeup_ThEyeShadow%d.png", "Makeup_EyeShadow1.png",
     kLookEyeShadow, 5, 3, "GOOD EYE SHADOW .mp3"},
    {kMakeupLips, "Lips", "Makeup_ThLips%d.png", "Makeup_defaultLips.png", kLookLips, 5, 4,
     "GOOD LIP COLOR .mp3"},
    {kMakeupEyering, "Eyering", "Makeup_ThEyering%d.png", "Makeup_Earing1.png", kLookEyering, 5, 5,
     "BEAUTIFUL EAR RINGS .mp3"},
    {kMakeupNecless, "Necless", "Makeup_ThNecless%d.png", "Makeup_Necless1.png", kLookNecless, 5, 0,
     nullptr},
};

const char* const kCheeringClips[] = {
    "AMAZING .mp3", "BEAUTIFUL .mp3", "GORGEOUS .mp3", "NICE 1.mp3",
    "PERFECT.mp3",  "SUPERB .mp3",    "WOW .mp3",      "LOOKING GOOD .mp3",
};

}  // namespace

const MakeupCategoryInfo& makeupCategoryInfo(int category) {
    // There is no range check, so callers must pass 1 to 8; 0 would answer with the placeholder
    // row, which has no thumbnails and no clip.
    return kCategories[category];
}

const LookSlotInfo& makeupLook(int category) {
    return lookSlotInfo(kCategories[category].slot);
}

const char* makeupToolPicture() {
    return "Makeup_Tool%d.png";
}

const char* cheeringClip(int r) {
    // The mask relies on the list having exactly eight clips: draw 1 gives index 0, draw 8 gives 7
    // and draw 9 wraps round to 0.
    return kCheeringClips[(r - 1) & 7];
}
