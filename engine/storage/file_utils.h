#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/value.h"

namespace engine {

// Finds assets by name in the search paths and knows the writable folder.
class FileUtils {
public:
    FileUtils(std::vector<std::string> searchPaths, std::string writablePath);

    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Full path of an asset, or "" when no search path has it. Absolute paths
    // are returned as given when the file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Ends with "/".
    const std::string& getWritablePath() const { return writablePath_; }

    std::optional<std::string> getStringFromFile(const std::string& name) const;
    // The dictionary of a property-list asset; an empty map (logged) when it is
    // missing or malformed.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
