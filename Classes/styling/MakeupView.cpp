/*
 * Builds the makeup scene's node tree and keeps what its touch and paging code relies on: rest
 * positions, rest scales, sounds and lookups by category. The build order in init matters, since
 * the thumbnails become children of panels that CreatePlayArea makes, and the touch listener comes
 * last, when the nodes its handlers read exist. Tables of member pointers let one loop serve every
 * category. The way out is navigate, which goes by the navigateTarget set when a button was
 * tapped.
 */
#include "styling/MakeupView.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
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
#include "styling/DressupView.h"
#include "styling/MakeupLayout.h"

ParticleSetup* Particlemakeup = nullptr;

namespace {

// One row per sprite of the girl: the member that receives it, its place in design units and a
// scale multiplied by POSX and POSY. Rows with visible false are built hidden, so their pointers
// are valid from the start.
struct CharacterPart {
    engine::Sprite* MakeupView::*member;
    const char* picture;
    engine::Vec2 position;
    int z;
    bool visible;
    float scale;
};

// In the order they are made; drawing follows z.
const CharacterPart kCharacterParts[] = {
    {&MakeupView::bodySprite, "Makeup_Body.png", {378, 373}, 5, true, 1},
    {&MakeupView::eyeBackSprite, "Makeup_Eyeback.png", {378, 606}, 3, true, 1},
    {&MakeupView::eyeBallSprite, "Makeup_def_EyeBall.png", {380, 603}, 4, true, 1},
    {&MakeupView::eyeLashSprite, "Makeup_def_Eyelesh.png", {381, 620}, 6, true, 1},
    {&MakeupView::hairSprite, "Makeup_defulthair.png", {261, 413}, 7, true, 1},
    {&MakeupView::lipsSprite, "Makeup_defaultLips.png", {381, 462}, 7, true, 1},
    {&MakeupView::blushSprite, "Makeup_Blush1.png", {380, 504}, 6, false, 0.98f},
    {&MakeupView::eyeShadowSprite, "Makeup_EyeShadow1.png", {382, 619}, 5, false, 1},
    {&MakeupView::earringsSprite, "Makeup_Earing1.png", {382, 451}, 7, false, 1},
    {&MakeupView::necklaceSprite, "Makeup_Necless1.png", {378, 207}, 6, false, 1},
};

// The character picture and the thumbnails of each category, indexed by
// MakeupCategory; row 0 is a placeholder so numbers count from 1.
struct CategoryMembers {
    engine::Sprite* MakeupView::*picture;
    MakeupView::ThumbArray MakeupView::*thumbs;
};
// Rows must stay in category order, which differs from the slot order of selectedItem: lips are
// row 6 here but slot 2 there.
const CategoryMembers kCategoryMembers[kMakeupCategoryCount + 1] = {
    {nullptr, nullptr},
    {&MakeupView::hairSprite, &MakeupView::hairThumb},
    {&MakeupView::eyeBallSprite, &MakeupView::eyeBallThumb},
    {&MakeupView::blushSprite, &MakeupView::blushThumb},
    {&MakeupView::eyeLashSprite, &MakeupView::eyeLashThumb},
    {&MakeupView::eyeShadowSprite, &MakeupView::eyeShadowThumb},
    {&MakeupView::lipsSprite, &MakeupView::lipsThumb},
    {&MakeupView::earringsSprite, &MakeupView::earringsThumb},
    {&MakeupView::necklaceSprite, &MakeupView::necklaceThumb},
};

}  // namespace

engine::Scene* MakeupView::createScene() {
    return createSceneWith<MakeupView>();
}

MakeupView* MakeupView::create() {
    return engine::createAutoreleased<MakeupView>();
}

// The parent test covers a newer scene having stored its own layer in the pointer already: that
// layer has another parent, so the pointer is left alone.
MakeupView::~MakeupView() {
    // The celebration layer goes with the scene; the process-wide pointer
    // must not outlive it.
    if (Particlemakeup != nullptr && Particlemakeup->getParent() == this) Particlemakeup = nullptr;
}

