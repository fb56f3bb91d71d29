// Putting makeup on and taking it off, the voices that praise it, the restore
// of the look chosen before and the scene's completion.

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "frame/SceneInput.h"
#include "styling/DrawnPoint.h"
#include "styling/MakeupView.h"
#include "styling/Wobble.h"

namespace {

// Categories whose picture is hidden while nothing of them is chosen.
bool hiddenWhenOff(int category) {
    // A null default is the mark of such a category. Taking its item off hides the sprite, so
    // whatever puts an item on must show it again as well as change the texture.
    return makeupLook(category).makeupDefault == nullptr;
}

}  // namespace

void MakeupView::HairAction() {
    categoryAction(kMakeupHair);
}
void MakeupView::EyeBallAction() {
    categoryAction(kMakeupEyeBall);
}
void MakeupView::BlushAction() {
    categoryAction(kMakeupBlush);
}
void MakeupView::EyeLashAction() {
    categoryAction(kMakeupEyeLash);
}
void MakeupView::EyeShadowAction() {
    categoryAction(kMakeupEyeShadow);
}
void MakeupView::LipsAction() {
    categoryAction(kMakeupLips);
}
void MakeupView::EyeringAction() {
    categoryAction(kMakeupEyering);
}
void MakeupView::NeclessAction() {
    categoryAction(kMakeupNecless);
}

// Any other number does nothing, so a stray category never reaches the arrays that categoryAction
// indexes.
void MakeupView::runCategoryAction(int category) {
    switch (category) {
        case kMakeupHair:
            return HairAction();
        case kMakeupEyeBall:
            return EyeBallAction();
        case kMakeupBlush:
            return BlushAction();
        case kMakeupEyeLash:
            return EyeLashAction();
        case kMakeupEyeShadow:
            return EyeShadowAction();
        case kMakeupLips:
            return LipsAction();
        case kMakeupEyering:
            return EyeringAction();
        case kMakeupNecless:
            return NeclessAction();
        default:
            return;
    }
}

// A tap on a thumbnail of the category: the item already on comes off, any
// other item goes on.
void MakeupView::categoryAction(int category) {
    const int item = selectedItemOf(category);
    // Checked before anything changes: the item indexes thumbs below, and leaving here keeps input
    // on and the look as it was.
    if (item < 1 || item > kMakeupItemCount) {
        engine::devLog("MakeupView: no thumbnail %d in category %d", item, category);
        return;
    }
    ThumbArray& thumbs = thumbsOf(category);
    // Each thumbnail keeps the tilt it had when its wobble stops.
    for (int k = 1; k <= kMakeupItemCount; ++k) thumbs[k]->stopAllActions();

    // Input returns after 0.5 s but the paging lock is lifted only after 0.7 s, so for a moment
    // touches work while the side panel still may not page.
    isSidePagingLocked = true;
    scheduleOnce([this](float) { thumbTapEnable(); }, 0.7f, kThumbTapEnableKey);
    setInputEnabled(false);
    scheduleOnce([this](float) { Touch_Enable(); }, 0.5f, kTouchEnableKey);

    // itemToggle says what the next tap on previousItem does: 1 puts it on, 0 takes it off. For
    // taps on 3, 5, 5: item 3 goes on and leaves 0; 5 differs, so the toggle is forced to 1 and 5
    // goes on, leaving 0; the second 5 comes off and leaves 1.
    if (previousItem[category] != item) {
        itemToggle[category] = 1;
        previousItem[category] = item;
    }
    const LookSlotInfo& look = makeupLook(category);
    if (itemToggle[category] == 1) {
        // A category adds to doneCount once, at the first item put on. Swapping items or taking
        // one off later does not change the count.
        if (!categoryDone[category]) {
            ++doneCount;
            categoryDone[category] = true;
            scheduleOnce([this](float) { LevelDone(); }, 1.0f, kLevelDoneKey);
        }
        runWobble(thumbs[item]);
        *look.value = item;
        itemToggle[category] = 0;
        // The choice is already stored at this point; the picture, the sparkle and the voice
        // follow from the timer.
        scheduleOnce([this](float) { ChangeAllObject(); }, 0, kChangeAllObjectKey);
    } else {
        *look.value = 0;
        itemToggle[category] = 1;
        Tap_Sound();
        engine::Sprite* picture = categorySprite(category);
        if (look.makeupDefault != nullptr) {
            picture->setTexture(look.makeupDefault);
        } else {
            picture->setVisible(false);
        }
    }
}

