/*
 * Measures strand sprites and maps style numbers to pictures, keeping no state beyond a constant
 * table. Both picture getters share one range-checked row lookup, while the tests read the
 * sprite's current transform, scale or box on each call.
 */
#include "salon/HairStrand.h"

#include <cmath>

#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"

namespace {

struct StylePictures {
    const char* picture;
    const char* blowPicture;
};

const StylePictures kStylePictures[] = {
    {"HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png"},
    {"HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png"},
    {"HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"},
};

const StylePictures* stylePictures(int style) {
    // Styles count from 1 and rows from 0, so style 3 reads row 2; styles 0 and 4 give null, which
    // both getters pass on.
    if (style < kStraightHair || style > kSoftCurlHair) return nullptr;
    return &kStylePictures[style - kStraightHair];
}

}  // namespace

const char* strandPicture(int style) {
    const StylePictures* row = stylePictures(style);
    return row ? row->picture : nullptr;
}

const char* strandBlowPicture(int style) {
    const StylePictures* row = stylePictures(style);
    return row ? row->blowPicture : nullptr;
}

float averageStrandScale() {
    return averageDesignFactor();
}

bool strandHit(const engine::Sprite* strand, engine::Vec2 p) {
    if (strand == nullptr) return false;
    const engine::AffineTransform toParent = strand->nodeToParentTransform();
    // A strand cut to no length has no picture on the screen; its collapsed
    // inverse would map every point onto its origin and hit everywhere.
    if (toParent.a * toParent.d - toParent.b * toParent.c == 0) return false;
    // Taking p into the strand's own space undoes its rotation and scale, so the unscaled content
    // size serves as the bounds.
    const engine::Vec2 local = toParent.inverse().apply(p);
    const engine::Size size = strand->getContentSize();
    return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
}

bool usableStrand(const engine::Sprite* strand) {
    if (strand == nullptr || !strand->isVisible()) return false;
    // Only the x scale is compared: at a design factor of 2 the limit is 0.1, whatever the
    // strand's height.
    const double limit = static_cast<double>(averageStrandScale()) * 0.05;
    return static_cast<double>(strand->getScaleX()) > limit;
}

engine::Rect strandBox(const engine::Sprite* strand) {
    return strand ? strand->getBoundingBox() : engine::Rect();
}

float cutRatio(const engine::Sprite* strand, engine::Vec2 p) {
    // A distance of 150.7 on a picture 300 high truncates to 150 and gives 0.5; beyond one picture
    // height the ratio exceeds 1.
    const float distance = std::trunc(strand->getPosition().distance(p));
    const float height = strand->getContentSize().height;
    return height > 0 ? distance / height : 0;
}
