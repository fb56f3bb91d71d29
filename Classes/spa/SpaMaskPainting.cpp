// Mask painting: a brush uncovers its mask by erasing a snapshot of the bare
// face along the finger's path, and 44 hidden checkpoints count how much of
// the face it has passed over.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/software/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "spa/SpaToolSupport.h"
#include "spa/Spa_View.h"

namespace {

constexpr int kCheckpointCount = kSpaCheckpointCount;
constexpr int kUncoveredTag = 10;
constexpr int kCoveredTag = 20;
constexpr int kMaskUnpaintedTag = 0;
constexpr int kMaskPaintedTag = 10;
constexpr int kTextureStaleTag = 1;
constexpr int kTextureSnapshotTag = 2;
constexpr float kPaintSoundGate = 1.1f;

// One brush: the mask it uncovers, the towel it locks, and where its collider
// and stamp path ride relative to the finger (design offsets, scaled).
struct BrushRow {
    int tool;
    int mask;
    int towel;
    engine::Vec2 colliderOffset;
    engine::Vec2 stampOffset;
    const char* voice;
};

constexpr std::array<BrushRow, 2> kBrushes{{
    {kYellowBrush, 1, kYellowTowel, {-50, 100}, {-80, 65}, "APPLY SOME MASK .mp3"},
    {kRedBrush, 2, kRedTowel, {-35, 95}, {-75, 95}, "APPLY SNOTHER MASK1 .mp3"},
}};

const BrushRow* brushRow(int tool) {
    for (const BrushRow& row : kBrushes) {
        if (row.tool == tool) return &row;
    }
    return nullptr;
}

engine::Vec2 offsetFrom(engine::Vec2 p, engine::Vec2 offset) {
    return spaScaledOffset(p, offset.x, offset.y);
}

constexpr std::array<engine::Vec2, kCheckpointCount + 1> kCheckpoints{{
    {0, 0},     {297, 698}, {319, 723}, {347, 737}, {377, 741}, {407, 739}, {441, 733}, {466, 724},
    {495, 711}, {333, 695}, {372, 706}, {405, 705}, {436, 702}, {464, 691}, {370, 676}, {414, 671},
    {398, 648}, {399, 619}, {398, 592}, {399, 564}, {395, 538}, {277, 544}, {334, 546}, {297, 501},
    {330, 515}, {314, 468}, {335, 455}, {360, 439}, {385, 432}, {421, 426}, {458, 465}, {447, 515},
    {447, 550}, {478, 544}, {484, 498}, {493, 532}, {519, 551}, {518, 512}, {489, 472}, {460, 437},
    {396, 401}, {339, 490}, {356, 526}, {306, 535}, {541, 572},
}};

// Runs `draw` with the layer's scene at full height: a snapshot must hold the
// face as it stands unsquashed, even while the banner layout squashes the scene.
template <class Draw>
void atFullHeight(engine::Node* layer, Draw draw) {
    engine::Scene* scene = layer->getScene();
    const float squash = scene != nullptr ? scene->getScaleY() : 1.0f;
    if (scene != nullptr) scene->setScaleY(1);
    draw();
    if (scene != nullptr) scene->setScaleY(squash);
}

}  // namespace

void Spa_View::buildCoverageCheckpoints() {
    for (int i = 1; i <= kCheckpointCount; ++i) {
        checkpointPos[i] = {kCheckpoints[i].x * POSX(), kCheckpoints[i].y * POSY()};
    }
    for (int i = 1; i <= kCheckpointCount; ++i) {
        engine::Sprite* checkpoint = createSprite(this, "pimplyeDumy.png", checkpointPos[i], 100);
        checkpoint->setVisible(false);
        checkpoint->setTag(kUncoveredTag);
        checkpoint->setScale(0.5f * averageDesignFactor());
        coverageCheckpoint[i] = checkpoint;
    }
}

void Spa_View::brushPickUp(int tool) {
    const BrushRow* row = brushRow(tool);
    if (row == nullptr) return;
    Hide_Water_Drops();
    if (toolIcon[row->towel] != nullptr) toolIcon[row->towel]->setOpacity(150);
    toolBegan(tool, true);
    brushPrevPoint = offsetFrom(touchPoint, row->stampOffset);
    if (maskSprite[row->mask] != nullptr) maskSprite[row->mask]->setVisible(true);
    reset();
    if (spaOneInNine()) playVoice(row->voice);
}

