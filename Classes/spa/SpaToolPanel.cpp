/*
 * Holds the spa's tool table and runs the panel that pages through it. buildToolPanel makes an
 * icon for each table row on its page's layer and, where the row names a picture, a sprite to
 * carry in hand, parked far off the screen. A page is shown by scaling its icons up and the others
 * to zero; the layers themselves are not switched. An arrow tap clears the treatment in progress,
 * moves panelPage and then lets Next_Previous_Touch swap the icons. Opacity doubles as state:
 * arrows here, and icons in tryToolPickUp, respond only at exactly 255.
 */
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/HintAnimation.h"
#include "frame/NodeHelpers.h"
#include "spa/Spa_View.h"

namespace {

// Tools k-1 of the table, by tool number; row 0 is tool 1.
const SpaToolInfo kSpaTools[kSpaToolCount] = {
    {1, "SV_yellowcream.png", {184, 122}, 1, 254, nullptr, 0, {}},
    {1, "SV_yellowbrush.png", {236, 131}, 1, 255, "SV_yellowbrush.png", 30, {0.8f, 0.2f}},
    {1, "SV_shower.png", {583, 162}, 1, 255, "SV_moving_shower.png", 30, {0.35f, 0.8f}},
    {1, "SV_towel.png", {404, 89}, 1, 150, "SV_Towel-use.png", 30, {0.5f, 0}},
    {2, "SV_redcream.png", {178, 95}, 1, 254, nullptr, 0, {}},
    {2, "SV_redbrush.png", {248, 119}, 1, 255, "SV_redbrush.png", 30, {0.8f, 0.2f}},
    {2, "SV_shower.png", {583, 162}, 1, 255, "SV_moving_shower.png", 30, {0.35f, 0.8f}},
    {2, "SV_towel.png", {404, 89}, 1, 150, "SV_Towel-use.png", 30, {0.5f, 0}},
    {3, "spaview_Mask_03_panel.png", {208, 149}, 1, 254, nullptr, 0, {}},
    {3, "spaview_Mask_3_Use.png", {208, 149}, 1, 255, "spaview_Mask_3_Usepp.png", 30, {0.8f, 0.2f}},
    {3,
     "spaview_Shower_Panel_.png",
     {600, 153},
     1,
     255,
     "spaview_Shower_Use.png",
     30,
     {0.35f, 0.8f}},
    {3, "spaview_TOwel_Panel.png", {450, 85}, 1, 150, "spaview_Towel_Use.png", 30, {0.5f, 0}},
    {4, "SV_CucumberPlate.png", {214, 92}, 1, 254, nullptr, 0, {}},
    {4, "SV_Cucumberon-plate.png", {182, 140}, 1, 255, "SV_Cucumberuse.png", 28, {0.5f, 0}},
    {4, "SV_Cucumberon-plate.png", {247, 140}, 1, 255, "SV_Cucumberuse.png", 28, {0.5f, 0}},
    {4, "SV_shower.png", {483, 162}, 1, 255, "SV_moving_shower.png", 30, {0.35f, 0.8f}},
    {5, "SV_pimple_pin_s.png", {150, 80}, 0, 255, "SV_moving_pimple_remover.png", 28, {0.7f, 0.4f}},
    {5,
     "SV_pimple_dot_remover.png",
     {385, 72},
     0,
     150,
     "SV_moving_pimple_dot_remover.png",
     28,
     {0.7f, 0.4f}},
    {5, "SV_tweezers_s.png", {642, 80}, 0, 255, "SV_tweezers_u12.png", 30, {0.9f, 0.2f}},
    {6, "SV_Eyecream_plate.png", {213, 85}, 1, 254, nullptr, 0, {}},
    {6, "SV_leftEyeCreamonplate.png", {184, 92}, 1, 255, "SV_leftEyeCream.png", 30, {0.5f, 0}},
    {6, "SV_rightEyeCreamonplate.png", {230, 70}, 1, 255, "SV_rightEyeCream.png", 30, {0.5f, 0}},
    {6, "SV_noseBox.png", {561, 83}, 1, 255, "SV_noseMask.png", 30, {0.5f, 0}},
    {7, "SV_spray_MASK1.png", {189, 130}, 1, 255, "SV_spray_MASK1.png", 28, {0.5f, 0}},
    {7, "SV_Stemer.png", {583, 131}, 1, 255, "SV_Stemer.png", 30, {0.5f, 0}},
    {8, "SV_glow_bottel.png", {211, 111}, 1, 255, nullptr, 0, {}},
    {8, "SV_glow_sponge.png", {311, 111}, 1, 255, "SV_glow_sponge.png", 28, {0.5f, 0}},
    {8, "SV_shiner1.png", {583, 116}, 1, 255, nullptr, 0, {}},
    {8, "SV_shinerSponge.png", {683, 116}, 1, 255, "SV_shinerSponge.png", 30, {0.5f, 0}},
};

// The arrows pass over page 3: its tools (the third mask) are never shown.
constexpr int kSkippedPage = 3;

// Arrow changes at the two ends of the panel when a page is shown.
void lightArrowsFor(int page, engine::Sprite* previousArrow, engine::Sprite* nextArrow) {
    // The dimming is also the stop at each end: arrowTapped wants exactly 255, so at 150 the
    // previous arrow can't take panelPage below 1, nor the next arrow above 8. Pages 2 and 7 undo
    // it on the way back; the pages between need no change.
    if (page == 1) previousArrow->setOpacity(150);
    if (page == 2) previousArrow->setOpacity(255);
    if (page == 7) nextArrow->setOpacity(255);
    if (page == 8) nextArrow->setOpacity(150);
}

// The idle test makes a quick second tap miss while the 0.4 s pulse of runArrowPulse still runs.
bool arrowTapped(engine::Sprite* arrow, engine::Vec2 point) {
    return arrow->getBoundingBox().containsPoint(point) && arrow->getOpacity() == 255 &&
           arrow->getNumberOfRunningActions() == 0;
}

// Both steps scale to absolute sizes and end at the resting scale, so repeated pulses can't make
// the arrow drift in size.
void runArrowPulse(engine::Sprite* arrow) {
    const float a = averageDesignFactor();
    arrow->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.9f * a),
                                              engine::ScaleTo::create(0.2f, a)));
}

}  // namespace

