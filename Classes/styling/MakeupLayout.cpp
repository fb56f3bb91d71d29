/*
 * Holds the design points of the makeup tools and thumbnails and works out a thumbnail's slot from
 * its item number.
 */
#include "styling/MakeupLayout.h"

#include "styling/MakeupCategory.h"

namespace {

const engine::Vec2 kToolPositions[kMakeupCategoryCount + 1] = {
    {0, 0},     {233, 124}, {519, 101}, {248, 81},  {529, 121},
    {229, 117}, {526, 109}, {252, 141}, {521, 100},
};

const engine::Vec2 kHairSlots[4] = {{111, 649}, {113, 490}, {111, 321}, {113, 161}};
const engine::Vec2 kOtherSlots[5] = {{109, 678}, {109, 548}, {109, 420}, {109, 294}, {109, 174}};

}  // namespace

engine::Vec2 makeupToolPosition(int tool) {
    return kToolPositions[tool];
}

engine::Vec2 makeupThumbPosition(int category, int item) {
    // Slots repeat on every page: hair item 5 gives index 0, the first slot again, while other
    // categories start over at item 6.
    if (category == kMakeupHair) return kHairSlots[(item - 1) % 4];
    return kOtherSlots[(item - 1) % 5];
}

engine::Vec2 parkedPanelPoint(engine::Vec2 panelHome) {
    return {2000 * panelHome.x, panelHome.y};
}
