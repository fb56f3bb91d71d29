#include <optional>

#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "styling/ChosenLook.h"
#include "styling/DressupView.h"

namespace {

constexpr int kCharacterZ = 3;
// The layer sits lower by this many design units, under its squeeze.
constexpr float kCharacterDrop = 44;

// One picture of the character. When its look slot names an item the
// picture shows that item; the slot's dress-up category (0 for makeup this
// scene only shows) then wears it.
struct CharacterPart {
    engine::Sprite* DressupView::*member;
    const char* defaultPicture;
    engine::Vec2 position;
    bool shownAtStart;
    std::optional<LookSlot> look;  // none: the picture never changes
};

// In drawing order: each part is drawn over the ones before it.
const CharacterPart kCharacterParts[] = {
    {&DressupView::shadowSprite, "dressup_Shadow.png", {398, 172}, true, std::nullopt},
    {&DressupView::eyeBackSprite, "dressup_Eye-back.png", {395, 875}, true, std::nullopt},
    {&DressupView::eyeBallSprite, "dressup_eyecolordefult.png", {395, 874}, true, kLookEyeBall},
    {&DressupView::bodySprite, "dressup_Body.png", {346, 547}, true, std::nullopt},
    {&DressupView::blushSprite, "dressup_blush1.png", {395, 857}, false, kLookBlush},
    {&DressupView::shoesSprite, "dressup_useShoes1.png", {390, 190}, false, kLookShoes},
    {&DressupView::dressSprite, "dressup_useDress1.png", {397, 487}, false, kLookDress},
    {&DressupView::necklaceSprite, "dressup_useNeckless1.png", {399, 781}, false, kLookNecless},
    {&DressupView::eyeShadowSprite, "dressup_eyeshadow1.png", {394, 880}, false, kLookEyeShadow},
    {&DressupView::eyeLashSprite, "dressup_eyelashdefualt.png", {395, 877}, true, kLookEyeLash},
    {&DressupView::lipsSprite, "dressup_lipsdefualt.png", {394, 842}, true, kLookLips},
    {&DressupView::hairSprite, "dressup_defaultHair.png", {369, 825}, true, kLookHair},
    {&DressupView::bagSprite, "dressup_useBag1.png", {223, 603}, false, kLookPurse},
    {&DressupView::earringsSprite, "dressup_earings1.png", {395, 843}, false, kLookEyering},
};

}  // namespace

void DressupView::buildCharacter() {
    characterLayer = engine::Layer::create();
    addChild(characterLayer, kCharacterZ);
    characterLayer->setScaleY(POSY() * heightFactor);
    characterLayer->setPositionY(characterLayer->getPositionY() - kCharacterDrop * POSY());

    for (const CharacterPart& part : kCharacterParts) {
        engine::Sprite* sprite = engine::Sprite::create(part.defaultPicture);
        this->*part.member = sprite;
        sprite->setPosition(designPoint(part.position.x, part.position.y));
        sprite->setScale(POSX(), POSY());
        sprite->setVisible(part.shownAtStart);
        characterLayer->addChild(sprite, 0);
        if (part.member == &DressupView::eyeBallSprite) eyeBallHome = sprite->getPosition();

        if (!part.look) continue;
        // Out-of-range values are logged there and read as nothing chosen.
        const int item = chosenItem(*part.look);
        if (item == 0) continue;
        const LookSlotInfo& slot = lookSlotInfo(*part.look);
        if (slot.dressupCategory != 0) appliedItem[slot.dressupCategory] = item;
        sprite->setVisible(true);
        sprite->setTexture(lookPicture(slot.dressupPicture, item));
    }
}
