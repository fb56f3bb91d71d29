#pragma once

#include <string>

// Saves a picture of the current frame to `file` (PNG). Returns false with a
// reason when it cannot.
bool takeShot(const std::string& file, std::string& error);
