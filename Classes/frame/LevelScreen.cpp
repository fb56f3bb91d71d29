/*
 * Builds the level-choice scene and turns taps and keys into scene changes. init lays out the
 * sprites and delays input, the back-key listener and the promotion by one second. A tap on a door
 * or the home button switches input off and schedules the change, so the button or particle effect
 * shows before the round fade starts. The language button instead puts an overlay on this layer,
 * which the next key release closes before keys act on the scene itself. The doors sit in a layer
 * with its own vertical scale, so they are hit-tested in that layer's coordinates.
 */
#include "frame/LevelScreen.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/saturate.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/events/touch.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame/ActivityScenes.h"
#include "frame/ButtonPulse.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/MainScreen.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "frame/SceneFactory.h"
#include "frame/SceneInput.h"
#include "frame/TransitionRoundFade.h"
#include "frame/demoClass.h"

using engine::Vec2;

namespace {
// A picture and its design point, which placeSprite multiplies by POSX() and POSY().
struct Placement {
    const char* picture;
    float x, y;
};

// The doors by activity number (index 0 unused), then the trees.
const Placement kDoors[5] = {{"", 0, 0},
                             {"LS_Level1.png", 302, 787},
                             {"LS_Level2.png", 486, 796},
                             {"LS_Level3.png", 302, 509},
                             {"LS_Level4.png", 490, 509}};
const Placement kTrees[3] = {{"", 0, 0}, {"LS_tree_1.png", 1, 913}, {"LS_tree_2.png", 384, 122}};

// The two buttons' resting scales, which every pulse starts from and returns to.
Vec2 languageButtonScale() {
    // init and pulseButton both take the scale from here. If the two differed, the button would
    // change size at its first tap.
    return {0.8f * POSX(), 0.8f * POSY() * btn_scaleY};
}
Vec2 homeButtonScale() {
    return {POSX(), POSY() * btn_scaleY};
}

// The position is relative to the parent, so sprites put in buildingLayer also take on that
// layer's vertical stretch.
engine::Sprite* placeSprite(engine::Node* parent, const Placement& p, int z) {
    auto* sprite = engine::Sprite::create(p.picture);
    sprite->setPosition(p.x * POSX(), p.y * POSY());
    sprite->setScale(POSX(), POSY());
    parent->addChild(sprite, z);
    return sprite;
}
}  // namespace

engine::Scene* LevelScreen::createScene() {
    return createSceneWith<LevelScreen>();
}

LevelScreen* LevelScreen::create() {
    return engine::createAutoreleased<LevelScreen>();
}

bool LevelScreen::init() {
    if (!Layer::init()) return false;
    isShare = false;
    engine::audio().stopAllEffects();
    GoogleAnalytics::sendScreen("ZOLT_LevelScreen");
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    Touch_Disable();
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "LevelScreen::EnabledKeyBack");
    isMainScreen = false;
    scheduleOnce([this](float) { DisplayAdd(); }, 1.0f, "LevelScreen::DisplayAdd");
    ParticleObj1 = ParticleSetup::create();
    addChild(ParticleObj1, 1000);
    // Input stays off while the scene is being built and for one second after, the same delay as
    // for the back key and the promotion.
    SettouchEnableWithDuration(1.0f);
    auto& audio = engine::audio();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("level  screen.mp3", true);

    const float px = POSX();
    const float py = POSY();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    backgroundSprite = engine::Sprite::create("LS_Background.png");
    backgroundSprite->setPosition(win.width / 2, win.height / 2);
    backgroundSprite->setScale(px, py);
    addChild(backgroundSprite, 0);
    skyParticles = engine::ParticleSystem::create("SkyParticle.plist");
    if (skyParticles) {
        skyParticles->setPosition(win.width / 2, win.height / 2);
        skyParticles->setScale(px, py);
        addChild(skyParticles, 0);
    }
    buildClouds();

    buildingLayer = engine::Layer::create();
    buildingLayer->setPosition(0, 0);
    // btn_scaleY is applied once here for the whole building. Its sprites therefore use plain
    // POSY(), while the two buttons, which hang on the scene's own layer, carry the factor
    // themselves.
    buildingLayer->setScale(1, btn_scaleY);
    addChild(buildingLayer, 0);
    buildingBack = placeSprite(buildingLayer, {"Ls_BuildibngBack.png", 384, 512}, 0);
    // Counting starts at 1 so that the array index is also the activity number that onTouchBegan
    // stores in whichLevel.
    for (int d = 1; d <= 4; ++d) levelDoors[d] = placeSprite(buildingLayer, kDoors[d], 0);
    buildingDoor = placeSprite(buildingLayer, {"LS_BuildingDoor.png", 415, 519}, 0);
    levelTitle = engine::Sprite::create("MS_Title" + std::to_string(LanguageID) + ".png");
    levelTitle->setPosition(386 * px, 246 * py);
    levelTitle->setScale(0.75f * px, 0.75f * py);
    buildingLayer->addChild(levelTitle, 2);
    // One swing takes three seconds and ends upright, so the repeat starts without a jump.
    levelTitle->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(1.0f, -3), engine::RotateTo::create(1.0f, 3),
        engine::RotateTo::create(1.0f, 0))));
    for (int t = 1; t <= 2; ++t) treeSprites[t] = placeSprite(buildingLayer, kTrees[t], 0);

    languageButton = engine::Sprite::create("MS_multy.png");
    languageButton->setPosition(168 * px, 961 * py);
    languageButton->setScale(languageButtonScale().x, languageButtonScale().y);
    addChild(languageButton, 2);
    homeButton = engine::Sprite::create("Setting_home.png");
    homeButton->setPosition(54 * px, 962 * py);
    homeButton->setScale(homeButtonScale().x, homeButtonScale().y);
    addChild(homeButton, 2);

    addTouchListener(
        this, [this](engine::Touch* t) { return onTouchBegan(t, nullptr); },
        [this](engine::Touch* t) { onTouchMoved(t, nullptr); },
        [this](engine::Touch* t) { onTouchEnded(t, nullptr); });
    return true;
}

