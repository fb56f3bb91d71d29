/*
 * Builds the title scene, keeps its idle animations running and leads on to the level scene. init
 * creates the sprites first, then starts the looping actions on them, and leaves music, promotion
 * and key handling to timers one second later. Two flags steer the taps: isTitleBusy holds back
 * the play button and the title while the title sequence runs, and isMultiLanguagePopupOpen makes
 * the layer ignore touches under the language overlay. The play button starts a short effect,
 * after which navigate replaces the scene. A key release closes an open overlay first; otherwise
 * the back key is passed on to the platform side.
 */
#include "frame/MainScreen.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/saturate.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame/ButtonPulse.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/LanguageSelection.h"
#include "frame/LevelScreen.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "frame/SceneFactory.h"
#include "frame/SceneInput.h"
#include "frame/SettingPanel.h"
#include "frame/TransitionRoundFade.h"
#include "frame/demoClass.h"

using engine::Vec2;

namespace {
// How long the title and the play button stay locked after the vocal starts. On entry the
// one-second wait for Start_Vocal comes on top, so they first respond about 3.79 s after init.
constexpr float kTitleBusySeconds = 2.79f;
}  // namespace

engine::Scene* MainScreen::createScene() {
    return createSceneWith<MainScreen>();
}

MainScreen* MainScreen::create() {
    return engine::createAutoreleased<MainScreen>();
}

bool MainScreen::init() {
    if (!Layer::init()) return false;
    GoogleAnalytics::sendScreen("ZOLT_MainScreen");
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "MainScreen::EnabledKeyBack");
    scheduleOnce([this](float) { showCustomPopup(); }, 1.0f, "MainScreen::showCustomPopup");
    isMainScreen = true;
    // Set before the touch listener exists, so no early tap can get past it. TitleEnable clears
    // it.
    isTitleBusy = true;
    engine::devLog("language id %d", LanguageID);
    clearChosenLook();

    ParticleObj = ParticleSetup::create();
    addChild(ParticleObj, 1000);
    Main_setting = SettingPanel::create();
    addChild(Main_setting, 10000);
    Main_setting->setSettingPanel(false, false, 0);

    buildLayout();
    // Has to follow buildLayout, because it animates the two buttons created there and reads the
    // play button's position.
    Effect();
    addTouchListener(
        this, [this](engine::Touch* t) { return onTouchBegan(t, nullptr); },
        [this](engine::Touch* t) { onTouchMoved(t, nullptr); },
        [this](engine::Touch* t) { onTouchEnded(t, nullptr); });
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "MainScreen::Start_Vocal");
    scheduleOnce([this](float) { Touch_Enable(); }, 1.0f, "MainScreen::Touch_Enable");
    return true;
}

void MainScreen::buildLayout() {
    const float px = POSX();
    const float py = POSY();
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    backgroundSprite = engine::Sprite::create("MS_Background.png");
    backgroundSprite->setPosition(win.width / 2, win.height / 2);
    backgroundSprite->setScale(px, py);
    addChild(backgroundSprite, 0);

    characterSprite = engine::Sprite::create("MS_Char_1.png");
    characterSprite->setPosition(237 * px, 422 * py);
    characterSprite->setScale(px, py * btn_scaleY);
    addChild(characterSprite, 2);
    eyesClosedSprite = engine::Sprite::create("MS_Char_1_Eb.png");
    eyesClosedSprite->setPosition(237 * px, 422 * py);
    eyesClosedSprite->setScale(px, py * btn_scaleY);
    addChild(eyesClosedSprite, 2);
    eyesClosedSprite->setVisible(false);
    schedule([this](float) { DoEyeBlink(); }, 5.0f, kRepeatForever, 2.0f, "MainScreen::DoEyeBlink");

    titleSprite = engine::Sprite::create("MS_Title" + std::to_string(LanguageID) + ".png");
    titleSprite->setPosition(766 * px, 2000 * py);
    titleSprite->setScale(px, py * btn_scaleY);
    addChild(titleSprite, 2);
    // The slide into view and the endless rocking run side by side. They don't disturb each other,
    // as one changes the position and the other the rotation.
    titleSprite->runAction(engine::MoveTo::create(1.0f, Vec2(531 * px, 854 * py)));
    titleSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(1.0f, -3), engine::RotateTo::create(1.0f, 3),
        engine::RotateTo::create(1.0f, 0))));

    titleShine = engine::Sprite::create("MS_title_shining.png");
    titleShine->setPosition(475 * px, 749 * py);
    titleShine->setScale(px, py);
    addChild(titleShine, 3);
    titleParticles = engine::ParticleSystem::create("Z_shineOnChandelier.plist");
    if (titleParticles) {
        const engine::Size titleSize = titleSprite->getContentSize();
        // The particles are a child of the title, so this centre is in the title's own unscaled
        // coordinates, and they slide and rock along with it.
        titleParticles->setPosition(titleSize.width / 2, titleSize.height / 2);
        titleSprite->addChild(titleParticles, 10);
    }

    playButton = engine::Sprite::create("MS_play.png");
    playButton->setPosition(557 * px, 411 * py);
    // The button starts at no size and is full-grown after 1.1 + 0.5 = 1.6 s. isTitleBusy lasts
    // longer than that, so a tap can't start a pulse from a half-grown scale.
    playButton->setScale(0, 0);
    addChild(playButton, 2);
    playButton->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.1f), engine::ScaleTo::create(0.5f, px, py * btn_scaleY)));

    languageButton = engine::Sprite::create("MS_multy.png");
    languageButton->setPosition(702 * px, 100 * py);
    languageButton->setScale(px, py * btn_scaleY);
    addChild(languageButton, 2);
}