bool MakeupView::init() {
    if (!engine::Layer::init()) return false;

    announceActivity("ZOLT_MakeupView");
    // The round fade that brings the scene in switches input back on.
    setInputEnabled(false);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    whichLevel = 3;
    // Must agree with CreatePlayArea, which puts the hair panel at home and pulses the hair tool.
    // A tap on the current category's icon is ignored.
    currentCategory = kMakeupHair;

    Particlemakeup = ParticleSetup::create();
    if (Particlemakeup != nullptr) addChild(Particlemakeup, 10000);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    background = createSprite(this, "Makeup_bg.png", {win.width / 2, win.height / 2}, 0);

    CreatePlayArea();
    CreateThumb();
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "Start_Vocal");
    installTouchListener();
    return true;
}

void MakeupView::CreatePlayArea() {
    const float buttonScaleY = POSY() * btn_scaleY;
    nextButton = createSprite(this, "new_next.png", designPoint(600, 965), 10);
    nextButton->setScale(POSX(), buttonScaleY);
    menuButton = createSprite(this, "new_menu.png", designPoint(68, 965), 0);
    menuButton->setScale(POSX(), buttonScaleY);

    // The layer keeps its centre when squeezed, so the girl moves towards the
    // middle of the screen.
    characterLayer = engine::Layer::create();
    addChild(characterLayer, 1);
    characterLayer->setScaleY(0.75f);
    for (const CharacterPart& part : kCharacterParts) {
        engine::Sprite* sprite = createSprite(
            characterLayer, part.picture, designPoint(part.position.x, part.position.y), part.z);
        sprite->setScale(part.scale * POSX(), part.scale * POSY());
        sprite->setVisible(part.visible);
        this->*part.member = sprite;
    }
    // Taken once the sprite is placed: the eyes are offset from this point while a finger moves
    // and return to it afterwards.
    eyeBallHome = eyeBallSprite->getPosition();
    // Runs while only the buttons and the character exist; the tool bar, panels and thumbnails are
    // still null here.
    MaintainItem();

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    toolBar = createSprite(this, "Makeup_Panel.png", {win.width / 2, 62 * POSY()}, 2);
    toolNextArrow = createSprite(this, "Makeup_next.png", designPoint(710, 60), 2);
    toolPreviousArrow = createSprite(this, "Makeup_Previous.png", designPoint(53, 60), 2);
    // Opacity 150 also disables the arrow, because a tap needs more than 150. That keeps toolPage
    // from dropping below 0 on the first page.
    toolPreviousArrow->setOpacity(150);

    toolRestScale = {POSX(), buttonScaleY};
    for (int i = 1; i <= kMakeupCategoryCount; ++i) {
        const engine::Vec2 bar = makeupToolPosition(i);
        toolPosition[i] = designPoint(bar.x, bar.y);
        engine::Sprite* tool =
            createSprite(this, lookPicture(makeupToolPicture(), i), toolPosition[i], 50);
        tool->setScale(toolRestScale.x, toolRestScale.y);
        // Tools 3 and up wait at width 0 until BottemNextPrevAction grows the pair of their page.
        if (i > 2) tool->setScaleX(0);
        toolIcon[i] = tool;
    }
    // Started after the tool has its rest scale, since the pulse takes the current scale as its
    // base.
    pulseForever(toolIcon[kMakeupHair], 0.5f, {0.1f * POSX(), 0.1f * POSY()});

    panelHome = designPoint(680, 563);
    // All panels start parked, then hair's alone is moved home; PanelTapEffect later swaps them
    // the same way.
    for (int j = 1; j <= kMakeupCategoryCount; ++j) {
        sidePanel[j] = createSprite(this, "Makeup_Side-panel.png", parkedPanelPoint(panelHome), 2);
    }
    sidePanel[kMakeupHair]->setPosition(panelHome);
    sidePreviousArrow = createSprite(this, "Makeup_sidePrev.png", designPoint(716, 929), 2);
    sidePreviousArrow->setOpacity(150);
    sideNextArrow = createSprite(this, "Makeup_sideNext.png", designPoint(716, 204), 2);
}

