#include <cstdio>

#include "engine/actions/actions.h"
#include "engine/render/blend.h"
#include "engine/render/software/render_texture.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/GameGlobals.h"
#include "frame/HintAnimation.h"
#include "frame/NodeHelpers.h"
#include "spa/Spa_View.h"

namespace {

// Where pimple i and its mark lie (character layer), where the squeezed layer
// shows them on the screen (their pick targets, unscaled), and where stray
// eyebrow hair i lies (character layer).
struct FaceSpot {
    engine::Vec2 pimple;
    engine::Vec2 pick;
    engine::Vec2 hair;
};

const FaceSpot kFaceSpots[kSpaPimpleCount] = {
    {{308, 712}, {309, 669}, {336, 666}}, {{389, 733}, {391, 685}, {293, 674}},
    {{484, 708}, {480, 666}, {274, 661}}, {{398, 649}, {397, 623}, {333, 654}},
    {{305, 539}, {309, 533}, {461, 667}}, {{487, 519}, {485, 518}, {505, 675}},
    {{361, 427}, {360, 440}, {512, 660}}, {{430, 434}, {428, 444}, {457, 651}},
};

// Pictures of the character layer placed at a scaled design point.
struct FacePicture {
    engine::Sprite* Spa_View::*member;
    const char* picture;
    engine::Vec2 at;
    int z;
    bool meanScale;  // else the design scale createSprite gives
};

// Scene-layer pictures squeezed one by one to line up with the face.
engine::Sprite* squeezedOnScene(Spa_View* scene, const char* picture, engine::Vec2 at, int z) {
    engine::Sprite* sprite = createSprite(scene, picture, at, z);
    sprite->setScale(POSX(), 0.8f * POSY());
    return sprite;
}

engine::Sprite* onFace(engine::Layer* layer, const char* picture, engine::Vec2 at, int z,
                       bool meanScale) {
    engine::Sprite* sprite = createSprite(layer, picture, at, z);
    if (meanScale) sprite->setScale(averageDesignFactor());
    return sprite;
}

}  // namespace

void Spa_View::Create_character() {
    buildCharacterLayer();
    buildFacePictures();
    buildPimples();
    buildDarkCirclesAndBlackheads();
    buildEyebrowHairs();
    sprayOverlay = onFace(characterLayer, "SV_spray_Mask.png", designPoint(403, 570), 4, true);
    sprayOverlay->setOpacity(0);
    buildMasks();
    buildPaintTools();
    eyeBlink();
}

void Spa_View::buildCharacterLayer() {
    characterLayer = engine::Layer::create();
    addChild(characterLayer, 10);
    for (int i = 1; i <= kSpaPimpleCount; ++i) {
        roundHint[i] = HintAnimation::create();
        roundHint[i]->ringSprite->setTexture("Common_Indication_Round.png");
        roundHint[i]->ringSprite->setScale(1.0f, 1.0f);
        characterLayer->addChild(roundHint[i], 27);
    }
}

// The face with its eyes, the towel, the eyebrows and the two overlays the
// masks clear.
void Spa_View::buildFacePictures() {
    faceSprite = onFace(characterLayer, "SV_Body-&-face.png", designPoint(397, 369), 2, true);
    eyeBackSprite = onFace(characterLayer, "SV_Eyeback.png", designPoint(400, 601), 0, true);
    eyeBallSprite = onFace(characterLayer, "SV_eyeball.png", designPoint(400, 601), 0, true);
    openEyes = squeezedOnScene(this, "SV_Eyelesh.png", {402, 590}, 24);
    closedEyes = squeezedOnScene(this, "SV_Eye_EB.png", {400, 583}, 25);
    closedEyes->setVisible(false);
    hairTowel = squeezedOnScene(this, "SV_hair_towel.png",
                                {406 * POSX(), 756 * POSY() - static_cast<float>(I5_Height)}, 16);
    eyebrowSprite = onFace(characterLayer, "SV_Eyebrow.png", designPoint(399, 661), 3, true);
    dirtOverlay = onFace(characterLayer, "SV_dirty-mask.png", designPoint(398, 577), 5, false);
    dirtOverlay->setOpacity(255);
    dotOverlay = onFace(characterLayer, "SV_face_dot.png", designPoint(400, 552), 5, false);
    dotOverlay->setOpacity(255);
}

