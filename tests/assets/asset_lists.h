#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/png_reader.h"

// Reads the asset lists in assets/ and the generated pictures, for the asset
// tests.
namespace asset_test {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::string kind;
};

struct NamePattern {
    std::string pattern;  // with one "%d"
    int first = 0;
    int last = 0;
    std::string expand(int n) const;
};

std::string assetDir();
std::string sourceDir();

std::vector<Picture> pictureList();
std::map<std::string, Picture> pictureTable();
std::vector<std::string> soundNames();
std::vector<std::string> dataFileNames();
std::vector<NamePattern> namePatterns();
// Every file name the lists promise: pictures, sounds, data and the layout
// file that the generator computes.
std::vector<std::string> allListedNames();

using Image = PngPicture;

// Size and colour type from the PNG header; nullopt when not a PNG.
std::optional<Image> readPngHeader(const std::string& path);
// The whole picture as 8-bit RGBA, rows from the top.
std::optional<Image> readImage(const std::string& path);

}  // namespace asset_test
