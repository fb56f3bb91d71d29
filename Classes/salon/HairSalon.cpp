/*
 * Builds the salon scene, starts its timers and leads out of it again. init fixes the strand
 * counts first, then makes face, panel, overlays and strands, and only then applies the default
 * hairstyle, which writes to those strands. Nodes that share a z value are drawn in the order they
 * were added, so the order of the build steps is part of the picture. Leaving goes through
 * replaceScene or the back key, and both silence effects, end a held stroke and drop pending
 * timers before the fade to the next scene starts.
 */
#include "salon/HairSalon.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame/ActivityEntry.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/LevelScreen.h"
#include "frame/NodeHelpers.h"
#include "frame/SceneFactory.h"
#include "frame/SceneInput.h"
#include "frame/TransitionRoundFade.h"
#include "salon/HairSalonViewConfig.h"
#include "spa/Spa_View.h"

namespace {

// Ties a sprite member to its picture and its layout entry. The pointer to member lets buildFace
// create the sprites in one loop and still store each under its own name.
struct FacePart {
    engine::Sprite* HairSalon::*member;
    const char* picture;
    const char* layoutKey;
};

// In drawing order: each part is drawn over the ones before it.
const FacePart kFaceParts[] = {
    {&HairSalon::eyeWhiteSprite, "HV_Character_EyeWhitePart.png", "Character_EyeWhitePart"},
    {&HairSalon::leftLensSprite, "HV_Character_EyeLance_L.png", "Character_EyeLance1"},
    {&HairSalon::rightLensSprite, "HV_Character_EyeLance_R.png", "Character_EyeLance2"},
    {&HairSalon::bodySprite, "HV_Character_Body.png", "Character_Body"},
    {&HairSalon::eyebrowSprite, "HV_Eyebrow_Normal.png", "Character_EyeBrow"},
    {&HairSalon::lipsSprite, "HV_Lips_Normal.png", "Character_Lips"},
    {&HairSalon::eyelashSprite, "salon_eyeani_1.png", "Character_EyeLash"},
    {&HairSalon::eyelidSprite, "HV_Character_EyeAnimation2.png", "Character_EyeAnimation"},
};

// Icons in the order they are made.
const int kIconOrder[kToolCount] = {kShampoo, kTowel,        kShower,  kHairOil,
                                    kComb,    kDryer,        kScissor, kTrimmer,
                                    kRazor,   kStraightener, kCurler,  kSoftCurler};

// The strand counts the default hairstyle is written for.
constexpr int kStyledFrontStrands = 130;
// Both counts are one more than the last strand index in the default hairstyle's tables: 129 in
// front, 80 at the back. They must change together with those tables.
constexpr int kStyledBackStrands = 81;

// The layout's strand count, limited to what the rotation records hold.
int usableStrandCount(int listed, int needed, const char* group) {
    // The limit matters beyond looks: the result bounds the loops that index the per-strand
    // arrays.
    if (listed > kMaxStrandsPerGroup) {
        engine::devLog("HairSalon: layout lists %d %s strands, only %d are used", listed, group,
                       kMaxStrandsPerGroup);
        return kMaxStrandsPerGroup;
    }
    // A short layout is only logged. The hairstyle skips strands that do not exist, so the salon
    // still opens with less hair.
    if (listed < needed) {
        engine::devLog("HairSalon: layout lists %d %s strands, the default hairstyle needs %d",
                       listed, group, needed);
    }
    // A negative count becomes 0, which makes the strand loops do nothing.
    return listed < 0 ? 0 : listed;
}

}  // namespace

engine::Scene* HairSalon::createScene() {
    return createSceneWith<HairSalon>();
}

HairSalon* HairSalon::create() {
    return engine::createAutoreleased<HairSalon>();
}

HairSalon::~HairSalon() = default;

// The steps depend on each other: the counts must be set before buildStrands, and the strands must
// exist before SetDefaultHait. Touches are hooked up last, when the nodes their handlers work on
// have been made.
bool HairSalon::init() {
    if (!engine::Layer::init()) return false;

    announceActivity("ZOLT_HairSalon");
    // The round fade that brings the scene in switches input back on.
    setInputEnabled(false);
    // Until this timer fires the scene has no key listener, so a back key released in the first
    // second does nothing here.
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    clearChosenLook();

    loopSoundArmed = false;
    voicesOn = false;
    // Both sound flags stay false for the first 3.5 seconds. The opening line, started after 1
    // second, does not consult them.
    scheduleOnce([this](float) { funsoundOn(); }, 3.5f, "funsoundOn");
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "Start_Vocal");

    panelPage = 1;
    nextBubbleTag = 5000;
    nextDropTag = 2000;
    frontCount =
        usableStrandCount(HairSalonViewConfig::totalFrontHair(), kStyledFrontStrands, "front");
    backCount = usableStrandCount(HairSalonViewConfig::totalBackHair(), kStyledBackStrands, "back");
    hintAllowed = true;

    buildFace();
    buildPanel();
    buildOverlays();
    buildStrands();

    schedule([this](float) { Random_Animation(); }, 3.0f, kRandomAnimationKey);
    ResetAllFlag();
    BlowerMethod(designPoint(283, 1003));
    selectTool(kShampoo);
    schedule([this](float) { ShowHint(); }, 6.0f, kShowHintKey);
    ShowHint();
    SetDefaultHait();
    buildButtons();
    Check_Shadow();

    // The face sits squashed a little and lower, under the strands' roots.
    characterLayer->setScaleY(0.8f);
    characterLayer->setPositionY(characterLayer->getPositionY() - 44 * POSY());

    installTouchListener();
    return true;
}

