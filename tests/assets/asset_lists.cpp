/*
 * Turns the tab-separated lists of the source tree into plain values for the asset tests. One
 * table reader drops headers and comments and splits the lines, and the picture, sound and pattern
 * functions pick their columns from its rows. Data file names come from a folder listing instead.
 * Nothing is cached, so each call reads the disk again.
 */
#include "asset_lists.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace asset_test {

namespace {

// A file that cannot be opened gives no rows. An empty cell in the middle of a line is kept, but
// one after the last tab is lost: "a\tb\t" gives two columns.
std::vector<std::vector<std::string>> readTable(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("name\t", 0) == 0 ||
            line.rfind("pattern\t", 0) == 0)
            continue;
        std::vector<std::string> cols;
        std::string col;
        std::istringstream cells(line);
        while (std::getline(cells, col, '\t')) cols.push_back(col);
        rows.push_back(cols);
    }
    return rows;
}

}  // namespace

// The pattern must contain "%d", since both cuts are made around it: "Setting_%d_1.png" with 3
// becomes "Setting_3_1.png".
std::string NamePattern::expand(int n) const {
    size_t at = pattern.find("%d");
    return pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2);
}

std::string assetDir() {
    return GAME_ASSET_DIR;
}
std::string sourceDir() {
    return GAME_SOURCE_DIR;
}

std::vector<Picture> pictureList() {
    std::vector<Picture> list;
    for (const auto& cols : readTable(sourceDir() + "/assets/pictures.tsv")) {
        if (cols.size() < 4) continue;
        list.push_back({cols[0], std::atoi(cols[1].c_str()), std::atoi(cols[2].c_str()), cols[3]});
    }
    return list;
}

std::map<std::string, Picture> pictureTable() {
    std::map<std::string, Picture> table;
    // If a name is listed twice, the later row replaces the earlier one.
    for (const Picture& p : pictureList()) table[p.name] = p;
    return table;
}

std::vector<std::string> soundNames() {
    std::vector<std::string> names;
    for (const auto& cols : readTable(sourceDir() + "/assets/sounds.tsv"))
        if (!cols.empty()) names.push_back(cols[0]);
    return names;
}

std::vector<std::string> dataFileNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir() + "/assets/data"))
        if (entry.path().extension() == ".plist") names.push_back(entry.path().filename().string());
    return names;
}

std::vector<NamePattern> namePatterns() {
    std::vector<NamePattern> patterns;
    for (const auto& cols : readTable(sourceDir() + "/assets/patterns.tsv"))
        if (cols.size() == 3)
            patterns.push_back({cols[0], std::atoi(cols[1].c_str()), std::atoi(cols[2].c_str())});
    return patterns;
}

std::vector<std::string> allListedNames() {
    std::vector<std::string> names;
    // Duplicates are kept, which lets the uniqueness test see them.
    for (const Picture& p : pictureList()) names.push_back(p.name);
    for (const std::string& s : soundNames()) names.push_back(s);
    for (const std::string& d : dataFileNames()) names.push_back(d);
    names.push_back("HairSalonConfig.plist");
    return names;
}

std::optional<Image> readPngHeader(const std::string& path) {
    return readPngFile(path, PngPixels::None);
}
std::optional<Image> readImage(const std::string& path) {
    return readPngFile(path, PngPixels::Rgba);
}

}  // namespace asset_test
