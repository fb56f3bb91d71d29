#pragma once

#include <string>
#include <vector>

#include "asset_gen/asset_list.h"

namespace asset_gen {

// A rough first frame of a scene, laid out from the scene's positions, to
// check by eye that the pictures of one face line up and that the panels
// read well before the scene itself exists. Names: spa, spa_masks, makeup,
// makeup_look, dressup, dressup_look.
bool writeScenePreview(const std::vector<PictureRow>& rows, const std::string& scene,
                       const std::string& path);

}  // namespace asset_gen
