#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
struct Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class RenderTexture;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class HintAnimation;
class ParticleSetup;

// The spa's tool numbers, 1 to 29 (0 = no tool). Every per-tool array of
// Spa_View is indexed by them.
enum SpaTool : int {
    kNoSpaTool = 0,
    kYellowCream = 1,
    kYellowBrush = 2,
    kYellowShower = 3,
    kYellowTowel = 4,
    kRedCream = 5,
    kRedBrush = 6,
    kRedShower = 7,
    kRedTowel = 8,
    kThirdCream = 9,
    kThirdBrush = 10,
    kThirdShower = 11,
    kThirdTowel = 12,
    kCucumberPlate = 13,
    kCucumber1 = 14,
    kCucumber2 = 15,
    kCucumberShower = 16,
    kPimplePin = 17,
    kDotRemover = 18,
    kTweezers = 19,
    kEyeCreamPlate = 20,
    kLeftEyePatch = 21,
    kRightEyePatch = 22,
    kNoseStrip = 23,
    kSpray = 24,
    kSteamer = 25,
    kGlowBottle = 26,
    kGlowSponge = 27,
    kShinerBottle = 28,
    kShinerSponge = 29,
};
inline constexpr int kSpaToolCount = 29;
inline constexpr int kSpaPageCount = 8;
inline constexpr int kSpaWaterDropCount = 28;
inline constexpr int kSpaCheckpointCount = 44;
// Pimples, their marks and pick targets, stray eyebrow hairs and ring hints.
inline constexpr int kSpaPimpleCount = 8;

// One row of the tool table: the icon on its panel page (design point, z and
// opacity when built) and the sprite that follows the finger while the tool
// is used (null picture: the tool is never picked up).
struct SpaToolInfo {
    int page;
    const char* icon;
    engine::Vec2 iconAt;
    int iconZ;
    int iconOpacity;
    const char* inHand;
    int inHandZ;
    engine::Vec2 inHandAnchor;
};
// The row of tool 1..29; any other number gives a row on no page, without pictures.
const SpaToolInfo& spaToolInfo(int tool);

// Where the spa keeps sprites, colliders and particle systems that are not in
// use, instead of hiding or removing them (design point, scaled).
engine::Vec2 parkedPoint();