// Gives three clouds a random picture, height and timing, so that they don't move in step. Each
// one loops by itself from then on; no other method here has to drive it.
void LevelScreen::buildClouds() {
    auto& random = engine::randomSource();
    const float px = POSX();
    const float py = POSY();
    for (int c = 1; c <= 3; ++c) {
        const std::string picture = "cloud_" + std::to_string((random.next32() & 1) + 1) + ".png";
        auto* cloud = engine::Sprite::create(picture);
        cloud->setScale(px, py);
        addChild(cloud, 0);
        // The remainder is 0 to 248, which puts the cloud at a design height of 552 to 800.
        const float y = py * static_cast<float>((random.next32() % 249) + 552);
        cloud->setPosition(900 * px, y);
        const float wait = static_cast<float>(2 + 3 * randomFraction());
        const float drift = static_cast<float>(11 + 4 * randomFraction());
        const float rest = static_cast<float>(11 + 4 * randomFraction());
        // Read after setPosition, because both targets below are worked out from it. With a start
        // at design x 900, the cloud drifts to 0, is then placed at 1800 and rests there before
        // the next round.
        const Vec2 start = cloud->getPosition();
        cloud->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(wait),
            engine::MoveTo::create(drift, Vec2(start.x - 900 * px, start.y)),
            engine::Place::create(Vec2(start.x + 900 * px, start.y)),
            engine::DelayTime::create(rest))));
        cloudSprites[c] = cloud;
    }
}

void LevelScreen::Touch_Disable() {
    setInputEnabled(false);
}

void LevelScreen::Touch_Enable() {
    setInputEnabled(true);
}

void LevelScreen::SettouchEnableWithDuration(float seconds) {
    Touch_Disable();
    scheduleOnce([this](float) { Touch_Enable(); }, seconds, "LevelScreen::Touch_Enable");
}

void LevelScreen::Tap_Sound() {
    TapSound();
}

