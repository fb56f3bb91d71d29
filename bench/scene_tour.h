#pragma once

#include <string>
#include <vector>

#include "bench/draw_list.h"

// The busiest frame (most quads) seen of each scene while the game is played
// headless from launch through the title, the level screen and each activity.
struct SceneFrame {
    std::string scene;
    DrawList frame;
};

// Boots the game with the default host services on `assetDir`, plays the tour and
// tears the engine down again. Scenes come in the order they were first met.
std::vector<SceneFrame> captureBusiestFrames(const std::string& assetDir);
