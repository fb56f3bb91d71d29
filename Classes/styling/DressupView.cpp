/*
 * Builds the dress-up scene and handles its start and its exits. init sets the page and tool
 * numbers first, because the build steps read them, then adds the pictures and installs the touch
 * listener last, with input held off for the opening. One table of member pointers turns a
 * category number into its thumbnail array and outfit sprite, so loops can run over categories.
 * The menu leaves through navigate and the back key through leaveForLevelScreen, and both pass on
 * par_dressup, the global pointer to the celebration layer.
 */
#include "styling/DressupView.h"

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame/ActivityEntry.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/LevelScreen.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "frame/SceneFactory.h"
#include "frame/SceneInput.h"
#include "frame/TransitionRoundFade.h"
#include "styling/BackToLevelScreen.h"
#include "styling/Wobble.h"

ParticleSetup* par_dressup = nullptr;

namespace {

// Both lie over the pictures added at z 0, with the celebration above the menu button too.
constexpr int kMenuZ = 20;
constexpr int kCelebrationZ = 100;

// Row 0 only fills the place, so that tool 1 reads {93, 842}; the loop that places the icons
// starts at 1.
const engine::Vec2 kToolHome[kDressupCategoryCount + 1] = {
    {0, 0}, {93, 842}, {93, 701}, {93, 560}, {93, 419}, {93, 278}, {93, 135}};

// The parent takes the sprite over through addChild, so the returned pointer is for use only and
// must not be freed. When no sprite can be made, nothing is added and the result is null.
engine::Sprite* addPicture(engine::Node* parent, const std::string& picture, engine::Vec2 position,
                           float scaleX, float scaleY, int z) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite == nullptr) return nullptr;
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    parent->addChild(sprite, z);
    return sprite;
}

// The thumbnails and the outfit picture of each category, indexed by
// DressupCategory; row 0 is a placeholder so numbers count from 1.
struct CategoryMembers {
    // Pointers to members, not to objects: they need a DressupView to be applied to, as thumbsOf
    // does with this, so one constant table serves every instance.
    DressupView::ThumbArray DressupView::*thumbs;
    engine::Sprite* DressupView::*outfit;
};
const CategoryMembers kCategoryMembers[kDressupCategoryCount + 1] = {
    {nullptr, nullptr},
    {&DressupView::hairThumb, &DressupView::hairSprite},
    {&DressupView::dressThumb, &DressupView::dressSprite},
    {&DressupView::bagThumb, &DressupView::bagSprite},
    {&DressupView::necklaceThumb, &DressupView::necklaceSprite},
    {&DressupView::shoesThumb, &DressupView::shoesSprite},
    {&DressupView::earringsThumb, &DressupView::earringsSprite},
};

// Any number that is not a category reads as the hair.
const CategoryMembers& categoryMembers(int category) {
    // 0 and 7 both give the hair row. This keeps the null member pointers of row 0 from ever being
    // applied.
    const bool known = category >= 1 && category <= kDressupCategoryCount;
    return kCategoryMembers[known ? category : kDressupHair];
}

}  // namespace

engine::Scene* DressupView::createScene() {
    return createSceneWith<DressupView>();
}

DressupView* DressupView::create() {
    return engine::createAutoreleased<DressupView>();
}

DressupView::~DressupView() {
    // The celebration layer goes with the scene: leave no pointer to it in
    // the process-wide variable (compared only, never followed).
    for (engine::Node* child : getChildren()) {
        // A newer dress-up scene may have set the variable before this one is destroyed. No child
        // here matches then, and the newer scene's pointer is kept.
        if (child == par_dressup) par_dressup = nullptr;
    }
}

bool DressupView::init() {
    if (!engine::Layer::init()) return false;

    announceActivity("ZOLT_DressupView");
    Touch_Disable();
    // The back key is heard from 1 s on, a second before touches are let in.
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, kEnabledKeyBackKey);

    // These must be set before the build steps: the first wobble goes to toolIcon[currentTool],
    // and heightFactor scales the tool icons and the done button.
    currentCategory = kDressupHair;
    arrowPage = 1;
    thumbPage = 1;
    currentTool = 1;
    heightFactor = 0.8f;

    par_dressup = ParticleSetup::create();
    if (par_dressup != nullptr) addChild(par_dressup, kCelebrationZ);

    buildButtonsToolsAndPanel();
    buildThumbnails();
    buildCharacter();

    scheduleOnce([this](float) { Start_Vocal(); }, 0.5f, kStartVocalKey);
    Touch_Disable();
    scheduleOnce([this](float) { Touch_Enable(); }, 2.0f, kTouchEnableKey);
    installTouchListener();
    return true;
}

