#include "asset_gen/kinds.h"

#include <map>

namespace asset_gen {

bool isToolKind(const std::string& kind);  // draw_tools.cpp

DrawFn findKind(const std::string& kind) {
    static const std::map<std::string, DrawFn> table = {
        {"backdrop", drawBackdrop},
        {"round_button", drawRoundButton},
        {"label_button", drawLabelButton},
        {"panel", drawPanel},
        {"dim", drawDim},
        {"round_fade", drawRoundFade},
        {"title", drawTitle},
        {"shine", drawShine},
        {"cloud", drawCloud},
        {"building", drawBuilding},
        {"door", drawDoor},
        {"lamp", drawLamp},
        {"tree", drawTree},
        {"hedge", drawHedge},
        {"hand", drawHand},
        {"foam_hand", drawFoamHand},
        {"ring", drawRing},
        {"star", drawStar},
        {"shadow", drawShadow},
        {"dot", drawDot},
        {"soft_dot", drawSoftDot},
        {"dummy", drawDummy},
        {"arrow_tab", drawArrowTab},
        {"category_tool", drawCategoryTool},
        {"girl", drawGirlPart},
        {"thumb", drawThumb},
        {"strand", drawStrand},
    };
    auto it = table.find(kind);
    if (it != table.end()) return it->second;
    return isToolKind(kind) ? drawTool : nullptr;
}

}  // namespace asset_gen
