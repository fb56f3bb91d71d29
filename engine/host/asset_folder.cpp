/*
 * Checks a folder from the cheapest test to the most specific and returns the first problem as
 * text.
 */
#include "engine/host/asset_folder.h"

#include <filesystem>

namespace engine {

std::string assetFolderProblem(const std::string& dir, std::span<const char* const> expected) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return "no asset folder " + dir;
    if (!fs::is_directory(dir, ec)) return dir + " is not an asset folder (not a folder)";
    // One regular file found is enough; an empty list refuses every folder.
    for (const char* name : expected)
        if (fs::is_regular_file(fs::path(dir) / name, ec)) return "";
    return dir + " holds none of the game's pictures (not an asset folder)";
}

}  // namespace engine
