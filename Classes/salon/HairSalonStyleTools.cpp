// Hair oil, scissor, trimmer, razor, straightener, curlers and dyes: the
// strokes that change a strand's length, width, picture or tint, with the
// falling pieces and colour puffs they leave.
//
// Every stroke takes the finger point in the salon layer's own space (see
// HairSalonWashTools.cpp). A cut only ever shortens a strand, and a falling
// piece is made only for hair that a cut really removes.

#include <cstdint>

#include "engine/actions/actions.h"
#include "engine/director/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "salon/HairSalon.h"

namespace {

constexpr float kPieceLife = 0.5f;
constexpr float kPuffLife = 0.15f;

uint32_t randomDraw() {
    return engine::randomSource().next32();
}

// The cut floor: strands this short are not shortened any further.
bool aboveCutFloor(const engine::Sprite* strand) {
    return static_cast<double>(strand->getScaleY()) > 0.2 * static_cast<double>(POSY());
}

// A falling piece of hair of the given scales: it fades, drops 100 units and
// turns for half a second, then leaves the salon layer.
void dropPiece(HairSalon& salon, engine::Sprite* strand, engine::Vec2 pos, float scaleX,
               float scaleY) {
    if (scaleY <= 0) return;
    auto* piece = engine::Sprite::createWithTexture(strand->getTexture());
    piece->setPosition(pos);
    piece->setScale(scaleX, scaleY);
    piece->setColor(strand->getColor());
    salon.addChild(piece, strand->getLocalZOrder());

    piece->runAction(engine::FadeOut::create(kPieceLife));
    piece->runAction(engine::MoveTo::create(kPieceLife, {pos.x, pos.y - 100 * POSY()}));
    piece->runAction(engine::RotateTo::create(kPieceLife, static_cast<float>(randomDraw() % 360)));
    piece->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPieceLife),
        engine::CallFunc::create([&salon](engine::Node* n) { salon.RemoveChildSeq(n); })));
}

// Shortens the strand to newLength when that is shorter; one in two such cuts
// drops the removed part as a piece. Returns whether the strand was cut.
bool shortenStrand(HairSalon& salon, engine::Sprite* strand, engine::Vec2 p, float r,
                   float newLength) {
    if (!(newLength < strand->getScaleY())) return false;
    if ((randomDraw() & 1) == 1) salon.ParticleGenerator(strand, p, r);
    strand->setScaleY(newLength);
    return true;
}

}  // namespace

void HairSalon::ParticleGenerator(engine::Sprite* strand, engine::Vec2 pos, float r) {
    // Called before the cut: the piece is the part above the new length.
    const float a = averageDesignFactor();
    dropPiece(*this, strand, pos, strand->getScaleX(), strand->getScaleY() - a * r);
}

void HairSalon::HairOilMethod(engine::Vec2 p) {
    unschedule(kRandomAnimationKey);
    Happy_Animation();
    magicParticle->setPosition(p);
    toolCollider->setPosition(p);

    // The oil reaches strands under the finger and strands rooted under the
    // collider, hidden ones and stubs included, and grows them one step.
    const engine::Rect collider = toolCollider->getBoundingBox();
    const float a = averageDesignFactor();
    for (const StrandSide& side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (!strandHit(strand, p) && !collider.containsPoint(strand->getPosition())) continue;
            if (!(strand->getScaleY() < a)) continue;
            strand->setScaleX(POSX());
            strand->setScaleY(static_cast<float>(static_cast<double>(strand->getScaleY()) +
                                                 0.1 * static_cast<double>(a)));
            strand->setVisible(true);
        }
    }
}

void HairSalon::SccisorMethod(engine::Vec2 p) {
    toolCollider->setPosition(p);
    const float a = averageDesignFactor();
    for (const StrandSide& side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (!strandHit(strand, p) || !strand->isVisible()) continue;
            const float r = cutRatio(strand, p);
            if (aboveCutFloor(strand) && strand->getScaleY() > r) {
                shortenStrand(*this, strand, p, r, a * r);
            }
        }
    }
}