void MakeupView::ChangeAllObject() {
    // This runs from a timer and takes no argument, so the category and item are read again and
    // checked again before they are used.
    const int c = currentCategory;
    if (c < 1 || c > kMakeupCategoryCount) return;
    const int item = selectedItemOf(c);
    if (item < 1 || item > kMakeupItemCount) return;
    const MakeupCategoryInfo& info = makeupCategoryInfo(c);
    engine::Sprite* picture = categorySprite(c);

    // Categories without a voice of their own cheer at every application, unless a voice still
    // holds the flag.
    if (info.ownVoice == 0 && !isVoiceBusy) {
        isVoiceBusy = true;
        RandomApprecition();
    }
    if (hiddenWhenOff(c)) picture->setVisible(true);
    picture->setTexture(lookPicture(makeupLook(c).makeupPicture, item));
    // The celebration layer takes the point as one of its own: the sparkle
    // goes where the picture is drawn.
    if (Particlemakeup != nullptr) {
        Particlemakeup->ResetParticle(false, drawnPointIn(Particlemakeup, picture), 0);
    }

    // While another voice holds the flag this is skipped and voicePlayed stays false, so the
    // category's own clip is still due at a later application. Once it has played, random cheering
    // takes its place.
    if (info.ownVoice != 0 && !isVoiceBusy) {
        isVoiceBusy = true;
        if (voicePlayed[info.ownVoice]) {
            RandomApprecition();
        } else {
            voicePlayed[info.ownVoice] = true;
            scheduleOnce([this](float) { RandomEnable(); }, 2.0f, kRandomEnableKey);
            playEffectOnce(info.ownVoiceClip);
        }
    }
}

void MakeupView::RandomApprecition() {
    // The mask leaves 0 to 7 and adding 1 gives the draws 1 to 8 that cheeringClip expects.
    // Callers set isVoiceBusy beforehand; this method only arranges its release.
    const int r = static_cast<int>(engine::randomSource().next32() & 7) + 1;
    playEffectOnce(cheeringClip(r));
    scheduleOnce([this](float) { RandomEnable(); }, 2.0f, kRandomEnableKey);
}

void MakeupView::RandomEnable() {
    isVoiceBusy = false;
}

void MakeupView::thumbTapEnable() {
    isSidePagingLocked = false;
}

void MakeupView::LevelDone() {
    // Done before the count is looked at, so cheering is held back here even while categories
    // remain.
    isVoiceBusy = true;
    scheduleOnce([this](float) { RandomEnable(); }, 1.65f, kRandomEnableKey);
    // With 7 of the 8 categories done it stops here; the next button appears only when all have
    // had an item.
    if (doneCount < kMakeupCategoryCount) return;

    playEffectOnce("WOW I AM READY .mp3");
    nextButton->setVisible(true);
    const float grow = 0.1f * POSX();
    pulseForever(nextButton, 0.5f, {grow, grow});
    if (Particlemakeup != nullptr) Particlemakeup->ResetParticle(true, {0, 0}, 0.1f);
}

// Brings the sprites and toggles in line with the stored look, so the category sprites must exist
// by then. It leaves doneCount and categoryDone alone: a restored item does not count towards
// completion, and no voice plays.
void MakeupView::MaintainItem() {
    for (int c = 1; c <= kMakeupCategoryCount; ++c) {
        const LookSlotInfo& look = makeupLook(c);
        const int item = chosenItem(look.slot);
        if (item == 0) continue;
        engine::Sprite* picture = categorySprite(c);
        if (hiddenWhenOff(c)) picture->setVisible(true);
        picture->setTexture(lookPicture(look.makeupPicture, item));
        // Recorded as if the item had just been tapped on, so the next tap on it takes it off
        // instead of applying it again.
        previousItem[c] = item;
        itemToggle[c] = 0;
    }
}
