/*
 * Renders the director's current scene into a software target, either one the caller supplies or a
 * temporary one sized to the window and saved as PNG.
 */
#include "engine/render/software/frame_picture.h"

#include <cmath>

#include "engine/director/director.h"
#include "engine/render/software/software_renderer.h"

namespace engine {

void drawFrame(SoftwareRenderer& target) {
    target.clear(Color4B{0, 0, 0, 255});
    Director::getInstance()->drawScene(target);
}

bool saveFramePicture(const std::string& path, std::string& error) {
    Size window = Director::getInstance()->getWinSize();
    int width = static_cast<int>(std::lround(window.width));
    int height = static_cast<int>(std::lround(window.height));
    // Checked after rounding, so a window 0.4 points wide counts as 0 and is refused before a
    // renderer is built.
    if (width <= 0 || height <= 0) {
        error = "shot: the window has no size yet";
        return false;
    }
    SoftwareRenderer renderer(width, height);
    drawFrame(renderer);
    if (!renderer.saveToPng(path)) {
        error = "shot: cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