const SpaToolInfo& spaToolInfo(int tool) {
    // No tool: on no page, with no pictures.
    static const SpaToolInfo kNoTool{0, "", {}, 0, 0, nullptr, 0, {}};
    // Tool numbers start at 1, so tool 1 reads row 0, while 0 or a number above kSpaToolCount gets
    // kNoTool, whose page 0 matches no panel page.
    if (tool < 1 || tool > kSpaToolCount) return kNoTool;
    return kSpaTools[tool - 1];
}

// Has to run before buildToolEffects, which hangs the spray's mist on toolInHand[kSpray], and
// before the touch listener goes in, as its handlers use toolIcon without a null check.
void Spa_View::buildToolPanel() {
    const float a = averageDesignFactor();
    panelSprite = createSprite(this, "SV_Panel.png", {384 * POSX(), 90 * POSY()}, 25);
    panelSprite->setScale(a);
    nextPageArrow = createSprite(this, "SV_next.png", {718 * POSX(), 200 * POSY()}, 25);
    nextPageArrow->setScale(a);
    nextPageArrow->setOpacity(255);
    previousPageArrow = createSprite(this, "SV_Previous.png", {50 * POSX(), 200 * POSY()}, 25);
    previousPageArrow->setScale(a);
    previousPageArrow->setOpacity(150);
    panelPage = 1;

    for (int page = 1; page <= kSpaPageCount; ++page) {
        pageLayer[page] = engine::Layer::create();
        addChild(pageLayer[page], 25);
    }
    for (int page = 1; page <= kSpaPageCount; ++page) {
        for (int k = 1; k <= kSpaToolCount; ++k) {
            const SpaToolInfo& info = spaToolInfo(k);
            if (info.page != page) continue;
            // The icon is a child of its page's layer, which is why tryToolPickUp tests it with a
            // point converted to that layer.
            toolIcon[k] =
                createSprite(pageLayer[page], info.icon,
                             {info.iconAt.x * POSX(), info.iconAt.y * POSY()}, info.iconZ);
            if (info.iconOpacity != 255) toolIcon[k]->setOpacity(info.iconOpacity);
        }
        for (int k = 1; k <= kSpaToolCount; ++k) {
            const SpaToolInfo& info = spaToolInfo(k);
            // Rows without an in-hand picture get no sprite here, so code that uses toolInHand
            // unchecked must name only tools that have one.
            if (info.page != page || info.inHand == nullptr) continue;
            // The slices' rows come before this shower's in the table and k ascends, so both slice
            // sprites already exist here.
            if (k == kCucumberShower) {
                // The slices are made ready before the shower of their page.
                for (int slice : {kCucumber1, kCucumber2}) {
                    toolInHand[slice]->setScaleY(0.8f);
                    toolInHand[slice]->setTag(0);
                }
            }
            toolInHand[k] = createSprite(this, info.inHand, parkedPoint(), info.inHandZ);
            toolInHand[k]->setAnchorPoint(info.inHandAnchor);
        }
    }
    // Scale 0 both hides an icon and shrinks its bounding box to nothing, so tools of other pages
    // can't be picked up.
    for (int k = 1; k <= kSpaToolCount; ++k) toolIcon[k]->setScale(0);
    for (int k = kYellowCream; k <= kYellowTowel; ++k) {
        toolIcon[k]->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                                        engine::ScaleTo::create(0.2f, a)));
    }
}

