#pragma once

#include <string>

namespace engine {

class SoftwareRenderer;

// Draws the director's current frame (running scene or transition) over
// opaque black, as the window shows it. The target should have the window's
// size in points.
void drawFrame(SoftwareRenderer& target);

// Draws the current frame at the window's size and saves it as an RGB PNG.
// False, with a reason in `error`, when it cannot be written.
bool saveFramePicture(const std::string& path, std::string& error);

}  // namespace engine