// The face layer gets z 1 so that it lies between the back strands at 0 and the front strands at
// 2. The background is also at 0 and has to be added before the back strands, or it would cover
// them.
void HairSalon::buildFace() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* background =
        createSprite(this, "HV_Background.png", {win.width / 2, win.height / 2}, 0);
    if (background) background->setScale(POSX(), 1.1f * POSY());

    toolPanel = createSprite(this, "HV_Tool_Panel.png", {win.width / 2, 0}, 6009);
    // Anchored at the middle of its lower edge, the panel stands on the bottom of the window
    // whatever its height.
    toolPanel->setAnchorPoint({0.5f, 0});

    characterLayer = engine::Layer::create();
    addChild(characterLayer, 1);
    for (const FacePart& part : kFaceParts) {
        this->*part.member = createSprite(characterLayer, part.picture,
                                          HairSalonViewConfig::PositionOfObject(part.layoutKey), 1);
    }

    dropBatch = engine::SpriteBatchNode::create("HV_sprywater.png");
    addChild(dropBatch, 6002);
    bubbleBatch = engine::SpriteBatchNode::create("HV_ShampooBubble.png");
    addChild(bubbleBatch, 6003);
}

// The z values stack the panel: shadows share 6009 with the panel and lie over it because they are
// added later, icons and bottles are at 6010, the arrows at 6011 and the hint hand at 6013.
void HairSalon::buildPanel() {
    nextPageArrow = createSprite(this, "HV_Next_Button.png", designPoint(718, 80), 6011);
    previousPageArrow = createSprite(this, "HV_Prev_Button.png", designPoint(50, 80), 6011);
    previousPageArrow->setVisible(false);

    // Counting starts at 1 to match the tool numbers, so slot 0 of the arrays stays null.
    for (int i = 1; i <= kToolCount; ++i) {
        toolShadow[i] = createSprite(this, "HV_Panel_Tool_Shadow.png", {0, 0}, 6009);
        toolShadow[i]->setVisible(false);
    }
    for (int tool : kIconOrder) {
        const HairToolInfo& info = hairToolInfo(tool);
        toolIcon[tool] = createSprite(this, info.icon, designPoint(info.home.x, info.home.y), 6010);
        toolIcon[tool]->setVisible(info.page == 1);
    }
    // The shower's icon hangs from its handle for the whole visit.
    toolIcon[kShower]->setAnchorPoint({0.7f, 0.85f});

    hintHand = createSprite(this, "HV_HairSalonHand.png", {0, 0}, 6013);
    hintHand->setScale(0.7f * POSX(), 0.7f * POSY());
    hintHand->setRotation(20);
    // The hand is hidden through its opacity, not its visible flag, so showing it means raising
    // the opacity.
    hintHand->setOpacity(0);

    const float bottleScale = 0.75f;
    for (int j = 1; j <= kBottleCount; ++j) {
        bottleShadow[j] = createSprite(this, "HV_Panel_Tool_Shadow.png", {0, 0}, 6009);
        bottleShadow[j]->setVisible(false);
        // Part 2 is added before part 1 at the same z, so the tinted part lies under the other
        // one.
        bottlePart2[j] = createSprite(this, "HV_Color_Bottle_Part2.png", {0, 0}, 6010);
        bottlePart2[j]->setScale(bottleScale * POSX(), bottleScale * POSY());
        bottlePart2[j]->setVisible(false);
        bottlePart1[j] = createSprite(this, "HV_Color_Bottle_Part1.png", {0, 0}, 6010);
        bottlePart1[j]->setScale(bottleScale * POSX(), bottleScale * POSY());
        bottlePart1[j]->setVisible(false);
    }
    for (int j = 1; j <= kBottleCount; ++j) bottlePart2[j]->setColor(bottleDye(j));
}

void HairSalon::buildOverlays() {
    // At z -1000 the collider lies behind the background and is not seen, though it still has a
    // position and a size.
    toolCollider = createSprite(this, "HV_Black_Dot.png", designPoint(650, 100), -1000);
    shampooHand = createSprite(this, "HV_ShampooHand.png", {0, 0}, 6013);
    towelSprite = createSprite(this, "HV_Towel_On_Face.png", {0, 0}, 6013);
    showerHead = createSprite(this, "SV_Panel_Shower_Use.png", {0, 0}, 6013);
    showerHead->setAnchorPoint({1, 0.3f});

    showerParticle = AddParticle(this, "ShowerI5.plist", {0, 0}, false, false, 6012);
    showerParticle->setScale(averageDesignFactor());
    dryerParticle = AddParticle(this, "drier.plist", {0, 0}, false, false, 6010);
    dryerParticle->setScale(POSX(), POSY());
    magicParticle = AddParticle(this, "magic.plist", {0, 0}, false, false, 6010);
    magicParticle->setScale(POSX(), POSY());
}

