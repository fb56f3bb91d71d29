// The makeup scene's tool bar (two tools a page) and side panels (the
// thumbnails of the current category, a page at a time).

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "styling/MakeupLayout.h"
#include "styling/MakeupView.h"

namespace {

constexpr uint8_t kUsable = 255;
constexpr uint8_t kDimmed = 150;
constexpr int kLastToolPage = 3;
// Marks the growth of a thumbnail shown by a page change, so that a category
// change can end it without ending the wobble of a chosen item.
constexpr int kThumbGrowTag = 7001;

// A tool grows out of its line to full size.
void showTool(engine::Sprite* tool) {
    tool->runAction(engine::ScaleTo::create(0.5f, POSX(), POSY()));
}

// A thumbnail grows from width 0 in its slot, keeping its height.
void showThumb(engine::Sprite* thumb) {
    engine::Action* grow = engine::ScaleTo::create(0.5f, 1, thumb->getScaleY());
    grow->setTag(kThumbGrowTag);
    thumb->runAction(grow);
}

// Run after a jump queued on the same node, the move starts from the point
// the jump put the node on.
engine::Sequence* slideTo(float duration, engine::Vec2 target) {
    return engine::Sequence::create(engine::DelayTime::create(0),
                                    engine::MoveTo::create(duration, target));
}

engine::Sequence* jump(engine::Vec2 to) {
    return engine::Sequence::create(engine::DelayTime::create(0), engine::Place::create(to));
}

}  // namespace

void MakeupView::BottemNextPrevAction() {
    for (int i = 1; i <= kMakeupCategoryCount; ++i) {
        toolIcon[i]->stopAllActions();
        toolIcon[i]->setScale(0, POSY());
    }
    // Page p shows tools 2p+1 and 2p+2; the arrow at the end of the range
    // is dimmed so the page never leaves 0..3.
    if (barNextTapped) {
        if (toolPage == 1) toolPreviousArrow->setOpacity(kUsable);
        if (toolPage == kLastToolPage) toolNextArrow->setOpacity(kDimmed);
    }
    if (barPreviousTapped) {
        if (toolPage == 0) toolPreviousArrow->setOpacity(kDimmed);
        if (toolPage == kLastToolPage - 1) toolNextArrow->setOpacity(kUsable);
    }
    toolRestScale = {POSX(), POSY()};
    if (toolPage >= 0 && toolPage <= kLastToolPage) {
        showTool(toolIcon[2 * toolPage + 1]);
        showTool(toolIcon[2 * toolPage + 2]);
    }
}

void MakeupView::SideNextPrevAction() {
    isSidePagingLocked = true;
    scheduleOnce([this](float) { thumbTapEnable(); }, 0.6f, kThumbTapEnableKey);

    const bool hair = currentCategory == kMakeupHair;
    if (sideNextTapped) {
        ++sidePage;
        if (hair) {
            for (int k = 1; k <= kMakeupItemCount; ++k) hairThumb[k]->setScaleX(0);
            if (sidePage == 1) {
                sidePreviousArrow->setOpacity(kUsable);
                for (int k = 5; k <= 8; ++k) showThumb(hairThumb[k]);
            } else if (sidePage == 2) {
                sideNextArrow->setOpacity(kDimmed);
                for (int k = 9; k <= 10; ++k) showThumb(hairThumb[k]);
            }
        } else {
            firstVisibleThumb = 6;
            lastVisibleThumb = 10;
            sidePreviousArrow->setOpacity(kUsable);
            sideNextArrow->setOpacity(kDimmed);
        }
    } else {
        if (hair) {
            for (int k = 1; k <= kMakeupItemCount; ++k) hairThumb[k]->setScaleX(0);
            if (sidePage == 2) {
                sideNextArrow->setOpacity(kUsable);
                for (int k = 5; k <= 8; ++k) showThumb(hairThumb[k]);
            } else if (sidePage == 1) {
                sidePreviousArrow->setOpacity(kDimmed);
                for (int k = 1; k <= 4; ++k) showThumb(hairThumb[k]);
            }
        } else {
            firstVisibleThumb = 1;
            lastVisibleThumb = 5;
            sidePreviousArrow->setOpacity(kDimmed);
            sideNextArrow->setOpacity(kUsable);
        }
        --sidePage;
    }
    if (!hair) PanelCommonAction();
}

void MakeupView::PanelCommonAction() {
    if (currentCategory <= kMakeupHair || currentCategory > kMakeupCategoryCount) return;
    ThumbArray& thumbs = thumbsOf(currentCategory);
    for (int k = 1; k <= kMakeupItemCount; ++k) thumbs[k]->setScaleX(0);
    for (int k = firstVisibleThumb; k <= lastVisibleThumb; ++k) {
        if (k >= 1 && k <= kMakeupItemCount) showThumb(thumbs[k]);
    }
}

void MakeupView::PanelTapEffect() {
    const engine::Vec2 parked = parkedPanelPoint(panelHome);
    for (int i = 1; i <= kMakeupCategoryCount; ++i) {
        // A tool stopped in the middle of its pulse (or of growing onto its
        // page) goes back to rest, or every pulse would start a little higher.
        toolIcon[i]->stopAllActions();
        if (toolIcon[i]->getScaleX() > 0) toolIcon[i]->setScale(toolRestScale.x, toolRestScale.y);
        // A panel still sliding in from an earlier change would otherwise
        // go on to its home beside the new one, and both would take taps.
        sidePanel[i]->stopAllActions();
        sidePanel[i]->runAction(jump(parked));
    }
    const engine::Vec2 previousOut = designPoint(1050, 929);
    const engine::Vec2 nextOut = designPoint(1050, 204);
    sidePreviousArrow->runAction(jump(previousOut));
    sideNextArrow->runAction(jump(nextOut));

    const int c = currentCategory;
    sidePanel[c]->runAction(slideTo(0.8f, panelHome));
    sidePreviousArrow->runAction(slideTo(0.9f, designPoint(716, 929)));
    sideNextArrow->runAction(slideTo(0.9f, designPoint(716, 204)));
    pulseForever(toolIcon[c], 0.5f, {0.1f * POSX(), 0.1f * POSY()});

    // Every category goes back to its first page, parked or not. Thumbnails
    // still growing from a page change just before would otherwise grow back
    // over the first page's and share their slots.
    for (int category = 1; category <= kMakeupCategoryCount; ++category) {
        ThumbArray& thumbs = thumbsOf(category);
        const int firstPage = makeupCategoryInfo(category).thumbsPerPage;
        for (int k = 1; k <= kMakeupItemCount; ++k) {
            thumbs[k]->stopAllActionsByTag(kThumbGrowTag);
            thumbs[k]->setScaleX(k <= firstPage ? 1 : 0);
        }
    }
}