void LevelScreen::DisplayAdd() {
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

// Called from a one-second timer in init, so a key released earlier than that does not reach this
// scene.
void LevelScreen::EnabledKeyBack() {
    addKeyReleaseListener(this, [this](int keyCode) { onKeyReleased(keyCode, nullptr); });
}

void LevelScreen::pulseButton(engine::Sprite* button, Vec2 restingScale) {
    // The overlay can be closed and the button tapped again within the 0.4 s
    // of its pulse: a pulse begun from the grown scale would end there, and
    // the button would grow a little with every such tap.
    button->stopAllActions();
    // The stop has to come first, since a pulse still running would overwrite this scale on its
    // next step. Stopping all actions costs nothing here, as these two buttons run no others.
    button->setScale(restingScale.x, restingScale.y);
    pulseFromCurrentScale(button, 0.2f);
}

Vec2 LevelScreen::layerPoint(engine::Touch* touch) const {
    return convertTouchToNodeSpace(touch);
}

// Tests one touch in two coordinate spaces: the buttons in this layer's, the doors in
// buildingLayer's. Returning true claims the touch, so that its move and end events come here as
// well.
bool LevelScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = layerPoint(touch);
    const Vec2 doorPoint = buildingLayer->convertTouchToNodeSpace(touch);
    if (languageButton->getBoundingBox().containsPoint(touchPoint)) {
        Tap_Sound();
        pulseButton(languageButton, languageButtonScale());
        demoClass::QELPromotion_HideMoreButton();
        MultiLanguage1 = LanguageSelection::create();
        if (MultiLanguage1) addChild(MultiLanguage1.get(), LanguageSelection::kOverlayZ);
    } else if (homeButton->getBoundingBox().containsPoint(touchPoint)) {
        Tap_Sound();
        Touch_Disable();
        pulseButton(homeButton, homeButtonScale());
        demoClass::QELPromotion_HideMoreButton();
        // The delay equals the length of the pulse, so the button is back at rest when the fade
        // starts. Input is off meanwhile, which keeps a second tap from scheduling another change.
        scheduleOnce([this](float) { NavigateToMain(); }, 0.4f, "LevelScreen::NavigateToMain");
    }
    // The doors are tested whatever the buttons found.
    for (int d = 1; d <= 4; ++d) {
        // The loop does not stop at a hit. If two door boxes overlapped at the point, the higher
        // number would remain in whichLevel.
        if (!levelDoors[d]->getBoundingBox().containsPoint(doorPoint)) continue;
        whichLevel = d;
        Touch_Disable();
        ParticleObj1->ResetParticle(false, levelDoors[d]->getPosition(), 0.1f);
        demoClass::QELPromotion_HideMoreButton();
        scheduleOnce([this](float) { Redirect(); }, 0.5f, "LevelScreen::Redirect");
    }
    return true;
}

void LevelScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = layerPoint(touch);
}

void LevelScreen::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = layerPoint(touch);
    // Casting a float outside int's range is undefined behaviour, so the coordinates go through
    // saturatingInt.
    engine::devLog("touch %d %d", engine::saturatingInt(touchPoint.x),
                   engine::saturatingInt(touchPoint.y));
}

// Runs half a second after a door tap and relies on the whichLevel stored there. When no scene
// comes back, the present one stays up.
void LevelScreen::Redirect() {
    engine::audio().stopAllEffects();
    engine::Scene* next = createActivityScene(whichLevel);
    if (!next) return;
    replaceThroughRoundFade(next);
}

void LevelScreen::NavigateToMain() {
    engine::audio().stopAllEffects();
    replaceThroughRoundFade(MainScreen::createScene());
}

void LevelScreen::onKeyReleased(int keyCode, engine::Event*) {
    // With the overlay open, any key closes it, and the back key does no more than that. Leaving
    // the scene takes a second press.
    if (isMultiLanguagePopupOpen) {
        demoClass::QELPromotion_ShowMoreButton();
        isMultiLanguagePopupOpen = false;
        // The overlay may already have left the layer by itself. The reference held in
        // MultiLanguage1 keeps the object alive, so its parent can still be asked for; it is
        // dropped just after.
        if (MultiLanguage1 && MultiLanguage1->getParent() == this)
            MultiLanguage1->removeFromParent();
        MultiLanguage1.reset();
        return;
    }
    if (keyCode != kBackKey) return;
    // The round fade takes input away from the next frame on; a tap or key
    // before then would start a second change of scene.
    Touch_Disable();
    demoClass::QELPromotion_HideMoreButton();
    // Drops the delayed steps still waiting, such as Redirect or NavigateToMain, which would
    // otherwise start a scene change of their own during the fade.
    unscheduleAllCallbacks();
    // A language just chosen over this scene has its own rebuild of the title
    // pending; the round fade below goes there already, and a second change
    // would cut it short.
    if (MultiLanguage1) MultiLanguage1->unscheduleAllCallbacks();
    engine::audio().stopAllEffects();
    replaceThroughRoundFade(MainScreen::createScene());
}