// The pimples, the marks they leave and their pick targets.
void Spa_View::buildPimples() {
    for (int i = 1; i <= kSpaPimpleCount; ++i) {
        const FaceSpot& spot = kFaceSpots[i - 1];
        pimpleSpot[i] = designPoint(spot.pimple.x, spot.pimple.y);
    }
    for (int i = 1; i <= kSpaPimpleCount; ++i) pickSpot[i] = kFaceSpots[i - 1].pick;
    const float a = averageDesignFactor();
    for (int i = 1; i <= kSpaPimpleCount; ++i) {
        pimpleSprite[i] = onFace(characterLayer, "SV_pimple.png", pimpleSpot[i], 5, false);
        pimpleDot[i] = onFace(characterLayer, "SV_pimple_dot.png", pimpleSpot[i], 5, false);
        pimpleDot[i]->setVisible(false);
        // Behind the scene picture: only its box counts.
        pickTarget[i] = createSprite(this, "done.png", pickSpot[i], -500);
        pickTarget[i]->setScale(0.3f * a);
    }
}

void Spa_View::buildDarkCirclesAndBlackheads() {
    darkCircle[0] = onFace(characterLayer, "SV_eyedarkpart2.png", designPoint(305, 568), 2, false);
    darkCircle[1] = onFace(characterLayer, "SV_eyedarkpart1.png", designPoint(499, 572), 2, false);
    blackheadOverlay =
        onFace(characterLayer, "SV_nose_dirty_mask.png", designPoint(399, 541), 5, false);
}

void Spa_View::buildEyebrowHairs() {
    for (int i = 1; i <= kSpaPimpleCount; ++i) {
        const FaceSpot& spot = kFaceSpots[i - 1];
        hairSpot[i] = designPoint(spot.hair.x, spot.hair.y);
    }
    char picture[40];
    for (int i = 1; i <= kSpaPimpleCount; ++i) {
        // Hairs 1-4 stray from the left brow, 5-8 from the right one.
        const bool left = i <= 4;
        std::snprintf(picture, sizeof picture,
                      left ? "SV_LetftEyebrow%d.png" : "SV_RightEyebrow%d.png", left ? i : i - 4);
        eyebrowHair[i] = onFace(characterLayer, picture, hairSpot[i], 5, false);
    }
}

// The three masks and their wash zones.
void Spa_View::buildMasks() {
    const float px = POSX();
    const float py = POSY();
    const char* const maskPictures[] = {"SV_yellowmask.png", "SV_redmask.png", "SV_redmask.png"};
    const engine::Vec2 maskAt[] = {designPoint(403, 570), designPoint(403, 570),
                                   designPoint(376, 499)};
    for (int i = 1; i <= 3; ++i) {
        maskSprite[i] = squeezedOnScene(this, maskPictures[i - 1], maskAt[i - 1], 12);
        maskSprite[i]->setVisible(false);
        maskSprite[i]->setTag(0);
    }
    for (int i = 1; i <= 3; ++i) {
        // Only the box counts: the area the shower must reach.
        washZone[i] = createSprite(this, maskPictures[i - 1], designPoint(403, 570), 12);
        washZone[i]->setScale(0.7f * px, 0.7f * py);
        washZone[i]->setVisible(false);
    }
    washZone[3]->setPosition(parkedPoint());
}

// The eraser stamp, drawn only into the paint texture, and the paint texture
// the masks are painted into.
void Spa_View::buildPaintTools() {
    const float px = POSX();
    const float py = POSY();
    brushSprite = createSprite(this, "White_Dot.png", {-100000, 100000}, -200);
    brushSprite->setScale(px + py);
    brushSprite->setBlendFunc(engine::BlendFunc::erase());

    paintTexture =
        engine::RenderTexture::create(static_cast<int>(768 * px), static_cast<int>(1024 * py));
    paintTexture->setPosition(designPoint(384, 512));
    addChild(paintTexture, 15);
    paintTexture->setTag(1);
}

void Spa_View::EyeClose() {
    closedEyes->stopAllActions();
    openEyes->stopAllActions();
    closedEyes->setVisible(true);
    openEyes->setVisible(false);
}

void Spa_View::EyeOpen() {
    closedEyes->stopAllActions();
    openEyes->stopAllActions();
    closedEyes->setVisible(false);
    openEyes->setVisible(true);
    eyeBlink();
}

void Spa_View::eyeBlink() {
    // Open for 8.0 s, closed for 0.3 s, the two pictures in step.
    closedEyes->stopAllActions();
    closedEyes->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(8.0f),
                                 engine::Show::create(), engine::DelayTime::create(0.3f))));
    openEyes->stopAllActions();
    openEyes->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(8.0f),
                                 engine::Hide::create(), engine::DelayTime::create(0.3f))));
}
