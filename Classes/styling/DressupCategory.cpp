/*
 * Holds the panel layout of the dress-up categories and converts between item numbers, pages and
 * panel positions. Items and pages count from 1 but the arrays from 0, hence the shifts by one.
 * Outfit pictures are named through the look-slot table, so a category and its slot must agree.
 */
#include "styling/DressupCategory.h"

namespace {

const DressupCategoryInfo kCategories[kDressupCategoryCount] = {
    {"Hair",
     "dressup_thumbHair%d.png",
     10,
     4,
     {{696, 740}, {706, 567}, {695, 392}, {696, 236}},
     kLookHair,
     "GOOD HAIR STYLE .mp3"},
    {"Dress",
     "dressup_thumbDress%d.png",
     11,
     4,
     {{704, 765}, {704, 598}, {704, 433}, {704, 271}},
     kLookDress,
     "I LOVE THIS DRESS.mp3"},
    {"Bag",
     "dressup_thumbBag%d.png",
     10,
     4,
     {{698, 744}, {698, 577}, {698, 418}, {698, 268}},
     kLookPurse,
     nullptr},
    {"Necless",
     "dressup_thumbNeckless%d.png",
     10,
     5,
     {{686, 765}, {702, 638}, {698, 498}, {695, 377}, {699, 257}},
     kLookNecless,
     "WONDERFUL NECKLESS .mp3"},
    {"Shoes",
     "dressup_thumbShoes%d.png",
     10,
     5,
     {{686, 765}, {702, 638}, {698, 498}, {695, 377}, {699, 257}},
     kLookShoes,
     "NICE FOOT WEAR .mp3"},
    {"Eyering",
     "dressup_thumbEaring%d.png",
     10,
     4,
     {{698, 744}, {698, 577}, {698, 418}, {698, 268}},
     kLookEyering,
     nullptr},
};

}  // namespace

const DressupCategoryInfo* dressupCategory(int category) {
    if (category < 1 || category > kDressupCategoryCount) return nullptr;
    return &kCategories[category - 1];
}

int dressupLastPage(const DressupCategoryInfo& info) {
    // Rounds up so that a partly filled page counts: 11 dresses at 4 a page give 14 / 4 = 3.
    return (info.items + info.perPage - 1) / info.perPage;
}

int dressupFirstItemOfPage(const DressupCategoryInfo& info, int page) {
    return (page - 1) * info.perPage + 1;
}

int dressupLastItemOfPage(const DressupCategoryInfo& info, int page) {
    if (page < 1 || page > dressupLastPage(info)) return 0;
    const int last = page * info.perPage;
    // Page 3 of the dresses would end at 12 and is capped at 11; page 4 was answered with 0 above.
    return last < info.items ? last : info.items;
}

engine::Vec2 dressupSlotOfItem(const DressupCategoryInfo& info, int item) {
    // Item 6 at 4 a page gives 5 % 4 = 1, the second position. Items start at 1.
    return info.slots[(item - 1) % info.perPage];
}

std::string dressupOutfitPicture(const DressupCategoryInfo& info, int item) {
    return lookPicture(lookSlotInfo(info.look).dressupPicture, item);
}
