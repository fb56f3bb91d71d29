#pragma once

#include <string>

#include "asset_gen/canvas.h"
#include "asset_gen/scene_geometry.h"

// The drawing of the girl's parts, shared by the scene pictures (drawn in the
// scene's screen points) and the thumbnails (drawn on a small face of their
// own). Every function draws in the canvas's current drawing units.
namespace asset_gen::girl {

inline const Color kSkin = rgb(255, 222, 200);
inline const Color kSkinShade = rgb(240, 190, 165);
inline const Color kLine = rgb(70, 40, 40);
inline const Color kWhite = rgb(255, 255, 255);

// The colour of item `item` (0 = the default look) of a part.
Color palette(const std::string& part, int item);

Vec eyeCentre(const Face& f, int side);  // side -1 left, 1 right
Shape faceOval(const Face& f);
// An oval on the face's middle line from `bottom` up to `top`, its top
// lowered to what the picture holds (Canvas::inside), so it ends round
// instead of cut: masks, the spray's sheen and the scalp.
Shape headOval(const Canvas& cv, const Face& f, float rx, float bottom, float top);

// Parts drawn in scene points keep to their own picture (Canvas::inside):
// how far the picture reaches from p to its nearer side (x) and to its
// nearer top or bottom (y), and the longest length up to `length` for which
// base + reach * length, with a disc of radius `tipRadius`, stays in it.
Vec roomAround(const Canvas& cv, Vec p);
float fittedLength(const Area& room, Vec base, Vec reach, float length, float tipRadius);
Shape bothEyes(const Face& f);

// girl_body.cpp
void drawNeckAndHead(Canvas& cv, const Face& f, bool withNose);
void drawBody(Canvas& cv, const Face& f, const std::string& scene);
void drawEyeWhite(Canvas& cv, const Face& f);
void drawIris(Canvas& cv, Vec c, float r, Color color);
void drawIrises(Canvas& cv, const Face& f, int side, Color color);  // side 0: both
void drawLashes(Canvas& cv, const Face& f, int item, float flutter);
void drawLids(Canvas& cv, const Face& f, bool closed);
void drawEyeShadow(Canvas& cv, const Face& f, Color c);
void drawBrows(Canvas& cv, const Face& f, const std::string& mood);
// Erases what is drawn from just under the resting brows upwards, so a
// picture laid over the face leaves the brows of the picture below showing.
void clearFromBrowsUp(Canvas& cv, const Face& f);
void drawLips(Canvas& cv, const Face& f, const std::string& mood, Color color);
void drawBlush(Canvas& cv, const Face& f, Color c);
Vec cheekCentre(const Face& f, int side);
void drawCheeks(Canvas& cv, const Face& f);

// girl_items.cpp
void drawEarring(Canvas& cv, Vec lobe, float s, int item, Color metal);
// A chain hanging from its ends at `neck` with a pendant, sized by `width`;
// `span` (half width, depth) shapes the chain's curve apart from the
// pendant's size, {0, 0} making it as wide as `width`.
void drawNecklace(Canvas& cv, Vec neck, float width, int item, Color metal, Vec span = {});
void drawHair(Canvas& cv, const Face& f, int item);
void drawDress(Canvas& cv, Vec top, float width, float height, int item);
void drawBag(Canvas& cv, Vec centre, float size, int item);
void drawShoes(Canvas& cv, Vec centre, float gap, float size, int item);

// girl_spa.cpp
void drawDirt(Canvas& cv, const Face& f);
void drawFaceDots(Canvas& cv, const Face& f);
void drawMask(Canvas& cv, const Face& f, Color c);
void drawSpraySheen(Canvas& cv, const Face& f);
void drawHairTowel(Canvas& cv, const Face& f);
// Parts drawn in their own picture's pixels: dark_circle, blackheads, floor_shadow.
void drawSmallCentred(Canvas& cv, const std::string& part);

}  // namespace asset_gen::girl
