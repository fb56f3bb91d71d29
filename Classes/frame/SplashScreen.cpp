/*
 * Shows the splash picture with a play button and goes on to MainScreen when a touch ends on the
 * button. The touch handlers keep the latest point, in this layer's coordinates, in touchPoint.
 * The scene change is scheduled rather than made inside the touch handler. The back key is handed
 * to the Java side through demoClass.
 */
#include "frame/SplashScreen.h"

#include "engine/base/saturate.h"
#include "engine/director/director.h"
#include "engine/events/touch.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/MainScreen.h"
#include "frame/NodeHelpers.h"
#include "frame/SceneFactory.h"
#include "frame/SceneInput.h"
#include "frame/demoClass.h"

engine::Scene* SplashScreen::createScene() {
    return createSceneWith<SplashScreen>();
}

SplashScreen* SplashScreen::create() {
    return engine::createAutoreleased<SplashScreen>();
}

bool SplashScreen::init() {
    if (!Layer::init()) return false;
    demoClass::QELPromotion_HideMoreButton();
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    splashPicture = engine::Sprite::create("splash_veltrano_portarit.png");
    splashPicture->setPosition(win.width / 2, win.height / 2);
    splashPicture->setScale(POSX(), POSY());
    addChild(splashPicture, 0);

    playButton = engine::Sprite::create("play_portrait.png");
    playButton->setPosition(399, 409);
    playButton->setScale(POSX(), POSY());
    addChild(playButton, 0);

    addTouchListener(
        this, [this](engine::Touch* t) { return onTouchBegan(t, nullptr); },
        [this](engine::Touch* t) { onTouchMoved(t, nullptr); },
        [this](engine::Touch* t) { onTouchEnded(t, nullptr); });
    // The delay of 0 leaves the key listener to a scheduler tick after init instead of adding it
    // here.
    scheduleOnce([this](float) { EnabledKeyBack(); }, 0.0f, "SplashScreen::EnabledKeyBack");
    return true;
}

void SplashScreen::EnabledKeyBack() {
    addKeyReleaseListener(this, [this](int keyCode) { onKeyReleased(keyCode, nullptr); });
}

bool SplashScreen::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    // Returning true claims the touch; without it no move or end would be reported for this
    // finger.
    return true;
}

void SplashScreen::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}

void SplashScreen::onTouchEnded(engine::Touch* touch, engine::Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    // Converting a float outside the int range is undefined in C++, so the values are saturated
    // for the log.
    engine::devLog("%d %d", engine::saturatingInt(touchPoint.x),
                   engine::saturatingInt(touchPoint.y));
    // Only the point of release counts: a finger that slides onto the button starts the game, one
    // that slides off does not. The box is in the parent's coordinates, which are this layer's, so
    // it matches touchPoint.
    if (playButton->getBoundingBox().containsPoint(touchPoint)) {
        TapSound();
        scheduleOnce([this](float elapsed) { RunMyScene(elapsed); }, 0.0f,
                     "SplashScreen::RunMyScene");
    }
}

void SplashScreen::RunMyScene(float) {
    demoClass::QELPromotion_HideMoreButton();
    engine::Director::getInstance()->replaceScene(MainScreen::createScene());
}

void SplashScreen::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode == kBackKey) demoClass::CallActivityGetInstance();
}