// Places each strand at its layout root, corrected to fit the drawn head, and records it as
// straight. The thresholds and shifts are design units multiplied by the screen factors, so they
// hold at other window sizes.
void HairSalon::buildStrands() {
    const float px = POSX();
    const float py = POSY();
    for (int k = 0; k < frontCount; ++k) {
        engine::Sprite* strand = engine::Sprite::create(strandPicture(kStraightHair));
        engine::Vec2 root = HairSalonViewConfig::PositionOfFrontHair(k);
        // Roots high on the head move down to where the drawn head is.
        if (root.y > 660 * py) root.y -= 105 * py;
        // This test sees the height after the first shift, so both shifts apply only to roots that
        // began above 895. In design units, 900 becomes 795 and then 740, while 850 becomes 745
        // and stays there.
        if (root.y > 790 * py) root.y -= 55 * py;
        if (root.x > 580 * px) root.x -= 27 * px;
        strand->setPosition(root);
        strand->setScale(px, py);
        strand->setAnchorPoint(kFrontStrandAnchor);
        // This yellow is temporary: SetDefaultHait gives every strand the default tint later in
        // init.
        strand->setColor({255, 255, 0});
        addChild(strand, 2);
        FrontHair[k] = strand;
        isFrontHairStraight[k] = kStraightHair;
    }
    for (int k = 0; k < backCount; ++k) {
        engine::Sprite* strand = engine::Sprite::create(strandPicture(kStraightHair));
        engine::Vec2 root = HairSalonViewConfig::PositionOfBackHair(k);
        // At most one shift applies here, unlike in front. In design units 400 becomes 435, 750
        // becomes 683, 700 becomes 650, and 450 to 660 stay put. The 720 test must come before the
        // 660 test, which would otherwise catch the higher roots too.
        if (root.y < 450 * py) {
            root.y += 35 * py;
        } else if (root.y > 720 * py) {
            root.y -= 67 * py;
        } else if (root.y > 660 * py) {
            root.y -= 50 * py;
        }
        strand->setPosition(root);
        strand->setScale(px, py);
        strand->setAnchorPoint(kBackStrandAnchor);
        strand->setColor({255, 255, 0});
        addChild(strand, 0);
        BackHair[k] = strand;
        isBackHairStraight[k] = kStraightHair;
    }
}

void HairSalon::buildButtons() {
    const float buttonScaleY = POSY() * btn_scaleY;
    menuButton = createSprite(this, "new_menu.png", designPoint(70, 956.24f), 1000);
    menuButton->setScale(POSX(), buttonScaleY);
    nextButton = createSprite(this, "new_next.png", designPoint(700.45f, 956.24f), 1000);
    nextButton->setScale(POSX(), buttonScaleY);
}

// The handlers take an event, but these callbacks have none and pass null, so a handler must not
// read it.
void HairSalon::installTouchListener() {
    addTouchListener(
        this, [this](engine::Touch* t) { return onTouchBegan(t, nullptr); },
        [this](engine::Touch* t) { onTouchMoved(t, nullptr); },
        [this](engine::Touch* t) { onTouchEnded(t, nullptr); },
        [this](engine::Touch* t) { onTouchCancelled(t, nullptr); });
}

void HairSalon::Start_Vocal() {
    playEffectOnce("IT'S TIME FOR THE HAIR TREATMENT.mp3");
}

void HairSalon::funsoundOn() {
    loopSoundArmed = true;
    voicesOn = true;
}

void HairSalon::EnabledKeyBack() {
    addKeyReleaseListener(this, [this](int keyCode) { onKeyReleased(keyCode, nullptr); });
}

void HairSalon::replaceScene() {
    engine::audio().stopAllEffects();
    // The stroke is ended before pending work is dropped, so that anything its ending may schedule
    // does not outlive this call.
    finishHeldStroke();
    // The mood, hint and eye timers would go on over the fade: a giggle
    // would sound over the next scene.
    dropPendingWork(this, nullptr);
    // The menu tap marks both buttons 254; an untouched next button means the
    // next button was tapped.
    if (nextButton->getOpacity() == 255) {
        nextButton->setOpacity(253);
        replaceThroughRoundFade(Spa_View::createScene());
    } else {
        replaceThroughRoundFade(LevelScreen::createScene(), 1.5f);
    }
}

// The back key leads to the level screen without looking at the buttons' opacity, which
// replaceScene uses to choose its target.
void HairSalon::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode != kBackKey) return;
    engine::audio().stopAllEffects();
    finishHeldStroke();
    dropPendingWork(this, nullptr);
    replaceThroughRoundFade(LevelScreen::createScene());
}
