#include "spa/Spa_View.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame/ActivityEntry.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/HintAnimation.h"
#include "frame/LevelScreen.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "frame/SceneFactory.h"
#include "frame/SceneInput.h"
#include "frame/TransitionRoundFade.h"
#include "styling/MakeupView.h"

namespace {

// The tools' particle systems and invisible hit sprites, all made at the
// parked point. Particle systems are added at z 0 and then given their z.
struct ToolEffect {
    engine::ParticleSystem* Spa_View::*particle;
    engine::Sprite* Spa_View::*collider;
    const char* file;
    int z;
};

const ToolEffect kToolEffects[] = {
    {&Spa_View::showerParticle, nullptr, "shower_view1_particle.plist", 30},
    {nullptr, &Spa_View::showerCollider, "showerDumy.png", 100},
    {&Spa_View::steamParticle, nullptr, "steamParticle.plist", 30},
    {&Spa_View::glowParticle, nullptr, "hairoilparticle1.plist", 29},
    {&Spa_View::shineParticle, nullptr, "Z_doorGlow.plist", 29},
    {&Spa_View::sprayParticle, nullptr, "spray.plist", -1},
    {nullptr, &Spa_View::brushCollider, "pimplyeDumy.png", -100},
    {nullptr, &Spa_View::pickCollider, "pimplyeDumy2.png", -100},
};

// The pulse of a tapped menu or next button: a little larger and back, then a
// wait; the button is not idle (not tappable) for the whole 4 s.
void runButtonPulse(engine::Sprite* button) {
    const float sx = button->getScaleX();
    const float sy = button->getScaleY();
    const float grow = 0.1f * POSX();
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, sx + grow, sy + grow),
                                               engine::ScaleTo::create(0.5f, sx, sy),
                                               engine::DelayTime::create(3.0f)));
}

}  // namespace

engine::Vec2 parkedPoint() {
    return designPoint(100000, 100000);
}

engine::Scene* Spa_View::createScene() {
    return createSceneWith<Spa_View>();
}

Spa_View* Spa_View::create() {
    return engine::createAutoreleased<Spa_View>();
}

bool Spa_View::init() {
    if (!engine::Layer::init()) return false;

    announceActivity("ZOLT_Spa_View");
    // The round fade that brings the scene in switches input back on.
    Touch_Disable();
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, kEnabledKeyBackKey);
    clearChosenLook();
    I5_Height = isIphone5 ? 44 : 0;

    particleSetup = ParticleSetup::create();
    addChild(particleSetup, 100);
    handHint = HintAnimation::create();
    handHint->ringSprite->setTexture("Common_Indication_Hand.png");
    handHint->ringSprite->setScale(1.0f, 1.0f);
    addChild(handHint, 27);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    background = createSprite(this, "SV_Ipad.png", {win.width / 2, win.height / 2}, 0);
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, kStartVocalKey);
    buildButtons();
    buildToolPanel();
    buildWaterDrops();
    buildToolEffects();
    Create_character();
    buildCoverageCheckpoints();
    installTouchListener();
    schedule([this](float) { viewDone(); }, 0.0f, kViewDoneKey);

    // Squeezed about the layer's centre, towards the middle of the screen.
    if (isIphone5) characterLayer->setScaleY(0.8f);
    return true;
}

void Spa_View::buildButtons() {
    const float buttonScaleY = POSY() * btn_scaleY;
    nextButton = createSprite(this, "new_next.png", designPoint(704, 975), 50);
    nextButton->setScale(POSX(), buttonScaleY);
    menuButton = createSprite(this, "new_menu.png", designPoint(68, 975), 50);
    menuButton->setScale(POSX(), buttonScaleY);
}

void Spa_View::buildToolEffects() {
    for (const ToolEffect& effect : kToolEffects) {
        if (effect.particle == &Spa_View::sprayParticle) {
            // The spray's mist rides with the bottle in hand, at its nozzle.
            sprayParticle =
                AddParticle(toolInHand[kSpray], effect.file, {90, 170.5f}, false, false, 0);
            sprayParticle->setLocalZOrder(effect.z);
            sprayParticle->setScaleX(1.0f);
        } else if (effect.particle != nullptr) {
            engine::ParticleSystem* particle =
                AddParticle(this, effect.file, parkedPoint(), false, false, 0);
            particle->setLocalZOrder(effect.z);
            this->*effect.particle = particle;
        } else {
            this->*effect.collider = createSprite(this, effect.file, parkedPoint(), effect.z);
        }
    }
    showerCollider->setRotation(-50);
    brushCollider->setScale(2);
    pickCollider->setScale(10);
}

void Spa_View::installTouchListener() {
    addTouchListener(
        this, [this](engine::Touch* t) { return onTouchBegan(t, nullptr); },
        [this](engine::Touch* t) { onTouchMoved(t, nullptr); },
        [this](engine::Touch* t) { onTouchEnded(t, nullptr); },
        [this](engine::Touch* t) { onTouchCancelled(t, nullptr); });
}

void Spa_View::Touch_Enable() {
    setInputEnabled(true);
}

void Spa_View::Touch_Disable() {
    setInputEnabled(false);
}

void Spa_View::ShowOnShare() {
    menuButton->setVisible(true);
    nextButton->setVisible(true);
}

void Spa_View::HideOnShare() {
    menuButton->setVisible(false);
    nextButton->setVisible(false);
}

void Spa_View::Tap_Sound() {
    playEffectOnce("Tap Button.mp3");
}

void Spa_View::Start_Vocal() {
    // The opening voice stops nothing; later clips stop it.
    voiceSoundId = playEffectOnce("IT'S TIME FOR THE SPA .mp3");
    scheduleOnce([this](float) { Touch_Enable(); }, 1.67f, kTouchEnableKey);
}

void Spa_View::EnabledKeyBack() {
    addKeyReleaseListener(this, [this](int keyCode) { onKeyReleased(keyCode, nullptr); });
}

void Spa_View::menuTap() {
    TapSound();
    navigateTarget = 1;
    runButtonPulse(menuButton);
    scheduleOnce([this](float) { navigate(); }, 0.5f, kNavigateKey);
}

void Spa_View::nextTap() {
    nextButton->setOpacity(254);
    TapSound();
    navigateTarget = 2;
    runButtonPulse(nextButton);
    scheduleOnce([this](float) { navigate(); }, 0.5f, kNavigateKey);
}

void Spa_View::navigate() {
    engine::audio().stopAllEffects();
    if (navigateTarget != 1 && navigateTarget != 2) return;
    leaveTo(navigateTarget == 1 ? LevelScreen::createScene() : MakeupView::createScene());
}

void Spa_View::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode != kBackKey) return;
    engine::audio().stopAllEffects();
    leaveTo(LevelScreen::createScene());
}

// A tool still in hand is put down as the spa goes: no finger is left to
// lift it, and a shower would spray on over the fade.
void Spa_View::leaveTo(engine::Scene* next) {
    if (currentTool != 0) putDownHeldTool();
    dropPendingWork();
    replaceThroughRoundFade(next);
}

// What the spa still had coming goes with it: a piece's completion or the
// finish check would sound over the fade that takes it away, the burst its
// celebration layer had yet to play too, and a pending input switch (the
// opening's, or a laid patch's) would turn input on in the middle of the
// fade, where a tap could start a second scene change.
void Spa_View::dropPendingWork() {
    unscheduleUpdate();
    ::dropPendingWork(this, particleSetup);
}