void MakeupView::CreateThumb() {
    for (int k = 1; k <= kMakeupItemCount; ++k) {
        for (int c = 1; c <= kMakeupCategoryCount; ++c) {
            const MakeupCategoryInfo& info = makeupCategoryInfo(c);
            // Thumbnails sit on their panel: positions and scales in its units.
            engine::Sprite* thumb =
                createSprite(sidePanel[c], lookPicture(info.thumbPicture, k), {0, 0}, 0);
            // The height set here lasts through paging, as a growing thumbnail animates its width
            // and keeps its own height.
            thumb->setScale(1, c == kMakeupEyeBall ? btn_scaleY : 1.0f);
            // With five a page, items 6 to 10 start at width 0, which hides them and also makes
            // tryThumbnailTap pass them over.
            if (k > info.thumbsPerPage) thumb->setScaleX(0);
            thumb->setPosition(makeupThumbPosition(c, k));
            thumbsOf(c)[k] = thumb;
        }
    }
}

// Handlers get a null event through these lambdas, so they must not read it.
void MakeupView::installTouchListener() {
    addTouchListener(
        this, [this](engine::Touch* t) { return onTouchBegan(t, nullptr); },
        [this](engine::Touch* t) { onTouchMoved(t, nullptr); },
        [this](engine::Touch* t) { onTouchEnded(t, nullptr); },
        // A touch the platform takes away, or one lifted while input is off
        // (a tap's pause), leaves no eyes looking after it.
        [this](engine::Touch*) { doEyeRotationEnd(); });
}

// Swings between the scale found at the call and that plus growth: from 1 with growth 0.1 it goes
// 1, 1.1, 1. Call it on a node at rest, or a half-grown scale becomes the new base. It never
// finishes, so the node counts as busy until its actions are stopped.
void MakeupView::pulseForever(engine::Node* node, float duration, engine::Vec2 growth) {
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(duration, sx + growth.x, sy + growth.y),
                                 engine::ScaleTo::create(duration, sx, sy))));
}

void MakeupView::Start_Vocal() {
    isVoiceBusy = true;
    scheduleOnce([this](float) { RandomEnable(); }, 3.35f, kRandomEnableKey);
    playEffectOnce("I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3");
}

void MakeupView::navigate() {
    engine::audio().stopAllEffects();
    engine::Scene* next = nullptr;
    if (navigateTarget == 1) {
        next = LevelScreen::createScene();
    } else if (navigateTarget == 2) {
        next = DressupView::createScene();
    } else {
        // With no target set the scene stays and its timers are kept, though sounds have already
        // been stopped.
        return;
    }
    // Nothing pending outlasts the scene: a thumbnail tap's input switch
    // would turn input on in the middle of the round fade (the fade does
    // that itself when it is over), and a completion or an item's voice
    // still to come would sound over the next scene.
    dropPendingWork(this, Particlemakeup);
    replaceThroughRoundFade(next);
}

void MakeupView::Touch_Enable() {
    setInputEnabled(true);
}

void MakeupView::Tap_Sound() {
    playEffectOnce("Tap Button.mp3");
}

void MakeupView::OtherBtn_Sound() {
    playEffectOnce("Other button.mp3");
}

engine::Sprite* MakeupView::categorySprite(int category) const {
    if (category < 1 || category > kMakeupCategoryCount) return nullptr;
    return this->*kCategoryMembers[category].picture;
}

// The category must be 1 to 8, as nothing is checked here and row 0 holds a null member pointer.
MakeupView::ThumbArray& MakeupView::thumbsOf(int category) {
    return this->*kCategoryMembers[category].thumbs;
}

engine::Sprite* MakeupView::thumbnail(int category, int item) const {
    if (category < 1 || category > kMakeupCategoryCount) return nullptr;
    if (item < 1 || item > kMakeupItemCount) return nullptr;
    // The cast is needed because thumbsOf is not const; only a pointer is read, so nothing
    // changes.
    return const_cast<MakeupView*>(this)->thumbsOf(category)[item];
}

// Returns a reference so that a thumbnail tap can store its item number directly, just before
// runCategoryAction is called.
int& MakeupView::selectedItemOf(int category) {
    return selectedItem[makeupCategoryInfo(category).slot];
}
