/*
 * Draws the dress-up girl, either one part in the place it has in a scene, or a framed thumbnail
 * of one item. The row's `part` picks the branch and its `item` picks the colour and the shape.
 * For a scene, the scene's face measures and a mapping set before any drawing make separately
 * drawn parts fit together. For a thumbnail the canvas stays in pixel space, and a face is made up
 * from fractions of the picture's size.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "asset_gen/girl_parts.h"
#include "asset_gen/kinds.h"
#include "asset_gen/scene_geometry.h"
#include "asset_gen/shapes.h"
#include "asset_gen/text.h"

namespace asset_gen {

using namespace girl;

namespace {

// Paints one fixed look from back to front, as later parts cover earlier ones; the row's item
// plays no part in it. `closed` swaps the lashes for closed lids, which go over the whites and
// irises and so must follow them.
void drawFullGirl(Canvas& cv, const Face& f, bool closed) {
    drawHair(cv, f, 0);
    drawBody(cv, f, "title");
    drawDress(cv, {f.centre.x, f.shoulderY + 6}, f.shoulderW * 1.5f, f.shoulderY - f.hipY + 80, 1);
    drawShoes(cv, {f.centre.x, f.feetY}, f.shoulderW * 0.17f, f.neckW * 1.3f, 2);
    drawEyeWhite(cv, f);
    drawIrises(cv, f, 0, palette("eyeballs", 1));
    if (closed)
        drawLids(cv, f, true);
    else
        drawLashes(cv, f, 2, 0);
    drawBrows(cv, f, "normal");
    drawLips(cv, f, "normal", palette("lips", 2));
    drawBlush(cv, f, palette("blush", 1));
    // The fringe over the forehead, drawn last.
    Shape fringe =
        intersect(ellipse(f.centre + Vec{0, f.ry * 0.12f}, f.rx * 1.14f, f.ry * 1.02f),
                  box({f.centre.x, f.centre.y + f.ry * 1.2f}, {f.rx * 1.3f, f.ry * 0.78f}));
    // The box cuts the ellipse off 0.42 ry above the face centre (1.2 - 0.78) and the ellipse
    // itself ends at 1.14 ry, which keeps the hair off the eyes.
    cv.fill(fringe, palette("hair", 0));
    drawNecklace(cv, {f.centre.x, f.shoulderY + 4}, f.neckW * 2.2f, 1, palette("necklace", 1));
}

int itemOf(const PictureRow& row) {
    return static_cast<int>(row.number("item", 0));
}

// The worn items' shapes count from 1; item 0, the default look, wears the
// first.
int shapeItemOf(const PictureRow& row) {
    // Palettes still get the raw item, so items 0 and 1 share a shape but can differ in colour.
    return std::max(1, itemOf(row));
}

// "brows_sad" with the prefix "brows_" gives "sad", and plain "brows" gives "normal". The length
// alone is tested, so the caller has to match the start of the part first.
std::string moodOf(const std::string& part, const std::string& prefix) {
    return part.size() > prefix.size() ? part.substr(prefix.size()) : "normal";
}

}  // namespace

void drawGirlPart(Canvas& cv, const PictureRow& row) {
    SceneInfo scene;
    if (!findScene(row.param("scene"), &scene)) return;
    const Face& f = scene.face;
    std::string part = row.param("part");
    // The face's measures are in scene units, so this must come before the first shape: the
    // mapping acts on later painting and does not move what is already there.
    mapToScene(cv, scene.frame, row.point("at", {384, 512}));
    int item = itemOf(row);
    int shapeItem = shapeItemOf(row);
    std::string sceneName = row.param("scene");
    // The first match wins. "brows" is tested as a prefix and so takes the plain name as well as
    // its moods, while "lips" has a branch of its own because it takes the item's colour. The
    // necklace of a full body must be tested before the general one. A name that matches nothing
    // goes on to drawSmallCentred.
    if (part == "body")
        drawBody(cv, f, sceneName);
    else if (part == "full" || part == "full_closed")
        drawFullGirl(cv, f, part == "full_closed");
    else if (part == "eye_white")
        drawEyeWhite(cv, f);
    else if (part == "lens_left")
        drawIrises(cv, f, -1, palette("eyeballs", 2));
    else if (part == "lens_right")
        drawIrises(cv, f, 1, palette("eyeballs", 2));
    else if (part == "eyeballs")
        drawIrises(cv, f, 0, palette("eyeballs", item));
    else if (part.rfind("brows", 0) == 0)
        drawBrows(cv, f, moodOf(part, "brows_"));
    else if (part.rfind("lips_", 0) == 0)
        drawLips(cv, f, moodOf(part, "lips_"), palette("lips", 0));
    else if (part == "lips")
        drawLips(cv, f, "normal", palette("lips", item));
    else if (part == "lashes")
        drawLashes(cv, f, item, 0);
    else if (part == "lashes_blow1")
        drawLashes(cv, f, 0, 18);
    else if (part == "lashes_blow2")
        drawLashes(cv, f, 0, -12);
    else if (part == "lids_open")
        drawLids(cv, f, false);
    else if (part == "lids_closed")
        drawLids(cv, f, true);
    else if (part == "eyeshadow") {
        // The shadow reaches up to the brows and stops there.
        drawEyeShadow(cv, f, palette("eyeshadow", item));
        // Has to follow the shadow, as it can clear only what is already painted.
        clearFromBrowsUp(cv, f);
    } else if (part == "blush")
        drawBlush(cv, f, palette("blush", item));
    else if (part == "cheeks")
        drawCheeks(cv, f);
    else if (part == "hair")
        drawHair(cv, f, item);
    else if (part == "earrings")
        for (int side : {-1, 1})
            drawEarring(cv, {f.centre.x + side * f.rx * 0.98f, f.centre.y - f.ry * 0.3f},
                        f.rx * 0.28f, shapeItem, palette("earrings", item));
    else if (part == "necklace" && f.fullBody) {
        // The standing girl's neck is slim and bare: the chain goes round
        // its front, from under the chin to the collar, the pendant on the
        // chest below.
        Vec ends{f.centre.x, f.centre.y - f.ry - 8};
        // The second number of the last argument is the drop from `ends` to 4 units above the
        // shoulders, the same height at which the dress branch places its top.
        drawNecklace(cv, ends, f.neckW * 1.8f, shapeItem, palette("necklace", item),
                     {f.neckW * 0.42f, ends.y - f.shoulderY - 4});
    } else if (part == "necklace")
        drawNecklace(cv, {f.centre.x, f.centre.y - f.ry - 4}, f.neckW * 3.2f, shapeItem,
                     palette("necklace", item));
    else if (part == "dress")
        drawDress(cv, {f.centre.x, f.shoulderY + 4}, f.shoulderW * 1.6f, f.shoulderY - f.feetY - 40,
                  shapeItem);
    else if (part == "bag")
        drawBag(cv, f.leftHand + Vec{-4, -44}, f.shoulderW * 0.75f, shapeItem);
    else if (part == "shoes")
        drawShoes(cv, {f.centre.x, f.feetY}, f.shoulderW * 0.16f, f.neckW * 1.3f, shapeItem);
    else if (part == "dirt")
        drawDirt(cv, f);
    else if (part == "face_dots")
        drawFaceDots(cv, f);
    else if (part == "mask_yellow")
        drawMask(cv, f, rgb(255, 214, 70));
    else if (part == "mask_red")
        drawMask(cv, f, rgb(255, 100, 120));
    else if (part == "spray_sheen")
        drawSpraySheen(cv, f);
    else if (part == "hair_towel")
        drawHairTowel(cv, f);
    else
        drawSmallCentred(cv, part);
}

void drawThumb(Canvas& cv, const PictureRow& row) {
    float w = static_cast<float>(cv.width()), h = static_cast<float>(cv.height());
    Vec m{w / 2, h / 2};
    // The white box is inset 4 pixels more than the pink one, and what remains of the pink is the
    // frame.
    cv.fill(box(m, {w / 2 - 2, h / 2 - 2}, 16), rgb(255, 140, 190));
    cv.fill(box(m, {w / 2 - 6, h / 2 - 6}, 13), rgb(255, 255, 255));
    std::string part = row.param("part");
    int item = itemOf(row), shapeItem = shapeItemOf(row);
    // A small face fitted to the thumbnail, for the items worn on the face.
    Face f;
    // With w and h at 100 this gives rx 20, ry 22, eyes at y 51.1 and a mouth at y 40.1. Later
    // measures read earlier ones, so the order counts.
    f.centre = {w / 2, h * 0.5f};
    f.rx = w * 0.2f, f.ry = h * 0.22f;
    f.eyeDx = f.rx * 0.42f, f.eyeY = f.centre.y + f.ry * 0.05f, f.eyeRx = f.rx * 0.24f,
    f.eyeRy = f.ry * 0.13f;
    f.browY = f.eyeY + f.ry * 0.3f, f.noseY = f.centre.y - f.ry * 0.15f,
    f.mouthY = f.centre.y - f.ry * 0.45f;
    f.mouthW = f.rx * 0.55f, f.neckW = f.rx * 0.5f, f.shoulderY = f.centre.y - f.ry * 1.25f,
    f.shoulderW = f.rx * 3;
    if (part == "hair") {
        // These heights are absolute and do not follow the centre, so each is worked out again
        // after the face moves up. eyeY and mouthY come before browY and cheekY, which read them.
        f.centre.y = h * 0.58f, f.eyeY = f.centre.y, f.mouthY = f.centre.y - f.ry * 0.45f,
        f.browY = f.eyeY + f.ry * 0.3f, f.cheekY = f.mouthY + (f.eyeY - f.mouthY) * 0.3f;
        drawNeckAndHead(cv, f, false);
        drawEyeWhite(cv, f);
        drawIrises(cv, f, 0, palette("eyeballs", 0));
        drawLashes(cv, f, 0, 0);
        drawLips(cv, f, "normal", palette("lips", 0));
        drawHair(cv, f, item);
    } else if (part == "eyeballs" || part == "lashes" || part == "eyeshadow") {
        // One big eye filling the thumbnail, so colour and lashes read at
        // the panel's size.
        Face e = f;
        e.eyeRx = w * 0.34f, e.eyeRy = h * 0.2f;
        // The eye sits lower for lashes and shadow, which need the room above it.
        e.eyeY = h * (part == "eyeballs" ? 0.47f : 0.4f);
        // A mirrored eye would have its centre at -w / 2 and, being 0.34 w wide to each side, end
        // at -0.16 w, outside the picture.
        e.eyeDx = w * 0.5f, e.centre = {0, e.eyeY};  // the right eye alone, at w / 2
        Vec at{w / 2, e.eyeY};
        Shape eye = ellipse(at, e.eyeRx * 1.12f, e.eyeRy * 1.2f);
        cv.fill(box(m, {w / 2 - 8, h / 2 - 8}, 10), rgb(255, 230, 214));
        // Painted before the white of the eye, which then covers the shadow that reaches into it.
        if (part == "eyeshadow") drawEyeShadow(cv, e, palette("eyeshadow", item));
        cv.fill(eye, kWhite);
        drawIris(cv, at, e.eyeRy * 0.95f,
                 part == "eyeballs" ? palette("eyeballs", item) : palette("eyeballs", 0));
        drawLashes(cv, e, part == "lashes" ? item : 1, 0);
        // At this size lashes and shadow can run over the frame. Everything outside the inner
        // panel is erased, the pink frame included, so the next fill has to paint the frame again.
        cv.erase(subtract(everywhere(w, h), box(m, {w / 2 - 6, h / 2 - 6}, 13)));
        cv.fill(subtract(box(m, {w / 2 - 2, h / 2 - 2}, 16), box(m, {w / 2 - 6, h / 2 - 6}, 13)),
                rgb(255, 140, 190));
    } else if (part == "lips") {
        Face l = f;
        l.centre.x = w / 2, l.mouthY = h / 2, l.mouthW = w * 0.7f;
        drawLips(cv, l, "normal", palette("lips", item));
    } else if (part == "blush") {
        // A compact of the blush, its colour filling the pan.
        Color c = palette("blush", item);
        Vec pan{w / 2, h * 0.5f};
        float r = std::min(w, h) * 0.36f;
        cv.fill(circle(pan, r * 1.18f), rgb(215, 200, 210));
        cv.fill(circle(pan, r * 1.08f), rgb(245, 238, 242));
        cv.fill(circle(pan, r), radialGradient(pan + Vec{-r * 0.3f, r * 0.3f}, r * 1.4f,
                                               shade(c, 1.15f), shade(c, 0.85f)));
        cv.fill(heart(pan + Vec{0, -r * 0.05f}, r * 0.6f), withAlpha(shade(c, 0.8f), 0.5f));
        cv.fill(ellipse(pan + Vec{-r * 0.4f, r * 0.45f}, r * 0.22f, r * 0.1f),
                rgb(255, 255, 255, 0.6f));
    } else if (part == "earrings") {
        drawEarring(cv, {w / 2, h * 0.78f}, h * 0.42f, shapeItem, palette("earrings", item));
    } else if (part == "necklace") {
        drawNecklace(cv, {w / 2, h * 0.72f}, w * 0.7f, shapeItem, palette("necklace", item));
    } else if (part == "dress") {
        // In the proportions the dress-up girl wears it in, scaled to fit.
        SceneInfo dressup;
        findScene("dressup", &dressup);
        const Face& worn = dressup.face;
        // The same height and width as in the dress branch of drawGirlPart; change them together.
        // The height divides below, so the "dressup" scene must have its shoulders more than 40
        // units above the feet. A dress worn 360 high and 160 wide gets scale 0.2 on a thumbnail
        // 100 high and is drawn 72 by 32.
        float wornHeight = worn.shoulderY - worn.feetY - 40, wornWidth = worn.shoulderW * 1.6f;
        float scale = h * 0.72f / wornHeight;
        Vec top{w / 2, h * 0.84f};
        cv.fill(stroke(arc(top, w * 0.1f, 0, 180, 10), 2.5f), rgb(150, 150, 160));
        drawDress(cv, top, wornWidth * scale, wornHeight * scale, shapeItem);
    } else if (part == "bag") {
        drawBag(cv, {w / 2, h * 0.56f}, w * 0.72f, shapeItem);
    } else if (part == "shoes") {
        drawShoes(cv, {w / 2, h * 0.45f}, w * 0.2f, w * 0.34f, shapeItem);
    }
    TextStyle number;
    number.size = 16;
    number.color = rgb(255, 120, 180);
    // Drawn last so that no item covers it. It shows the raw item, so the default look reads 0
    // though it wears shape 1.
    drawText(cv, std::to_string(item), {w - 16, 16}, {24, 20}, number);
}

}  // namespace asset_gen