void DressupView::buildButtonsToolsAndPanel() {
    const float px = POSX();
    const float py = POSY();
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    menuButton =
        addPicture(this, "new_menu.png", designPoint(68, 970), px, py * btn_scaleY, kMenuZ);
    // Centred on the window instead of on a design point. It goes in before the tools and the
    // panel because they share z 0, where children are drawn in the order they were added; the
    // menu button can come earlier thanks to its higher z.
    background = addPicture(this, "DressUpBg.png", {win.width / 2, win.height / 2}, px, py, 0);
    for (int tool = 1; tool <= kDressupCategoryCount; ++tool) {
        toolIcon[tool] =
            addPicture(this, lookPicture("dressup_Tool_%d.png", tool),
                       designPoint(kToolHome[tool].x, kToolHome[tool].y), px, py * heightFactor, 0);
        // MainToolBtnsClick reads this tag back as the category to show, so it has to be a valid
        // category number.
        toolIcon[tool]->setTag(tool);
    }
    runWobble(toolIcon[currentTool]);

    sidePanel = addPicture(this, "dressup_Side-panel.png", designPoint(678, 516), px, py, 0);
    sideNextArrow = addPicture(this, "dressup_Next.png", designPoint(717, 144), px, py, 0);
    sideNextArrow->setOpacity(255);
    sidePreviousArrow = addPicture(this, "dressup_Prev.png", designPoint(718, 884), px, py, 0);
    sidePreviousArrow->setOpacity(150);
    // With POSX and POSY at 1 and heightFactor at 0.8 the scale comes to 1.2 by 1.0. The 0.2 is
    // added after the multiplication, so it does not vary with POSY.
    doneButton =
        addPicture(this, "done.png", designPoint(650, 955), 1.2f * px, py * heightFactor + 0.2f, 0);
    // Built at scale 0, so it does not show while the player is still dressing the character.
    homeButton = addPicture(this, "new_menu.png", designPoint(71, 955), 0, 0, 0);
}

void DressupView::buildThumbnails() {
    for (int category = 1; category <= kDressupCategoryCount; ++category) {
        const DressupCategoryInfo& info = *dressupCategory(category);
        ThumbArray& thumbs = thumbsOf(category);
        // The start must look like what whichThumbVisible gives for the hair on page 1, since that
        // method is not called during the build.
        const bool shownAtStart = category == kDressupHair;
        for (int item = 1; item <= info.items; ++item) {
            const float scale = shownAtStart ? 1.0f : 0.0f;
            engine::Sprite* thumb = addPicture(this, lookPicture(info.thumbPicture, item), {0, 0},
                                               scale * POSX(), scale * POSY(), 0);
            thumb->setTag(item);
            // Page 1 holds items 1 to perPage; later hair items wait at scale 0 until their page
            // is opened.
            if (item > info.perPage) thumb->setScale(0, 0);
            thumbs[item] = thumb;
        }
        for (int item = 1; item <= info.items; ++item) {
            const engine::Vec2 slot = dressupSlotOfItem(info, item);
            thumbs[item]->setPosition(designPoint(slot.x, slot.y));
        }
    }
}

void DressupView::installTouchListener() {
    addTouchListener(
        this, [this](engine::Touch* t) { return onTouchBegan(t, nullptr); },
        [this](engine::Touch* t) { onTouchMoved(t, nullptr); },
        [this](engine::Touch* t) { onTouchEnded(t, nullptr); },
        // A touch the platform takes away, or one lifted while input is off
        // (a tap's pause), leaves no eyes looking after it.
        [this](engine::Touch*) { StopEyeRotation(); });
}

// Gives the member array itself, not a copy: buildThumbnails fills the view by writing through
// this reference.
DressupView::ThumbArray& DressupView::thumbsOf(int category) {
    return this->*categoryMembers(category).thumbs;
}

engine::Sprite* DressupView::outfitSpriteOf(int category) {
    return this->*categoryMembers(category).outfit;
}

void DressupView::navigate() {
    engine::Scene* level = LevelScreen::createScene();
    // Nothing pending outlasts the scene: a panel tap's input switch would
    // turn input on in the middle of the round fade (the fade does that
    // itself when it is over), and the finish's burst would sound over it.
    dropPendingWork(this, par_dressup);
    replaceThroughRoundFade(level);
}

void DressupView::Touch_Enable() {
    setInputEnabled(true);
}

void DressupView::Touch_Disable() {
    setInputEnabled(false);
}

void DressupView::Tap_Sound() {
    playEffectOnce("Other button.mp3");
}

void DressupView::Start_Vocal() {
    playEffectOnce("IT'S TIME FOR DRESS UP.mp3");
}

void DressupView::EnabledKeyBack() {
    addKeyReleaseListener(this, [this](int keyCode) { onKeyReleased(keyCode, nullptr); });
}

void DressupView::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode == kBackKey) leaveForLevelScreen(this, par_dressup);
}
