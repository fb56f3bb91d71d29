#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "styling/DressupCategory.h"

namespace engine {
struct Event;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class ParticleSetup;

// The dress-up scene's celebration layer, replaced at every build.
extern ParticleSetup* par_dressup;

// The dress-up scene, the last activity: the character wearing the chosen
// look, six category tools on the left, a paged side panel of thumbnails on
// the right; a tap on a thumbnail puts the item on (or takes it off), the
// done button finishes the visit and a home button then leads back.
//
// Members hold non-owning pointers to nodes owned by the scene graph. Arrays
// indexed by category, tool or item number count from 1.
class DressupView : public engine::Layer {
public:
    using ThumbArray = std::array<engine::Sprite*, kDressupMaxItems + 1>;
    using CategoryArray = std::array<int, kDressupCategoryCount + 1>;

    static engine::Scene* createScene();
    static DressupView* create();
    ~DressupView() override;
    bool init();

    // --- scene (DressupView.cpp) --------------------------------------------
    void onKeyReleased(int keyCode, engine::Event* event);
    void navigate();
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Start_Vocal();
    void EnabledKeyBack();

    // --- touches (DressupTouch.cpp) -----------------------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void DoEyeRotation();
    void StopEyeRotation();

    // --- tools and pages (DressupTools.cpp) ---------------------------------
    void whichThumbVisible();
    void MainToolBtnsClick(int tool);
    void nextPageTap();
    void previousPageTap();
    void isallToolsVisible();

    // --- item choice, voices, finish (DressupItems.cpp) ---------------------
    void chechBondingBox(ThumbArray& thumbs);
    void randum_voice();
    void play_sound();
    void particle(engine::Vec2 point);
    void finish();
    void homeTap();

    // The thumbnail array and outfit picture of a category 1..6.
    ThumbArray& thumbsOf(int category);
    engine::Sprite* outfitSpriteOf(int category);

    // --- state, in the order the scene declares it --------------------------
    float heightFactor = 0;
    engine::Sprite* menuButton = nullptr;
    int currentCategory = 0;
    int thumbPage = 0;
    int arrowPage = 0;
    int currentTool = 0;
    CategoryArray appliedItem{};
    int thumbCount = 0;
    CategoryArray categoryUsed{};
    unsigned voiceSoundId = 0;
    engine::Layer* characterLayer = nullptr;
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kDressupCategoryCount + 1> toolIcon{};
    engine::Sprite* sidePanel = nullptr;
    engine::Sprite* sideNextArrow = nullptr;
    engine::Sprite* sidePreviousArrow = nullptr;
    ThumbArray hairThumb{};
    ThumbArray dressThumb{};
    ThumbArray bagThumb{};
    ThumbArray necklaceThumb{};
    ThumbArray shoesThumb{};
    ThumbArray earringsThumb{};
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    engine::Sprite* eyeBackSprite = nullptr;
    engine::Sprite* hairSprite = nullptr;
    engine::Sprite* dressSprite = nullptr;
    engine::Sprite* bagSprite = nullptr;
    engine::Sprite* necklaceSprite = nullptr;
    engine::Sprite* shoesSprite = nullptr;
    engine::Sprite* lipsSprite = nullptr;
    engine::Sprite* blushSprite = nullptr;
    engine::Sprite* earringsSprite = nullptr;
    engine::Sprite* eyeBallSprite = nullptr;
    engine::Sprite* eyeLashSprite = nullptr;
    engine::Sprite* eyeShadowSprite = nullptr;
    engine::Sprite* doneButton = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Vec2 eyeBallHome;
    engine::Vec2 touchPoint;

    // Keys of the scene's timers, by callback name.
    static constexpr const char* kEnabledKeyBackKey = "EnabledKeyBack";
    static constexpr const char* kStartVocalKey = "Start_Vocal";
    static constexpr const char* kTouchEnableKey = "Touch_Enable";
    static constexpr const char* kNavigateKey = "navigate";
    static constexpr const char* kPlaySoundKey = "play_sound";

private:
    // Scene build steps (DressupView.cpp, DressupCharacter.cpp).
    void buildButtonsToolsAndPanel();
    void buildThumbnails();
    void buildCharacter();
    void installTouchListener();

    // Touches (DressupTouch.cpp).
    void updateTouchPoint(engine::Touch* touch);
    void panelTap();
    void menuTap();

    // Item choice (DressupItems.cpp).
    void takeOff(int category, int item);
    void putOn(int category, int item);
    void playChoiceVoice(int category);
    void checkCompletion();
};

// The endless pulse of the done and home buttons: a pause of 1 s, then up to
// 1.1 times their scale and back, with the scene's extra vertical factor.
void runDressupButtonPulse(engine::Sprite* button, float heightFactor);
