#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "salon/HairStrand.h"
#include "salon/HairTool.h"

namespace engine {
struct Event;
class ParticleSystem;
class Scene;
class Sprite;
class SpriteBatchNode;
class Touch;
}  // namespace engine

// The hair salon: a girl whose front and back hair strands the player washes,
// dries, combs, cuts, regrows, straightens, curls and colours with the twelve
// tools and twelve dye bottles of a six-page panel.
//
// Members hold non-owning pointers to nodes owned by the scene graph. Arrays
// indexed by tool or bottle number count from 1.
class HairSalon : public engine::Layer {
public:
    static engine::Scene* createScene();
    static HairSalon* create();
    ~HairSalon() override;
    bool init();

    // --- scene (HairSalon.cpp) ---------------------------------------------
    void onKeyReleased(int keyCode, engine::Event* event);
    void Start_Vocal();
    void funsoundOn();
    void EnabledKeyBack();
    void replaceScene();

    // --- panel and touches (HairSalonPanel.cpp, HairSalonTouch.cpp) --------
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // The platform took the touch away (the app left the foreground), or the
    // finger lifted while input was off: ended like a touch end so no work
    // sound plays on and the eyes open again.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void Check_Shadow();
    void ResetAllFlag();
    float changingAngleAccordingToCoordinateSystem(engine::Vec2 from, engine::Vec2 to, float angle);

    // --- washing, combing, drying (HairSalonWashTools.cpp) ------------------
    void Shampoo_Method(engine::Vec2 p);
    void Towel_Method(engine::Vec2 p);
    void CombMethod(engine::Vec2 p);
    void Shower_Method(engine::Vec2 p);
    void BlowerMethod(engine::Vec2 p);
    void RemoveChildBubble(engine::Node* node);
    void RemoveChildDrop(engine::Node* node);
    void RemoveChildSeq(engine::Node* node);

    // --- cutting, growing, styling, colouring (HairSalonStyleTools.cpp) -----
    void HairOilMethod(engine::Vec2 p);
    void SccisorMethod(engine::Vec2 p);
    void TrimmerMethod(engine::Vec2 p);
    void RazorMethod(engine::Vec2 p);
    void StraightMethod(engine::Vec2 p);
    void CurlMethod(engine::Vec2 p);
    void SoftCurlMethod(engine::Vec2 p);
    void ColorMethod(engine::Vec2 p);
    void ParticleGenerator(engine::Sprite* strand, engine::Vec2 pos, float r);

    // --- strands and default hairstyle (HairSalonStrands.cpp,
    //     HairSalonDefaultStyle.cpp) ------------------------------------------
    void SetPreviousRotation();
    void SetDefaultHait();

    // --- face and hint (HairSalonFace.cpp) ----------------------------------
    void EyeAnimation();
    void closeEyes();
    void openEyes();
    void Random_Animation();
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();
    void Normal_Animation();
    void funhappySoundON();
    void ShowHint();
    void ParticleOnHint();

