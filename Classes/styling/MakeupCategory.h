#pragma once

#include "styling/ChosenLook.h"

// The makeup scene's eight categories in tool order. The number is the index
// of the tool, of the side panel and of every per-category array.
enum MakeupCategory : int {
    kMakeupHair = 1,
    kMakeupEyeBall = 2,
    kMakeupBlush = 3,
    kMakeupEyeLash = 4,
    kMakeupEyeShadow = 5,
    kMakeupLips = 6,
    kMakeupEyering = 7,
    kMakeupNecless = 8,
};
inline constexpr int kMakeupCategoryCount = 8;
inline constexpr int kMakeupItemCount = 10;

// One category. The item picture and the picture at 0 (null: the layer is
// hidden while nothing is chosen) come from the chosen look's table.
struct MakeupCategoryInfo {
    MakeupCategory category;
    const char* name;
    const char* thumbPicture;  // %d = item
    const char* builtPicture;  // the layer's picture when the scene is built
    LookSlot slot;
    int thumbsPerPage;
    // 1..5 into MakeupView::voicePlayed and the clip played on the first
    // voiced application; 0 and null for categories that only cheer.
    int ownVoice;
    const char* ownVoiceClip;
};

// Rows for categories 1 to 8.
const MakeupCategoryInfo& makeupCategoryInfo(int category);
// The slot's row in the chosen look's table.
const LookSlotInfo& makeupLook(int category);

// The tool bar's picture of category c, "Makeup_Tool%d.png".
const char* makeupToolPicture();

// The cheering clip of draw r (1..8).
const char* cheeringClip(int r);
