#pragma once

#include <string>

// The chosen look: the eleven process-wide item numbers declared in
// frame/GameGlobals.h (SetHair ... setShoes), and the pictures that show
// item k of each slot in the makeup and the dress-up scene. The values are
// read and written directly; this table only says what they mean on screen.

// The slots in the order the globals are declared.
enum LookSlot : int {
    kLookHair = 0,
    kLookEyeBall,
    kLookLips,
    kLookEyeLash,
    kLookEyeShadow,
    kLookBlush,
    kLookEyering,
    kLookNecless,
    kLookDress,
    kLookPurse,
    kLookShoes,
};
inline constexpr int kLookSlotCount = 11;

// One slot. Picture patterns hold one %d for the item number; a null default
// picture means the layer is hidden while the slot is 0. Category 0 means the
// scene offers no thumbnails for the slot (a null makeup pattern: the makeup
// scene does not show it at all).
struct LookSlotInfo {
    LookSlot slot;
    const char* globalName;
    int* value;
    int maxItem;
    int makeupCategory;
    const char* makeupPicture;
    const char* makeupDefault;
    int dressupCategory;
    const char* dressupPicture;
    const char* dressupDefault;
};

const LookSlotInfo& lookSlotInfo(LookSlot slot);
// The slot written by makeup category c (1..8) or dress-up category c (1..6);
// null for any other number.
const LookSlotInfo* lookSlotOfMakeupCategory(int category);
const LookSlotInfo* lookSlotOfDressupCategory(int category);

// The slot's value when it names an item of the slot (1..maxItem), else 0. A
// value outside the range is logged and treated as nothing chosen, so a scene never builds a
// picture name for an item that is not there.
int chosenItem(LookSlot slot);

// The pattern with the item number written in decimal for %d.
std::string lookPicture(const char* pattern, int item);
