#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "styling/MakeupCategory.h"

namespace engine {
struct Event;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class ParticleSetup;

// The makeup scene's celebration layer, replaced at every build of the scene.
extern ParticleSetup* Particlemakeup;

// The makeup scene: a girl in the middle, eight category tools on a bar along
// the bottom (two a page) and the ten items of the current category as
// thumbnails on a side panel at the right (four or five a page). A thumbnail
// tap puts the item on the girl, or takes it off when it is already on, and
// records it in the chosen look that the dress-up scene shows later.
//
// Members hold non-owning pointers to nodes owned by the scene graph. Arrays
// indexed by category or item number count from 1; slot 0 is never used.
class MakeupView : public engine::Layer {
public:
    using ThumbArray = std::array<engine::Sprite*, 20>;

    static engine::Scene* createScene();
    static MakeupView* create();
    ~MakeupView() override;
    bool init();

    // --- scene (MakeupView.cpp) ---------------------------------------------
    void CreatePlayArea();
    void CreateThumb();
    void Start_Vocal();
    void navigate();
    void Touch_Enable();
    void Tap_Sound();
    void OtherBtn_Sound();

    // --- tool bar and side panels (MakeupToolBar.cpp) ------------------------
    void BottemNextPrevAction();
    void SideNextPrevAction();
    void PanelCommonAction();
    void PanelTapEffect();

    // --- item choice, voices, completion (MakeupItems.cpp) -------------------
    void HairAction();
    void EyeBallAction();
    void BlushAction();
    void EyeLashAction();
    void EyeShadowAction();
    void LipsAction();
    void EyeringAction();
    void NeclessAction();
    void ChangeAllObject();
    void RandomApprecition();
    void RandomEnable();
    void thumbTapEnable();
    void LevelDone();
    void MaintainItem();
    // The action of category c (HairAction for 1 ... NeclessAction for 8).
    void runCategoryAction(int category);

    // --- touches, keys and eyes (MakeupTouch.cpp) ----------------------------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);
    void EnabledKeyBack();
    void doEyeRotationMove();
    void doEyeRotationEnd();

    // The character picture and the thumbnails of category c (1..8).
    engine::Sprite* categorySprite(int category) const;
    engine::Sprite* thumbnail(int category, int item) const;

    // Timer keys, for tests and for the back key's clean-up.
    static constexpr const char* kNavigateKey = "navigate";
    static constexpr const char* kRandomEnableKey = "RandomEnable";
    static constexpr const char* kThumbTapEnableKey = "thumbTapEnable";
    static constexpr const char* kTouchEnableKey = "Touch_Enable";
    static constexpr const char* kLevelDoneKey = "LevelDone";
    static constexpr const char* kChangeAllObjectKey = "ChangeAllObject";

    // --- state --------------------------------------------------------------
    engine::Sprite* background = nullptr;
    engine::Vec2 touchPoint;
    engine::Layer* characterLayer = nullptr;
    std::array<engine::Vec2, 10> panelTouchPoint{};
    std::array<engine::Vec2, 50> toolPosition{};
    engine::Vec2 panelHome;
    engine::Vec2 eyeBallHome;
    int toolPage = 0;
    int sidePage = 0;
    int currentCategory = 0;
    bool barNextTapped = false;
    bool barPreviousTapped = false;
    bool sideNextTapped = false;
    std::array<bool, 10> categoryDone{};
    bool isVoiceBusy = false;
    bool isSidePagingLocked = false;
    std::array<bool, 6> voicePlayed{};  // 1..5: hair, blush, eye shadow, lips, earrings
    std::array<int, 10> previousItem{};
    std::array<int, 10> itemToggle{};
    int doneCount = 0;
    int firstVisibleThumb = 0;
    int lastVisibleThumb = 0;
    // Indexed by LookSlot 0..7: hair, eyeball, lips, eyelash, eye shadow,
    // blush, earrings, necklace.
    std::array<int, 8> selectedItem{};
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* eyeBackSprite = nullptr;
    engine::Sprite* lipsSprite = nullptr;
    engine::Sprite* eyeBallSprite = nullptr;
    engine::Sprite* eyeLashSprite = nullptr;
    engine::Sprite* hairSprite = nullptr;
    engine::Sprite* eyeShadowSprite = nullptr;
    engine::Sprite* blushSprite = nullptr;
    engine::Sprite* earringsSprite = nullptr;
    engine::Sprite* necklaceSprite = nullptr;
    engine::Sprite* toolBar = nullptr;
    engine::Sprite* toolNextArrow = nullptr;
    engine::Sprite* toolPreviousArrow = nullptr;
    std::array<engine::Sprite*, 50> toolIcon{};
    // The scale of a tool at rest on its bar page, from which its pulse grows:
    // as built, then full height once the bar has changed page.
    engine::Vec2 toolRestScale;
    std::array<engine::Sprite*, 50> sidePanel{};
    engine::Sprite* sidePreviousArrow = nullptr;
    engine::Sprite* sideNextArrow = nullptr;
    ThumbArray hairThumb{};
    ThumbArray eyeBallThumb{};
    ThumbArray lipsThumb{};
    ThumbArray eyeLashThumb{};
    ThumbArray blushThumb{};
    ThumbArray earringsThumb{};
    ThumbArray eyeShadowThumb{};
    ThumbArray necklaceThumb{};
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* menuButton = nullptr;
    int navigateTarget = 0;

private:
    void categoryAction(int category);
    void pulseForever(engine::Node* node, float duration, engine::Vec2 growth);
    void installTouchListener();
    int& selectedItemOf(int category);
    ThumbArray& thumbsOf(int category);

    // The hit tests of a touch's start, in the order it runs them
    // (MakeupTouch.cpp); each acts when the touch point hits its controls.
    void takeTouchPoint(engine::Touch* touch);
    void tryPagingArrowTap();
    void tryLeavingButtonTap();
    void tryCategoryIconTap();
    void tryThumbnailTap();
};