void MainScreen::Effect() {
    const float d1 = static_cast<float>(0.8 + 0.4 * randomFraction());
    const float d2 = static_cast<float>(0.8 + 0.4 * randomFraction());
    languageButton->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(d1, -10), engine::RotateTo::create(d2, 10))));

    // The bob goes to fixed points worked out from this position, so repeating it adds no drift. A
    // round takes four seconds: two of rest, one up by 20 design units and one back.
    const Vec2 rest = playButton->getPosition();
    playButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(2.0f),
                                 engine::MoveTo::create(1.0f, Vec2(rest.x, rest.y + 20 * POSY())),
                                 engine::MoveTo::create(1.0f, rest))));
}

void MainScreen::EnabledKeyBack() {
    addKeyReleaseListener(this, [this](int keyCode) { onKeyReleased(keyCode, nullptr); });
}

void MainScreen::showCustomPopup() {
    engine::devLog("fhufufhgfughjrgu");
    // An overlay opened before this step keeps its flag; it brings the
    // promotion back itself when it closes.
    if (MultiLanguage && MultiLanguage->getParent() == this) return;
    // A flag left set with no overlay on screen would make onTouchBegan swallow every tap.
    isMultiLanguagePopupOpen = false;
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
}

void MainScreen::Start_Vocal() {
    auto& audio = engine::audio();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("main screen.mp3", true);
    playEffectOnce("VARENTHI.mp3");
    scheduleOnce([this](float) { TitleEnable(); }, kTitleBusySeconds, "MainScreen::TitleEnable");
}

void MainScreen::TitleEnable() {
    isTitleBusy = false;
}

void MainScreen::Touch_Enable() {
    setInputEnabled(true);
}

void MainScreen::Tap_Sound() {
    TapSound();
}

// Swaps the open-eyed and closed-eyed pictures for half a second. Both sequences have the same
// length, so one picture shows while the other is hidden; a change to one delay must be made to
// the other too.
void MainScreen::DoEyeBlink() {
    characterSprite->runAction(engine::Sequence::create(
        engine::Hide::create(), engine::DelayTime::create(0.5f), engine::Show::create()));
    eyesClosedSprite->runAction(engine::Sequence::create(
        engine::Show::create(), engine::DelayTime::create(0.5f), engine::Hide::create()));
}

void MainScreen::pulseButton(engine::Sprite* button) {
    // Running actions are left alone here, because stopping them would also end the rocking, the
    // bob and the opacity reset. The pulse must therefore start from the resting scale, and the
    // callers see to that by blocking another tap until it is over.
    pulseFromCurrentScale(button, 0.5f);
}

