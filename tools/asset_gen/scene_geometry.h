#pragma once

#include <string>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"

namespace asset_gen {

// How a character picture sits in its scene: the layer it is added to
// squeezes vertically about the window centre (y 512) by `layerSqueeze` and
// is moved by `layerShift`; the sprite adds its own vertical scale.
struct SceneFrame {
    float layerSqueeze = 1;
    float layerShift = 0;
    float spriteScaleY = 1;
};

// The girl as she is seen on the screen of one scene, in screen points.
struct Face {
    Vec centre;
    float rx = 100, ry = 120;      // face oval
    float eyeDx = 40, eyeY = 0;    // eye centres at centre.x -/+ eyeDx
    float eyeRx = 24, eyeRy = 14;  // eye openings
    float browY = 0, noseY = 0, mouthY = 0, mouthW = 50;
    // The height of the cheeks: the face's own pink and a chosen blush,
    // which covers it, are centred there (at centre.x -/+ 0.6 rx).
    float cheekY = 0;
    float neckW = 50, shoulderY = 0, shoulderW = 300, bodyBottom = 0;
    bool fullBody = false;  // legs and feet (title, dress-up)
    float hipY = 0, feetY = 0;
    Vec leftHand{0, 0}, rightHand{0, 0};
    int clothes = 0;  // 0 cape, 1 robe, 2 blouse, 3 vest and shorts, 4 dress
};

struct SceneInfo {
    SceneFrame frame;
    Face face;
};

// The scenes named by the picture list's scene= parameter; false when unknown.
bool findScene(const std::string& name, SceneInfo* out);

// Sets the canvas so that drawing units are screen points of the scene, for a
// sprite placed at `at` (in the coordinates of the layer it is added to).
void mapToScene(Canvas& canvas, const SceneFrame& frame, Vec at);

// The screen point of a layer point, and back.
Vec layerToScreen(const SceneFrame& frame, Vec layerPoint);
Vec screenToLayer(const SceneFrame& frame, Vec screenPoint);

}  // namespace asset_gen
