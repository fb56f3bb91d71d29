/*
 * Bundles the front and back strand arrays into one shape, so a single loop serves both; index k
 * names the same strand throughout a side.
 */
#include "engine/scene/sprite.h"
#include "salon/HairSalon.h"

HairSalon::StrandSide HairSalon::frontSide() {
    return {FrontHair.data(),           frontCount,
            isFrontHairStraight.data(), previousFrontRotation.data(),
            frontDragAngle.data(),      true};
}

HairSalon::StrandSide HairSalon::backSide() {
    return {BackHair.data(),      backCount, isBackHairStraight.data(), previousBackRotation.data(),
            backDragAngle.data(), false};
}

void HairSalon::SetPreviousRotation() {
    // Each side is a copy, but its pointers write into the salon's own arrays.
    for (StrandSide side : {frontSide(), backSide()}) {
        for (int k = 0; k < side.count; ++k)
            side.previousRotation[k] = side.strands[k]->getRotation();
    }
}