// The first matching target takes the tap, in the order language button, play button, title. The
// touch is claimed in each case, even when nothing reacts to it.
bool MainScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    if (isMultiLanguagePopupOpen) return true;
    if (languageButton->getBoundingBox().containsPoint(touchPoint) &&
        languageButton->getOpacity() == 255 && !isShare) {
        openLanguageOverlay();
    } else if (playButton->getBoundingBox().containsPoint(touchPoint) && !isTitleBusy && !isShare) {
        startPlay();
    } else if (titleSprite->getBoundingBox().containsPoint(touchPoint) && !isTitleBusy) {
        squashTitle();
    }
    return true;
}

void MainScreen::openLanguageOverlay() {
    // 254 marks the button as just used until the fade brings it back.
    languageButton->setOpacity(254);
    // The mark lasts 1.1 s, just longer than the pulse of twice 0.5 s, so the next pulse can't
    // begin from an enlarged button. The zero-length fade then puts the opacity back to 255 in one
    // step.
    languageButton->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.1f), engine::FadeIn::create(0.0f)));
    Tap_Sound();
    pulseButton(languageButton);
    demoClass::QELPromotion_HideMoreButton();
    isMultiLanguagePopupOpen = true;
    MultiLanguage = LanguageSelection::create();
    if (MultiLanguage) addChild(MultiLanguage.get(), LanguageSelection::kOverlayZ);
}

void MainScreen::startPlay() {
    pulseButton(playButton);
    demoClass::QELPromotion_HideMoreButton();
    isMainScreen = false;
    // Input goes off for the second until navigate runs, so a further tap can't schedule another
    // scene change or open the overlay.
    setInputEnabled(false);
    playEffectOnce("particle 1.mp3");
    if (auto* sparkle = engine::ParticleSystem::create("ToolCompleteParticle.plist")) {
        sparkle->setScale(POSX(), POSY());
        // The button may be partway through its bob, so the sparkle takes its position at the
        // moment of the tap.
        sparkle->setPosition(playButton->getPosition());
        addChild(sparkle, 10000);
    }
    engine::devLog("main");
    scheduleOnce([this](float) { navigate(); }, 1.0f, "MainScreen::navigate");
    engine::devLog("main1111");
}

void MainScreen::squashTitle() {
    // The steps add up to 0.4 + 0.5 + 0.2 + 1.2 = 2.3 s. That is less than kTitleBusySeconds, so a
    // squash has ended before the next one can be started.
    titleSprite->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.4f, 1.05f * POSX(), 0.9f * POSY()),
        engine::ScaleTo::create(0.5f, 0.8f * POSX(), 1.1f * POSY()),
        engine::ScaleTo::create(0.2f, POSY() * btn_scaleY), engine::RotateTo::create(1.2f, 0)));
    isTitleBusy = true;
    playEffectOnce("VARENTHI.mp3");
    scheduleOnce([this](float) { TitleEnable(); }, kTitleBusySeconds, "MainScreen::TitleEnable");
}

void MainScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}

void MainScreen::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    engine::devLog("touch %d %d", engine::saturatingInt(touchPoint.x),
                   engine::saturatingInt(touchPoint.y));
}

void MainScreen::navigate() {
    replaceThroughRoundFade(LevelScreen::createScene());
    engine::devLog("main2222");
}

void MainScreen::onKeyReleased(int keyCode, engine::Event*) {
    if (isShare) return;
    // As long as the overlay is open, any key closes it, not just the back key. The promotion
    // hidden by openLanguageOverlay is brought back here.
    if (isMultiLanguagePopupOpen) {
        demoClass::QELPromotion_ShowMoreButton();
        demoClass::QELPromotion_ShowHomeScreenPopup(true);
        isMultiLanguagePopupOpen = false;
        // The overlay can have been taken off the layer already, so it is removed only while this
        // layer is still its parent.
        if (MultiLanguage && MultiLanguage->getParent() == this) MultiLanguage->removeFromParent();
        MultiLanguage.reset();
        return;
    }
    if (keyCode != kBackKey) return;
    setInputEnabled(false);
    // This branch does not replace the scene, so input has to come back by itself. The one-second
    // gap keeps taps out while the call below is handled.
    scheduleOnce([this](float) { Touch_Enable(); }, 1.0f, "MainScreen::Touch_Enable");
    demoClass::CallActivityGetInstance();
}
