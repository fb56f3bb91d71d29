#pragma once

#include <string>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"

namespace asset_gen {

using DrawFn = void (*)(Canvas&, const PictureRow&);

// The drawing routine of a picture kind, or null for an unknown kind.
DrawFn findKind(const std::string& kind);

// Routines by group (draw_ui.cpp, draw_tools.cpp, draw_girl.cpp, draw_hair.cpp).
void drawBackdrop(Canvas&, const PictureRow&);
void drawRoundButton(Canvas&, const PictureRow&);
void drawLabelButton(Canvas&, const PictureRow&);
void drawPanel(Canvas&, const PictureRow&);
void drawDim(Canvas&, const PictureRow&);
void drawRoundFade(Canvas&, const PictureRow&);
void drawTitle(Canvas&, const PictureRow&);
void drawShine(Canvas&, const PictureRow&);
void drawCloud(Canvas&, const PictureRow&);
void drawBuilding(Canvas&, const PictureRow&);
void drawDoor(Canvas&, const PictureRow&);
void drawLamp(Canvas&, const PictureRow&);
void drawTree(Canvas&, const PictureRow&);
void drawHedge(Canvas&, const PictureRow&);
void drawHand(Canvas&, const PictureRow&);
void drawFoamHand(Canvas&, const PictureRow&);
void drawRing(Canvas&, const PictureRow&);
void drawStar(Canvas&, const PictureRow&);
void drawShadow(Canvas&, const PictureRow&);
void drawDot(Canvas&, const PictureRow&);
void drawSoftDot(Canvas&, const PictureRow&);
void drawDummy(Canvas&, const PictureRow&);
void drawArrowTab(Canvas&, const PictureRow&);
void drawCategoryTool(Canvas&, const PictureRow&);

void drawTool(Canvas&, const PictureRow&);  // every hand-held tool, by kind

void drawGirlPart(Canvas&, const PictureRow&);
void drawThumb(Canvas&, const PictureRow&);

void drawStrand(Canvas&, const PictureRow&);

}  // namespace asset_gen
