// Mask washing: the shower fades a painted mask (and the overlay under it)
// frame by frame; then water drops cover the face and the towel wipes them.

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/random.h"
#include "engine/render/software/render_texture.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "spa/SpaToolSupport.h"
#include "spa/Spa_View.h"

namespace {

// Washes a painted mask off and dries the face. Shower moves only place the water and its
// collider; update does the fading frame by frame, so it goes on while the finger rests. When the
// mask has reached 0, update ends the shower and shows the water drops, which the towel then wipes
// until none is left. A drop's tag runs from dry to wet to wiped and back to dry, and the mask's
// tag and maskReadyToWash link the washing to the painting.
constexpr int kDropCount = kSpaWaterDropCount;
constexpr int kDropDryTag = 0;
constexpr int kDropWiped = 10;
constexpr int kDropWet = 20;
constexpr int kMaskPaintedTag = 10;
constexpr int kTextureStaleTag = 1;
constexpr uint8_t kWashStep = 3;
constexpr float kRubSoundGate = 1.0f;

// Entry 0 is a filler: the loops over the drops run from 1 to kDropCount.
constexpr std::array<engine::Vec2, kDropCount + 1> kDrops{{
    {0, 0},     {320, 724}, {362, 736}, {413, 743}, {455, 731}, {356, 700}, {399, 715}, {439, 705},
    {420, 671}, {379, 674}, {401, 632}, {392, 586}, {428, 563}, {286, 536}, {326, 547}, {363, 547},
    {307, 505}, {341, 516}, {397, 535}, {319, 483}, {457, 521}, {516, 535}, {477, 474}, {438, 451},
    {382, 440}, {373, 509}, {415, 517}, {343, 456}, {509, 500},
}};

// One washing row: the mask, its shower and towel, the brush whose finished
// painting lets the overlay fade, and the slot of overlayCleared (declared in
// the order mask 2, mask 1, mask 3).
struct WashRow {
    int mask;
    int shower;
    int towel;
    int brush;
    int clearedSlot;
    engine::Sprite* Spa_View::*overlay;
};

constexpr std::array<WashRow, 2> kWashRows{{
    {1, kYellowShower, kYellowTowel, kYellowBrush, 1, &Spa_View::dirtOverlay},
    {2, kRedShower, kRedTowel, kRedBrush, 0, &Spa_View::dotOverlay},
}};

const WashRow* towelRow(int towel) {
    for (const WashRow& row : kWashRows) {
        if (row.towel == towel) return &row;
    }
    return nullptr;
}

uint8_t lowered(uint8_t opacity) {
    // Stops at 0 instead of wrapping: 2 - 3 would become 255 in uint8_t. A mask at 255 needs 85
    // frames to reach 0.
    return opacity > kWashStep ? static_cast<uint8_t>(opacity - kWashStep) : 0;
}

}  // namespace

void Spa_View::buildWaterDrops() {
    for (int i = 1; i <= kDropCount; ++i) {
        const float x = kDrops[i].x * POSX();
        const float y = kDrops[i].y * POSY();
        engine::Sprite* drop = createSprite(this, "phase4_Water_Drop_animation.png", {1, 1}, 16);
        drop->setPosition(x, y);
        drop->setOpacity(0);
        drop->setTag(kDropDryTag);
        drop->setVisible(false);
        // Each drop slides 16 units down, jumps back and rests a while of its own.
        const float rest =
            0.5f + static_cast<float>(engine::randomSource().next32()) / 4294967295.0f;
        // The rest is drawn once per drop, between 0.5 and 1.5 s, so each keeps a steady cycle of
        // 2.5 to 3.5 s and the drops drift out of step. The loop runs on hidden drops too.
        drop->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(rest), engine::MoveTo::create(2.0f, {x, y - 8 * POSY()}),
            engine::Place::create({x, y + 8 * POSY()}))));
        waterDrop[i] = drop;
    }
}

void Spa_View::showerPickUp(int tool) {
    replaceLoopEffect(toolLoopSoundId, "HV_shower.mp3");
    toolBegan(tool, true);
    showerParticle->setLocalZOrder(29);
    showerParticle->resetSystem();
    // Placed at once, so that update doesn't go on testing a position left from the last use until
    // the first move.
    showerParticle->setPosition(touchPoint.x - 80, touchPoint.y + 290);
    showerCollider->setPosition(touchPoint.x - 70, touchPoint.y - 10);
    if (spaOneInNine()) playVoice("SHOWER AGAIN .mp3");
}

void Spa_View::showerMove(int /*tool*/) {
    EyeClose();
    showerParticle->setPosition(touchPoint.x - 80, touchPoint.y + 290);
    showerCollider->setPosition(touchPoint.x - 70, touchPoint.y - 10);
}

