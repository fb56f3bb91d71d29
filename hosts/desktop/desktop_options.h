#pragma once

#include <cstdint>
#include <string>

// What game-desktop is started with.
struct DesktopOptions {
    std::string assets;
    std::string data;  // writable folder; "" = a per-user folder
    std::string language = "en";
    uint64_t seed = 1;
    float scale = 0.75f;  // window size as a share of 768 x 1024
};

// False (with a message on stderr) for a bad command line.
bool parseDesktopOptions(int argc, char** argv, DesktopOptions& options);
void printDesktopUsage();