// The spa: a face cared for with 29 numbered tools from an eight-page panel
// (masks painted and washed off, drops dried, cucumber slices, pimples, marks,
// eyebrow hairs, eye patches, nose strip, spray, steam, glow and shine) until
// the sixteen required steps are done.
//
// Members hold non-owning pointers to nodes owned by the scene graph. Arrays
// are indexed from 1; slot 0 is never used.
class Spa_View : public engine::Layer {
public:
    static engine::Scene* createScene();
    static Spa_View* create();
    // The per-frame wash of a painted mask under the shower; defined with the
    // washing tools. Every touch began schedules it anew, clear() stops it.
    void update(float dt) override;
    // Builds the whole scene; false only when the layer itself cannot be set up.
    bool init();
    // The back key (code 6) returns to the level screen.
    void onKeyReleased(int keyCode, engine::Event* event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // --- scene, buttons and navigation (Spa_View.cpp) -----------------------
    void Touch_Enable();
    void Touch_Disable();
    void ShowOnShare();
    void HideOnShare();
    void Tap_Sound();
    void Start_Vocal();
    void EnabledKeyBack();
    void navigate();
    void menuTap();
    void nextTap();

    // --- tool panel (SpaToolPanel.cpp) ---------------------------------------
    void buildToolPanel();
    void nextArrowTap();
    void previousArrowTap();
    void Next_Previous_Touch();
    void resetAllInNextPrev();

    // --- face (SpaFaceLayer.cpp) ---------------------------------------------
    void Create_character();
    void EyeClose();
    void EyeOpen();
    void eyeBlink();

    // --- touches, pick-up and put-down (SpaTouch.cpp) ------------------------
    void toolBegan(int tool, bool flag);
    void toolEnd(int tool, bool full);
    // Pick-up with nothing but the shared steps (the eye patches).
    void plainPickUp(int tool);

    // --- completion and voices (SpaCompletion.cpp) ---------------------------
    void viewDone();
    void RandomVocal();
    // Stops the last voice clip, plays this one and keeps its id.
    void playVoice(const char* clip);

    // The tools' own work below is defined in the tools' sources; the touch
    // dispatch calls the pick-up of tool k when its icon is hit at opacity 255
    // (each pick-up calls toolBegan itself) and the move while k is in hand.

    // --- mask painting and coverage (tools 2, 6) ------------------------------
    void buildCoverageCheckpoints();
    void brushPickUp(int tool);
    void brushStroke(int tool);
    void Draw_Render();
    void reset();
    void clear();
    // Redraws the snapshot under what the brush has left of it, so a face
    // that changes beneath it (an overlay washed off) shows as it is now.
    void refreshSnapshot();

    // --- mask washing, drops and towels (tools 3, 4, 7, 8) --------------------
    void buildWaterDrops();
    void showerPickUp(int tool);
    void showerMove(int tool);
    void towelPickUp(int tool);
    void towelMove(int tool);
    void Show_Water_Drops();
    void Hide_Water_Drops();
    void Towel_Tool();

    // --- cucumbers, eye patches, nose strip (tools 14-16, 21-23) -------------
    void cucumberPickUp(int tool);
    void cucumberMove(int tool);
    void cucumberShowerPickUp(int tool);
    void cucumberShowerMove(int tool);
    void Remove_Cucumber();
    void eyePatchMove(int tool);
    void tool22_complete();
    void tool21_complete();
    void noseStripPickUp(int tool);
    void noseStripMove(int tool);
    // The laid strip tapped: peels it off (the dispatch has tested the tap).
    void noseStripPeel();
    // Gives the icons of finished pieces their dimmed opacity; a page change
    // calls it, as it stops the delayed dimming of a step just done.
    void dimFinishedPieceIcons();

    // --- pimples, marks, eyebrow hairs (tools 17-19) -------------------------
    void pimplePinPickUp(int tool);
    void pimplePinMove(int tool);
    void dotRemoverPickUp(int tool);
    void dotRemoverMove(int tool);
    void tweezersPickUp(int tool);
    void tweezersMove(int tool);

    // --- spray, steamer, glow, shine (tools 24, 25, 27, 29) ------------------
    void sprayPickUp(int tool);
    void sprayMove(int tool);
    void steamerPickUp(int tool);
    void steamerMove(int tool);
    void steamComplition();
    void glowSpongePickUp(int tool);
    void glowSpongeMove(int tool);
    void shinerSpongePickUp(int tool);
    void shinerSpongeMove(int tool);

    // Scheduler keys of the one-shot and per-frame callbacks, by their names.
    static constexpr const char* kEnabledKeyBackKey = "EnabledKeyBack";
    static constexpr const char* kStartVocalKey = "Start_Vocal";
    static constexpr const char* kTouchEnableKey = "Touch_Enable";
    static constexpr const char* kNavigateKey = "navigate";
    static constexpr const char* kViewDoneKey = "viewDone";
    static constexpr const char* kSteamComplitionKey = "steamComplition";
    static constexpr const char* kTool22CompleteKey = "tool22_complete";

    // --- state, in declaration order -----------------------------------------
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* menuButton = nullptr;
    int navigateTarget = 0;  // 1 menu, 2 next
    engine::Sprite* background = nullptr;
    engine::Vec2 touchPoint;
    std::array<engine::Vec2, 20> pickSpot{};
    engine::Layer* characterLayer = nullptr;
    engine::Sprite* faceSprite = nullptr;
    engine::Sprite* eyeBackSprite = nullptr;
    engine::Sprite* eyeBallSprite = nullptr;
    engine::Sprite* openEyes = nullptr;
    engine::Sprite* eyebrowSprite = nullptr;
    engine::Sprite* closedEyes = nullptr;
    engine::Sprite* hairTowel = nullptr;
    engine::Sprite* dotOverlay = nullptr;
    engine::Sprite* dirtOverlay = nullptr;
    std::array<engine::Sprite*, 20> pimpleSprite{};
    std::array<engine::Sprite*, 20> pimpleDot{};
    std::array<engine::Sprite*, 2> darkCircle{};  // left, right
    engine::Sprite* blackheadOverlay = nullptr;
    std::array<engine::Sprite*, 10> eyebrowHair{};
    std::array<engine::Vec2, 10> hairSpot{};
    std::array<engine::Vec2, 20> pimpleSpot{};
    std::array<engine::Sprite*, 50> waterDrop{};
    std::array<engine::Sprite*, 50> coverageCheckpoint{};
    std::array<engine::Vec2, 50> checkpointPos{};
    std::array<engine::Sprite*, 5> maskSprite{};
    std::array<engine::Sprite*, 5> washZone{};
    std::array<engine::Sprite*, 50> pickTarget{};
    engine::Sprite* brushSprite = nullptr;
    engine::RenderTexture* paintTexture = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* nextPageArrow = nullptr;
    engine::Sprite* previousPageArrow = nullptr;
    std::array<engine::Layer*, 50> pageLayer{};
    std::array<engine::Sprite*, 100> toolIcon{};
    std::array<engine::Sprite*, 100> toolInHand{};  // null for tools never picked up
    engine::Sprite* brushCollider = nullptr;
    engine::Sprite* pickCollider = nullptr;
    engine::Sprite* showerCollider = nullptr;
    engine::Sprite* sprayOverlay = nullptr;
    int panelPage = 0;
    int coveredCount = 0;
    int maskReadyToWash = 0;
    std::array<int, 50> toolDone{};  // by SpaTool
    int currentTool = 0;
    // The touch that began last: the tool in hand and its work are its own.
    // Other fingers down at the same time work, put down and show nothing;
    // none once it has ended.
    std::optional<int> workingTouch;
    int leftEyeCucumber = 0;  // 2 while a slice lies on the eye
    int rightEyeCucumber = 0;
    engine::Vec2 brushPrevPoint;
    engine::Vec2 brushPoint;
    engine::ParticleSystem* showerParticle = nullptr;
    engine::ParticleSystem* steamParticle = nullptr;
    engine::ParticleSystem* glowParticle = nullptr;
    engine::ParticleSystem* shineParticle = nullptr;
    engine::ParticleSystem* sprayParticle = nullptr;
    int glowRubCount = 0;
    int shineRubCount = 0;
    unsigned toolLoopSoundId = 0;
    unsigned voiceSoundId = 0;
    std::array<int, 3> overlayCleared{};  // masks 2, 1, 3 in this order
    ParticleSetup* particleSetup = nullptr;
    std::array<HintAnimation*, 50> roundHint{};
    HintAnimation* handHint = nullptr;

private:
    // Creation steps (Spa_View.cpp).
    void buildButtons();
    void buildToolEffects();
    void installTouchListener();
    // Leaving through the round fade to `next`: the tool in hand is put down,
    // then every pending timer of the scene and of its celebration layer goes.
    void leaveTo(engine::Scene* next);
    void dropPendingWork();
    // Steps of Create_character, in its order (SpaFaceLayer.cpp).
    void buildCharacterLayer();
    void buildFacePictures();
    void buildPimples();
    void buildDarkCirclesAndBlackheads();
    void buildEyebrowHairs();
    void buildMasks();
    void buildPaintTools();
    // The touch in this layer's space (SpaTouch.cpp).
    engine::Vec2 layerPoint(engine::Touch* touch) const;
    bool isWorkingTouch(const engine::Touch* touch) const;
    // The hit tests of a touch began, each true (or the tool) on a hit.
    bool tryPageArrows();
    int tryToolPickUp(engine::Vec2 pagePoint);
    // What the end of a touch does after logging its point: hints hidden,
    // buttons shown, rub counts and the pending steam cleared, and the tool
    // in hand (if any) put down with its loop sound stopped.
    void putDownHeldTool();
    bool tryNoseStripPeel();
    void tryButtons();
};