void Spa_View::nextArrowTap() {
    EyeOpen();
    resetAllInNextPrev();
    TapSound();
    runArrowPulse(nextPageArrow);
    // Stepping onto the skipped page first lets the increment below carry past it: from page 2,
    // panelPage becomes 3 and then 4.
    if (panelPage == kSkippedPage - 1) panelPage = kSkippedPage;
    ++panelPage;
    Next_Previous_Touch();
}

void Spa_View::previousArrowTap() {
    EyeOpen();
    resetAllInNextPrev();
    TapSound();
    runArrowPulse(previousPageArrow);
    // The mirror of the next arrow's step: from page 4, panelPage becomes 3 and then 2.
    if (panelPage == kSkippedPage + 1) panelPage = kSkippedPage;
    --panelPage;
    Next_Previous_Touch();
}

// Returns true when an arrow took the touch, so that onTouchBegan doesn't also pick up a tool
// there.
bool Spa_View::tryPageArrows() {
    if (arrowTapped(nextPageArrow, touchPoint)) {
        nextArrowTap();
        return true;
    }
    if (arrowTapped(previousPageArrow, touchPoint)) {
        previousArrowTap();
        return true;
    }
    return false;
}

void Spa_View::Next_Previous_Touch() {
    for (int k = 1; k <= kSpaToolCount; ++k) {
        // Stopping comes before the zero scale: a growth still running would bring an icon of the
        // page just left back into view.
        toolIcon[k]->stopAllActions();
        toolIcon[k]->setScale(0);
    }
    // Stopping the icons' actions may have cut short a finished piece's dimming.
    dimFinishedPieceIcons();
    lightArrowsFor(panelPage, previousPageArrow, nextPageArrow);
    const float a = averageDesignFactor();
    for (int k = 1; k <= kSpaToolCount; ++k) {
        if (spaToolInfo(k).page == panelPage) {
            toolIcon[k]->runAction(engine::ScaleTo::create(0.2f, a));
        }
    }
}

// Takes unfinished work off the face before the page changes. It touches sprites from all over the
// scene without null checks, so it may run only once init has built them.
void Spa_View::resetAllInNextPrev() {
    eyeBlink();
    maskReadyToWash = 0;
    clear();
    for (int i = 1; i <= kSpaWaterDropCount; ++i) {
        waterDrop[i]->setTag(0);
        waterDrop[i]->setOpacity(0);
        waterDrop[i]->setVisible(false);
    }
    for (int i = 1; i <= 3; ++i) {
        maskSprite[i]->setTag(0);
        maskSprite[i]->setOpacity(0);
        maskSprite[i]->setVisible(false);
    }
    sprayOverlay->setOpacity(0);
    // At 150 the towels can't be picked up again until something sets them back to 255.
    toolIcon[kYellowTowel]->setOpacity(150);
    toolIcon[kRedTowel]->setOpacity(150);
    coveredCount = 0;
    for (int i = 1; i <= kSpaCheckpointCount; ++i) coverageCheckpoint[i]->setTag(10);
    leftEyeCucumber = rightEyeCucumber = 0;
    glowRubCount = shineRubCount = 0;
    for (int slice : {kCucumber1, kCucumber2}) {
        // A slice just laid still glides onto its eye; left running, that
        // glide would bring it back onto the face.
        toolInHand[slice]->stopAllActions();
        toolInHand[slice]->setPosition(parkedPoint());
        // toolEnd opens the eyes only when both slices carry tag 0, so a leftover tag would stop
        // it from opening them.
        toolInHand[slice]->setTag(0);
    }
    for (int tool : {kLeftEyePatch, kRightEyePatch, kNoseStrip, kSteamer}) {
        // Moving the strip away also ends its laid state, which tryNoseStripPeel reads from its x
        // position alone.
        toolInHand[tool]->setPosition(parkedPoint());
        if (tool != kSteamer) toolInHand[tool]->setTag(0);
    }
    for (int slice : {kCucumber1, kCucumber2}) toolInHand[slice]->setLocalZOrder(30);
    handHint->HideHint();
}
