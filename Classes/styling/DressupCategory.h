#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "styling/ChosenLook.h"

// The dress-up scene's six categories in tool order. The number is the tool's
// tag, the value of DressupView::currentCategory and the index of the scene's
// per-category arrays.
enum DressupCategory : int {
    kDressupHair = 1,
    kDressupDress = 2,
    kDressupBag = 3,
    kDressupNecless = 4,
    kDressupShoes = 5,
    kDressupEyering = 6,
};

inline constexpr int kDressupCategoryCount = 6;
// The largest item count of a category (the dress has 11).
inline constexpr int kDressupMaxItems = 11;
inline constexpr int kDressupMaxPerPage = 5;

struct DressupCategoryInfo {
    const char* name;
    const char* thumbPicture;                // "%d" = item number
    int items;                               // item numbers 1..items
    int perPage;                             // thumbnails on one panel page
    engine::Vec2 slots[kDressupMaxPerPage];  // panel slots 1..perPage, design units
    LookSlot look;                           // the chosen-look slot worn and written
    const char* ownVoice;                    // the category's own compliment, or null
};

// The row of a category 1..6; null for any other number.
const DressupCategoryInfo* dressupCategory(int category);

// The category's last thumbnail page.
int dressupLastPage(const DressupCategoryInfo& info);
// First and last item shown on a page (1-based); an empty range (first >
// last) for a page the category does not have.
int dressupFirstItemOfPage(const DressupCategoryInfo& info, int page);
int dressupLastItemOfPage(const DressupCategoryInfo& info, int page);
// The panel slot (design units) where item i of the category sits.
engine::Vec2 dressupSlotOfItem(const DressupCategoryInfo& info, int item);

// The character's picture of item k of the category.
std::string dressupOutfitPicture(const DressupCategoryInfo& info, int item);
