#pragma once

// Pictures of the game's first scenes (splash and title), which every asset
// folder holds: a folder with none of them is not one of the game's.
inline constexpr const char* kFirstScenePictures[] = {
    "splash_veltrano_portarit.png", "play_portrait.png", "MS_Background.png", "MS_Char_1.png"};
