/*
 * Pages thumbnails by scale alone: all of them are shrunk to zero, then those on the current page
 * of the current category get full size. Tool and arrow taps change the category or page numbers
 * and then call whichThumbVisible, which reads them, so the numbers must be set first. The arrows'
 * opacity doubles as their on/off state, since the touch code accepts an arrow tap only at 255.
 */
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "styling/DressupView.h"
#include "styling/Wobble.h"

namespace {

constexpr uint8_t kArrowUsable = 255;
constexpr uint8_t kArrowDimmed = 150;

void collapseAllThumbnails(DressupView& view) {
    for (int category = 1; category <= kDressupCategoryCount; ++category) {
        const DressupCategoryInfo& info = *dressupCategory(category);
        DressupView::ThumbArray& thumbs = view.thumbsOf(category);
        // A tapped thumbnail's pulse would scale it back up on a page that
        // no longer shows it; a worn item's wobble goes on.
        for (int item = 1; item <= info.items; ++item) {
            thumbs[item]->stopAllActionsByTag(kPulseActionTag);
            thumbs[item]->setScale(0, 0);
        }
    }
}

}  // namespace

void DressupView::whichThumbVisible() {
    collapseAllThumbnails(*this);
    // A number that is no category ends here with every thumbnail left collapsed.
    const DressupCategoryInfo* info = dressupCategory(currentCategory);
    if (info == nullptr) return;
    ThumbArray& thumbs = thumbsOf(currentCategory);
    const int last = dressupLastItemOfPage(*info, thumbPage);
    for (int item = dressupFirstItemOfPage(*info, thumbPage); item <= last; ++item) {
        thumbs[item]->setScale(POSX(), POSY());
    }
}

void DressupView::MainToolBtnsClick(int tool) {
    // A tap on the tool already open is dropped, so it does not throw the panel back to page 1.
    if (tool == currentTool) return;
    if (tool < 1 || tool > kDressupCategoryCount) return;
    playEffectOnce("Tap Button.mp3");
    thumbPage = 1;
    arrowPage = 1;
    sidePreviousArrow->setOpacity(kArrowDimmed);
    sideNextArrow->setOpacity(kArrowUsable);

    // The old icon must be stilled before currentTool changes, because that index is what tells
    // which icon wobbles. Stopping leaves the icon at its momentary tilt, hence the reset to 0.
    toolIcon[currentTool]->stopAllActions();
    toolIcon[currentTool]->setRotation(0);
    currentTool = tool;
    runWobble(toolIcon[currentTool]);
    currentCategory = toolIcon[currentTool]->getTag();
    whichThumbVisible();
}

void DressupView::nextPageTap() {
    Tap_Sound();
    ScaleInOutEffectOnce(sideNextArrow);
    thumbPage += 1;
    whichThumbVisible();
    sidePreviousArrow->setOpacity(kArrowUsable);
    arrowPage += 1;
    const DressupCategoryInfo* info = dressupCategory(currentCategory);
    // arrowPage moves in step with thumbPage. With three pages, the tap from 2 to 3 dims this
    // arrow, and the touch code then refuses a step past the end.
    if (info != nullptr && arrowPage == dressupLastPage(*info))
        sideNextArrow->setOpacity(kArrowDimmed);
}

void DressupView::previousPageTap() {
    ScaleInOutEffectOnce(sidePreviousArrow);
    TapSound();
    thumbPage -= 1;
    whichThumbVisible();
    sideNextArrow->setOpacity(kArrowUsable);
    arrowPage -= 1;
    if (arrowPage == 1) sidePreviousArrow->setOpacity(kArrowDimmed);
}

void DressupView::isallToolsVisible() {
    sidePanel->setVisible(false);
    // An arrow still pulsing from a tap just before would scale itself back
    // to full size and page the thumbnails of the folded panel again.
    sideNextArrow->stopAllActions();
    sidePreviousArrow->stopAllActions();
    sideNextArrow->setScaleX(0);
    sidePreviousArrow->setScaleY(0);
    for (int tool = 1; tool <= kDressupCategoryCount; ++tool) toolIcon[tool]->setScale(0, 0);
    collapseAllThumbnails(*this);
}