void Spa_View::update(float /*dt*/) {
    if (showerCollider == nullptr) return;
    const engine::Rect spray = showerCollider->getBoundingBox();
    const WashRow* row = nullptr;
    for (const WashRow& candidate : kWashRows) {
        // The cucumber shower moves the same collider but is in no row, so it fades no mask.
        if (currentTool == candidate.shower &&
            spray.intersectsRect(washZone[candidate.mask]->getBoundingBox())) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr) return;

    engine::Sprite* mask = maskSprite[row->mask];
    // Draw_Render sets this tag at the first checkpoint covered, so a half-painted mask can be
    // washed too. Once the tag is cleared below, later frames stop here.
    if (mask->getTag() != kMaskPaintedTag) return;
    engine::Sprite* overlay = this->*(row->overlay);
    // The overlay fades only after its brush has once painted the whole face, and only until it is
    // gone; from then on its slot in overlayCleared is 1.
    const bool overlayFades = toolDone[row->brush] == 1 && overlayCleared[row->clearedSlot] == 0;

    if (mask->getOpacity() > 0) {
        mask->setOpacity(lowered(mask->getOpacity()));
        // reset() takes a new snapshot only from a stale texture, so this lets the next brush
        // pick-up start a fresh painting.
        paintTexture->setTag(kTextureStaleTag);
        if (overlayFades) {
            overlay->setOpacity(lowered(overlay->getOpacity()));
            // A snapshot taken for a repaint still covers the face.
            refreshSnapshot();
        }
        return;
    }

    // The mask is gone: the face is wet and the towel can dry it.
    if (maskReadyToWash == 1) {
        maskReadyToWash = 0;
        if (toolDone[row->shower] == 0) {
            toolDone[row->shower] = 1;
            particleSetup->ResetParticle(false, mask->getPosition(), 0.1f);
            EyeOpen();
            playVoice("AHA I AM FEELING SO GOOD .mp3");
        }
    }
    mask->setTag(0);
    mask->setVisible(false);
    mask->setOpacity(0);
    if (overlayFades) {
        overlay->setOpacity(0);
        overlayCleared[row->clearedSlot] = 1;
        refreshSnapshot();
    }
    EyeClose();
    Show_Water_Drops();
    // Undoes the 150 set by brushPickUp; towelMove dims the icon again when the face is dry.
    toolIcon[row->towel]->setOpacity(255);
    toolEnd(row->shower, true);
}

void Spa_View::towelPickUp(int tool) {
    toolBegan(tool, true);
    if (spaOneInNine()) playVoice("USE TOWEL .mp3");
}

void Spa_View::towelMove(int tool) {
    EyeClose();
    Towel_Tool();
    for (int i = 1; i <= kDropCount; ++i) {
        if (waterDrop[i]->getTag() != kDropWiped) return;
    }

    const WashRow* row = towelRow(tool);
    if (row == nullptr) return;
    // Show_Water_Drops skips drops that aren't dry, so wiped ones must go back to 0 to appear
    // after the next wash.
    for (int i = 1; i <= kDropCount; ++i) waterDrop[i]->setTag(kDropDryTag);
    toolDone[tool] = 1;
    particleSetup->ResetParticle(false, maskSprite[row->mask]->getPosition(), 0.1f);
    EyeOpen();
    if (tool == kRedTowel) RandomVocal();
    toolEnd(tool, true);
    toolIcon[tool]->setOpacity(150);
}

void Spa_View::Show_Water_Drops() {
    for (int i = 1; i <= kDropCount; ++i) {
        engine::Sprite* drop = waterDrop[i];
        if (drop->getTag() != kDropDryTag) continue;
        drop->setVisible(true);
        drop->setOpacity(0);
        // Runs beside the endless slide started in buildWaterDrops; stopping the drop's actions
        // here would freeze it.
        drop->runAction(engine::FadeIn::create(1.0f));
        drop->setTag(kDropWet);
    }
}

void Spa_View::Hide_Water_Drops() {
    for (int i = 1; i <= kDropCount; ++i) {
        engine::Sprite* drop = waterDrop[i];
        drop->setTag(kDropDryTag);
        drop->setOpacity(0);
        drop->setVisible(false);
    }
}

void Spa_View::Towel_Tool() {
    const engine::Vec2 t = touchPoint;
    const engine::Rect rubSquare(t.x, t.y + 50 * POSY(), 35 * POSX(), 35 * POSY());
    if (maskSprite[1]->getBoundingBox().intersectsRect(rubSquare) &&
        spaTakeSoundGate(background, kRubSoundGate)) {
        toolLoopSoundId = playEffectOnce("towel RUB.mp3");
    }

    // Lies 100 design units higher than the sound's square. At scale 1 a finger at (370, 520)
    // wipes from (370, 670) to (405, 705), which holds the drop point (379, 674). One move can
    // wipe several drops.
    const engine::Rect wipeSquare(t.x, t.y + 150 * POSY(), 35 * POSX(), 35 * POSY());
    for (int i = 1; i <= kDropCount; ++i) {
        engine::Sprite* drop = waterDrop[i];
        if (drop->getTag() != kDropWet) continue;
        if (!drop->getBoundingBox().intersectsRect(wipeSquare)) continue;
        drop->setTag(kDropWiped);
        drop->setOpacity(0);
        drop->setVisible(false);
    }
}