void HairSalon::TrimmerMethod(engine::Vec2 p) {
    toolCollider->setPosition(p);
    const float a = averageDesignFactor();
    const float stub = 0.04f * a;
    for (const StrandSide& side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (!strandHit(strand, p) || !strand->isVisible()) continue;
            const float r = cutRatio(strand, p);
            if (aboveCutFloor(strand) && static_cast<double>(strand->getScaleY()) > 0.2) {
                shortenStrand(*this, strand, p, r, a * r);
                continue;
            }
            // Too short to trim: the strand becomes a thin stub that the
            // other tools pass by until the hair oil restores it.
            const float before = strand->getScaleY();
            const float after = before < stub ? before : stub;
            strand->setScale(stub, after);
            dropPiece(*this, strand, p, stub, before - after);
        }
    }
}

namespace {

void razorCut(HairSalon& salon, engine::Sprite* strand, engine::Vec2 p) {
    const float r = cutRatio(strand, p);
    if (aboveCutFloor(strand)) {
        shortenStrand(salon, strand, p, r, POSY() * r);
        return;
    }
    // Too short to shave shorter: the strand goes, and falls as a whole.
    strand->setVisible(false);
    dropPiece(salon, strand, p, strand->getScaleX(), strand->getScaleY());
}

}  // namespace

void HairSalon::RazorMethod(engine::Vec2 p) {
    unschedule(kRandomAnimationKey);
    Sad_Animation();
    toolCollider->setPosition(p);

    const float a = averageDesignFactor();
    for (const StrandSide& side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (strand->getScaleX() < a) {
                // Thin strands are hard to hit: a collider three times the
                // size catches them by their boxes.
                toolCollider->setScale(3 * a);
                toolCollider->setPosition(p);
                const bool taken = strand->isVisible() &&
                                   toolCollider->getBoundingBox().intersectsRect(strandBox(strand));
                if (taken) razorCut(*this, strand, p);
                toolCollider->setScale(a);
                continue;
            }
            const bool taken = strandHit(strand, p) && strand->isVisible();
            if (taken) razorCut(*this, strand, p);
        }
    }
}

namespace {

void styleTouchedStrands(HairSalon& salon, engine::Vec2 p, int style) {
    salon.toolCollider->setPosition(p);
    const char* picture = strandPicture(style);
    for (const HairSalon::StrandSide& side : {salon.frontSide(), salon.backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (!strandHit(strand, p) || !usableStrand(strand)) continue;
            strand->setTexture(picture);
            side.styles[k] = style;
        }
    }
}

}  // namespace

void HairSalon::StraightMethod(engine::Vec2 p) {
    styleTouchedStrands(*this, p, kStraightHair);
}

void HairSalon::CurlMethod(engine::Vec2 p) {
    styleTouchedStrands(*this, p, kCurlHair);
}

void HairSalon::SoftCurlMethod(engine::Vec2 p) {
    styleTouchedStrands(*this, p, kSoftCurlHair);
}

void HairSalon::ColorMethod(engine::Vec2 p) {
    const float a = averageDesignFactor();
    const engine::Color3B dye{static_cast<uint8_t>(selectedColor[0] & 0xff),
                              static_cast<uint8_t>(selectedColor[1] & 0xff),
                              static_cast<uint8_t>(selectedColor[2] & 0xff)};
    for (const StrandSide& side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k) {
            engine::Sprite* strand = side.strands[k];
            if (!strandHit(strand, p) || !usableStrand(strand)) continue;
            strand->setColor(dye);

            // Each tinted strand puffs a little of its new colour at the finger.
            auto* puff = engine::Sprite::create("HV_HairParticleImage.png");
            puff->setPosition(p);
            puff->setScale(a);
            puff->setColor(dye);
            addChild(puff, strand->getLocalZOrder() + 1);
            puff->runAction(engine::FadeOut::create(kPuffLife));
            puff->runAction(engine::Sequence::create(
                engine::DelayTime::create(kPuffLife),
                engine::CallFunc::create([this](engine::Node* n) { RemoveChildSeq(n); })));
        }
    }
}
