/*
 * Holds the placement and the girl's measurements for each named scene, and converts between layer
 * points, screen points and picture pixels. findScene supplies a SceneFrame and a Face; mapToScene
 * then sets up a canvas from the frame, so that drawing code can use the Face numbers directly as
 * screen points. Those numbers therefore have to agree with where the scenes put their sprites.
 */
#include "asset_gen/scene_geometry.h"

#include <map>

namespace asset_gen {

namespace {

constexpr float kWindowMiddleY = 512;

Face salonFace() {
    Face f;
    f.centre = {384, 640};
    f.rx = 105, f.ry = 125;
    f.eyeDx = 44, f.eyeY = 648, f.eyeRx = 26, f.eyeRy = 16;
    f.browY = 684, f.noseY = 614, f.mouthY = 584, f.mouthW = 54, f.cheekY = 599;
    f.neckW = 56, f.shoulderY = 490, f.shoulderW = 340, f.bodyBottom = 250;
    f.clothes = 0;
    return f;
}

// The heights are those seen after the squeeze: the eye pictures placed at layer y 601 show at 512
// + 89 * 0.8 = 583.2, hence eyeY 583.
Face spaFace() {
    Face f;
    f.centre = {400, 575};
    f.rx = 160, f.ry = 190;
    f.eyeDx = 91, f.eyeY = 583, f.eyeRx = 44, f.eyeRy = 24;
    f.browY = 631, f.noseY = 535, f.mouthY = 468, f.mouthW = 84, f.cheekY = 491;
    f.neckW = 110, f.shoulderY = 340, f.shoulderW = 520, f.bodyBottom = 0;
    f.clothes = 1;
    return f;
}

Face makeupFace() {
    Face f;
    f.centre = {380, 545};
    f.rx = 125, f.ry = 165;
    f.eyeDx = 62, f.eyeY = 582, f.eyeRx = 34, f.eyeRy = 20;
    // The cheeks at the middle of the blush pictures the scene shows.
    f.browY = 612, f.noseY = 520, f.mouthY = 474, f.mouthW = 70, f.cheekY = 506;
    f.neckW = 76, f.shoulderY = 330, f.shoulderW = 420, f.bodyBottom = 64;
    f.clothes = 2;
    return f;
}

Face dressupFace() {
    Face f;
    f.centre = {395, 760};
    f.rx = 50, f.ry = 56.5f;  // the head's outline just inside the body picture's top
    f.eyeDx = 19, f.eyeY = 758, f.eyeRx = 9.5f, f.eyeRy = 6;
    f.browY = 771, f.noseY = 745, f.mouthY = 732, f.mouthW = 18, f.cheekY = 744;
    f.neckW = 24, f.shoulderY = 672, f.shoulderW = 124, f.bodyBottom = 470;
    f.fullBody = true, f.hipY = 470, f.feetY = 212;
    f.leftHand = {228, 588}, f.rightHand = {468, 480};
    f.clothes = 3;
    return f;
}

Face titleFace() {
    Face f;
    f.centre = {237, 640};
    f.rx = 80, f.ry = 95;
    f.eyeDx = 30, f.eyeY = 645, f.eyeRx = 17, f.eyeRy = 11;
    f.browY = 668, f.noseY = 624, f.mouthY = 603, f.mouthW = 32, f.cheekY = 615;
    f.neckW = 38, f.shoulderY = 530, f.shoulderW = 190, f.bodyBottom = 250;
    f.fullBody = true, f.hipY = 330, f.feetY = 112;
    f.leftHand = {120, 350}, f.rightHand = {352, 350};
    f.clothes = 4;
    return f;
}

}  // namespace

bool findScene(const std::string& name, SceneInfo* out) {
    static const std::map<std::string, SceneInfo> scenes = {
        // The salon's face layer: squeezed 0.8 and moved down 44.
        {"salon", {{0.8f, -44, 1}, salonFace()}},
        // The spa's face layer: squeezed 0.8; spa_top holds the pictures added
        // to the scene itself with their own vertical scale of 0.8.
        {"spa", {{0.8f, 0, 1}, spaFace()}},
        {"spa_top", {{1, 0, 0.8f}, spaFace()}},
        {"makeup", {{0.75f, 0, 1}, makeupFace()}},
        {"dressup", {{0.8f, -44, 1}, dressupFace()}},
        // The title's character sprite is scaled 0.8 vertically.
        {"title", {{1, 0, 0.8f}, titleFace()}},
    };
    auto it = scenes.find(name);
    // `out` is left untouched for an unknown name, so the caller has to check the result before
    // reading it.
    if (it == scenes.end()) return false;
    *out = it->second;
    return true;
}

Vec layerToScreen(const SceneFrame& f, Vec p) {
    return {p.x, kWindowMiddleY + (p.y - kWindowMiddleY) * f.layerSqueeze + f.layerShift};
}

// Takes off the shift before undoing the squeeze, the reverse order of layerToScreen: with 0.8 and
// -44, 758.4 goes back to 290.4 / 0.8 + 512 = 875. The squeeze must not be 0.
Vec screenToLayer(const SceneFrame& f, Vec p) {
    return {p.x, (p.y - f.layerShift - kWindowMiddleY) / f.layerSqueeze + kWindowMiddleY};
}

void mapToScene(Canvas& canvas, const SceneFrame& frame, Vec at) {
    Vec centre = layerToScreen(frame, at);
    float sy = frame.layerSqueeze * frame.spriteScaleY;  // screen points per picture pixel
    float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // Puts the sprite's centre at the middle of the canvas and flips y, as pixel rows count
    // downwards. Dividing by sy draws the picture taller by as much as the scene will squeeze it:
    // at sy 0.8, 80 screen points take 100 pixel rows.
    canvas.setMapping(1, w / 2 - centre.x, -1 / sy, h / 2 + centre.y / sy);
}

}  // namespace asset_gen
