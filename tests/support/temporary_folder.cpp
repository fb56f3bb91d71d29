/*
 * Builds a name pattern under the system's temporary folder and lets mkdtemp create the folder.
 */
#include "support/temporary_folder.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

std::string makeTemporaryFolder(const std::string& prefix) {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the unique name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) return {};
    return buffer.data();
}
