/*
 * Passes a shot request straight to the engine, error string included.
 */
#include "hosts/headless/shot.h"

#include "engine/render/software/frame_picture.h"

bool takeShot(const std::string& file, std::string& error) {
    return engine::saveFramePicture(file, error);
}
