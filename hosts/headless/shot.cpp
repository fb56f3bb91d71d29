#include "hosts/headless/shot.h"

bool takeShot(const std::string& /*file*/, std::string& error) {
    error = "shot: pictures are not available in this build";
    return false;
}
