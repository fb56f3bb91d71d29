#pragma once

#include <string>
#include <vector>

#include "asset_gen/asset_list.h"
#include "asset_gen/canvas.h"

namespace asset_gen {

// Where the salon's strands are rooted, as the salon shows them (salon layer
// points, after the scene's own root adjustments), and the values to write
// into the layout file so that the scene's adjustments land them there.
struct HairRoots {
    std::vector<Vec> frontShown, backShown;
    std::vector<Vec> frontStored, backStored;
};

HairRoots computeHairRoots();

// The scene moves some roots when it builds the strands; these undo that, so
// that a stored root is adjusted back onto the wanted one.
Vec storedFrontRoot(Vec shown);
Vec storedBackRoot(Vec shown);
// The scene's adjustments themselves (to check the round trip).
Vec adjustFrontRoot(Vec stored);
Vec adjustBackRoot(Vec stored);

// "HairSalonConfig.plist": the eight face parts at the positions of their
// rows in the picture list, and the strand roots. Empty, with a message in
// `error`, when a face-part row is missing.
std::string hairSalonConfigPlist(const std::vector<PictureRow>& rows, std::string* error);

}  // namespace asset_gen
