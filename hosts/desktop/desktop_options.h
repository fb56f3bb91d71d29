#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// What game-desktop is started with.
struct DesktopOptions {
    std::string assets;
    std::string data;  // writable folder; "" = a per-user folder
    std::string language = "en";
    uint64_t seed = 1;
    // Window size as a share of 768 x 1024; none = the largest that fits.
    std::optional<double> scale;
};

enum class DesktopCommand { Run, Help, Bad };

// Run with the options filled in; Help for --help; Bad (with a message on
// stderr naming the argument and pointing to --help) for a bad command line.
DesktopCommand parseDesktopOptions(int argc, char** argv, DesktopOptions& options);
void printDesktopUsage(std::ostream& out);