    // --- state --------------------------------------------------------------
    engine::Vec2 touchPoint;
    engine::Layer* characterLayer = nullptr;
    engine::Sprite* menuButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    bool voicesOn = false;
    bool giggleLock = false;
    engine::Vec2 touchBeganPoint;
    engine::Vec2 lastAppliedPoint;
    int frontCount = 0;
    int backCount = 0;
    engine::SpriteBatchNode* bubbleBatch = nullptr;
    engine::SpriteBatchNode* dropBatch = nullptr;
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* eyeWhiteSprite = nullptr;
    engine::Sprite* eyebrowSprite = nullptr;
    engine::Sprite* eyelashSprite = nullptr;
    engine::Sprite* eyelidSprite = nullptr;
    engine::Sprite* leftLensSprite = nullptr;
    engine::Sprite* rightLensSprite = nullptr;
    engine::Sprite* lipsSprite = nullptr;
    engine::Sprite* shampooHand = nullptr;
    engine::Sprite* towelSprite = nullptr;
    engine::Sprite* showerHead = nullptr;
    engine::ParticleSystem* showerParticle = nullptr;
    engine::ParticleSystem* dryerParticle = nullptr;
    engine::ParticleSystem* magicParticle = nullptr;
    std::array<engine::Sprite*, kStrandSlots> FrontHair{};
    std::array<engine::Sprite*, kStrandSlots> BackHair{};
    engine::Sprite* toolPanel = nullptr;
    std::array<engine::Sprite*, 25> toolIcon{};
    std::array<engine::Sprite*, 25> toolShadow{};
    std::array<engine::Sprite*, 25> bottleShadow{};
    std::array<int, 3> selectedColor{};  // red, green, blue
    bool toolInUse = false;
    // The touch that began last drives the stroke; other fingers down at the
    // same time stroke and end nothing. None once it has ended.
    std::optional<int> strokeTouch;
    std::array<engine::Sprite*, 25> bottlePart2{};  // tinted part: its colour is the dye
    std::array<engine::Sprite*, 25> bottlePart1{};
    std::array<int, kStrandSlots> isFrontHairStraight{};  // HairStyle per front strand
    std::array<int, kStrandSlots> isBackHairStraight{};   // HairStyle per back strand
    int nextBubbleTag = 0;
    int nextDropTag = 0;
    // Indexed by HairTool (1..12), kColourTool for the bottles.
    std::array<bool, kColourTool + 1> toolSelected{};
    bool loopSoundArmed = false;
    engine::Sprite* toolCollider = nullptr;
    std::array<float, kMaxStrandsPerGroup> previousFrontRotation{};
    std::array<float, kMaxStrandsPerGroup> frontDragAngle{};
    std::array<float, kMaxStrandsPerGroup> previousBackRotation{};
    std::array<float, kMaxStrandsPerGroup> backDragAngle{};
    bool hintAllowed = false;
    engine::Sprite* hintHand = nullptr;
    unsigned toolLoopSoundId = 0;
    std::array<bool, kVoiceSlots> voicePlayed{};
    int panelPage = 0;
    engine::Sprite* nextPageArrow = nullptr;
    engine::Sprite* previousPageArrow = nullptr;
    engine::ParticleSystem* hintParticle = nullptr;

    // One group of strands with its records, so the strokes walk front and
    // back alike.
    struct StrandSide {
        engine::Sprite** strands;
        int count;
        int* styles;
        float* previousRotation;
        float* dragAngle;
        bool front;
    };
    StrandSide frontSide();
    StrandSide backSide();

    // Key of the scheduler entries, by callback name.
    static constexpr const char* kEyeAnimationKey = "EyeAnimation";
    static constexpr const char* kCloseEyesKey = "closeEyes";
    static constexpr const char* kRandomAnimationKey = "Random_Animation";
    static constexpr const char* kShowHintKey = "ShowHint";
    static constexpr const char* kReplaceSceneKey = "replaceScene";
    static constexpr const char* kFunhappySoundKey = "funhappySoundON";

private:
    // Scene build steps (HairSalon.cpp).
    void buildFace();
    void buildPanel();
    void buildOverlays();
    void buildStrands();
    void buildButtons();
    void installTouchListener();

    // Panel (HairSalonPanel.cpp).
    void runSelectAnimation(engine::Node* node);
    void selectTool(int tool);
    void selectBottle(int bottle);
    void showPage(int page, bool visible);
    void turnPage(int delta);
    void removeBubblesAndDrops();
    void parkToolOverlays();
    void parkToolCollider();
    void parkHintHand(uint8_t opacity);
    void tapTool(int tool);
    void tapBottle(int bottle);

    // Touches (HairSalonTouch.cpp).
    void updateTouchPoint(engine::Touch* touch);
    bool isStrokeTouch(const engine::Touch* touch) const;
    void startBlow();
    // Plays a tool's looping work sound in place of the one playing, if any.
    void startWorkSound(const char* file);
    void endBlow();
    void applySelectedTool();
    bool tryPanelTap();
    // How a stroke's touch ends: the finger lifted, the touch was cancelled,
    // or the salon leaves while the finger is still down.
    enum class TouchEnd { lifted, cancelled, leaving };
    void finishTouch(TouchEnd end);
    void finishHeldStroke();
    int selectedTool() const;
};
