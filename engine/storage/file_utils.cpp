/*
 * Turns asset names into paths of regular files and reads those files as text or property lists.
 * Every read goes through fullPathForFilename, which tries the search paths in order, so an
 * earlier folder hides a file of the same name in a later one. Nothing is cached: each lookup asks
 * the file system again, and new search paths count from the next call.
 */
#include "engine/storage/file_utils.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/log.h"
#include "engine/storage/plist.h"

namespace engine {

namespace {

// An empty path stays empty; a slash added to it would turn it into the file system root.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Asset names are relative to the search paths; a ".." segment would let a
// name reach outside them.
bool climbsOut(const std::string& name) {
    // Compares whole segments: "a/../b" is caught at its second segment, while "a..b/c" passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

FileUtils::FileUtils(std::vector<std::string> searchPaths, std::string writablePath)
    : writablePath_(withTrailingSlash(std::move(writablePath))) {
    setSearchPaths(std::move(searchPaths));
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (std::string& p : paths) {
        // Made absolute once, so a resolved path is final: looked up again (a
        // description's path, a picture beside it) it names the same file
        // instead of being searched for under the folder a second time.
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(p, ec);
        // An empty entry, or one that cannot be made absolute, is kept as given. Otherwise
        // "res/../data" with "/app" as the working directory becomes "/app/data" and then gets its
        // slash.
        if (!p.empty() && !ec) p = absolute.lexically_normal().string();
        searchPaths_.push_back(withTrailingSlash(std::move(p)));
    }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (climbsOut(name)) {
        engineLog("refused file name with \"..\": " + name);
        return {};
    }
    // Runs after the ".." check, so absolute names are held to that rule too.
    if (name.front() == '/') return isRegularFile(name) ? name : std::string();
    for (const std::string& dir : searchPaths_) {
        std::string candidate = dir + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    // An existing but empty file gives "", which callers can tell from the nullopt of a missing
    // one.
    return content.str();
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    std::optional<std::string> text = getStringFromFile(name);
    if (!text) {
        engineLog("missing property list " + name);
        return {};
    }
    std::optional<Value> root = parsePlist(*text);
    // A well-formed list with another kind of root, such as an array, is refused like a broken
    // one.
    if (!root || root->type() != Value::Type::Map) {
        engineLog("malformed property list " + name + " (not a dictionary)");
        return {};
    }
    return std::move(root->asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    std::optional<std::string> text = getStringFromFile(name);
    if (!text) {
        engineLog("missing property list " + name);
        return {};
    }
    std::optional<Value> root = parsePlist(*text);
    if (!root || root->type() != Value::Type::Vector) {
        engineLog("malformed property list " + name + " (not an array)");
        return {};
    }
    return std::move(root->asValueVector());
}

}  // namespace engine