void Spa_View::brushStroke(int tool) {
    const BrushRow* row = brushRow(tool);
    if (row == nullptr) return;
    EyeClose();
    brushCollider->setPosition(offsetFrom(touchPoint, row->colliderOffset));
    brushPoint = offsetFrom(touchPoint, row->stampOffset);
    Draw_Render();
    if (coveredCount < kCheckpointCount) return;

    // The whole face is covered: the mask shows in full and can be washed.
    maskReadyToWash = 1;
    toolEnd(tool, true);
    clear();
    if (toolDone[tool] == 0) {
        toolDone[tool] = 1;
        particleSetup->ResetParticle(false, maskSprite[1]->getPosition(), 0.1f);
        EyeOpen();
        RandomVocal();
    }
}

void Spa_View::Draw_Render() {
    const BrushRow* row = brushRow(currentTool);
    if (row == nullptr || paintTexture == nullptr) return;

    const engine::Vec2 path = brushPoint - brushPrevPoint;
    const float distance = std::sqrt(path.x * path.x + path.y * path.y);
    engine::devLog("distance======%f", static_cast<double>(distance));
    if (distance > 1) {
        // From a start on the texture no stamp beyond its width and height
        // together can land on it. A finger never goes that far in one move,
        // but a point from outside input may lie any distance away (or so far
        // that the distance is infinite).
        const float reach = 768 * POSX() + 1024 * POSY();
        if (distance > reach) {
            engine::devLog("brush path of %g units: stamps stop at %g",
                           static_cast<double>(distance), static_cast<double>(reach));
        }
        const int stamps = static_cast<int>(std::min(distance, reach));
        engine::devLog("d === %d", stamps);
        const engine::Vec2 stampShift{40 * POSX(), 30 * POSY()};
        // One pass for all stamps of this move, so the trail shows at once.
        paintTexture->begin();
        for (int i = 0; i < stamps; ++i) {
            const float along = static_cast<float>(i) / distance;
            brushSprite->setPosition(brushPrevPoint + path * along + stampShift);
            brushSprite->setRotation(static_cast<float>(engine::randomSource().lrand48() % 360));
            paintTexture->visitNode(brushSprite);
        }
        paintTexture->end();
        brushPrevPoint = brushPoint;
    }

    // At most one checkpoint per move: the first uncovered one under the brush.
    const engine::Rect brushBox = brushCollider->getBoundingBox();
    for (int i = 1; i <= kCheckpointCount; ++i) {
        engine::Sprite* checkpoint = coverageCheckpoint[i];
        if (checkpoint->getTag() != kUncoveredTag) continue;
        if (!brushBox.intersectsRect(checkpoint->getBoundingBox())) continue;
        if (spaTakeSoundGate(background, kPaintSoundGate)) {
            toolLoopSoundId = playEffectOnce("purple mask.mp3");
        }
        maskSprite[row->mask]->setTag(kMaskPaintedTag);
        checkpoint->setTag(kCoveredTag);
        ++coveredCount;
        return;
    }
}

void Spa_View::reset() {
    if (paintTexture == nullptr || paintTexture->getTag() != kTextureStaleTag) return;
    maskReadyToWash = 0;
    coveredCount = 0;
    for (int i = 1; i <= kCheckpointCount; ++i) coverageCheckpoint[i]->setTag(kUncoveredTag);
    for (int j = 1; j <= 3; ++j) {
        if (maskSprite[j] == nullptr) continue;
        maskSprite[j]->setTag(kMaskUnpaintedTag);
        maskSprite[j]->setOpacity(255);
    }
    paintTexture->setTag(kTextureSnapshotTag);
    paintTexture->clear({0, 0, 0, 0});
    atFullHeight(this, [this] {
        paintTexture->begin();
        paintTexture->visitNode(background);
        paintTexture->visitNode(characterLayer);
        paintTexture->end();
    });
}

void Spa_View::refreshSnapshot() {
    if (paintTexture == nullptr) return;
    atFullHeight(this, [this] { paintTexture->redrawUnderCoverage({background, characterLayer}); });
}

void Spa_View::clear() {
    unscheduleUpdate();
    if (paintTexture == nullptr) return;
    paintTexture->clear({0, 0, 0, 0});
    paintTexture->setTag(kTextureStaleTag);
}
