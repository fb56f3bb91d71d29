#include "asset_lists.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace asset_test {

namespace {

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

std::optional<Image> readPng(const std::string& path, bool pixels) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    unsigned char signature[8] = {};
    if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    Image image;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    png_byte type = png_get_color_type(png, info);
    image.hasAlpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    if (pixels) {
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
        std::vector<png_bytep> rows(static_cast<size_t>(image.height));
        for (int y = 0; y < image.height; ++y)
            rows[static_cast<size_t>(y)] = &image.rgba[static_cast<size_t>(y) * image.width * 4];
        png_read_image(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

}  // namespace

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
    for (const Picture& p : pictureList()) names.push_back(p.name);
    for (const std::string& s : soundNames()) names.push_back(s);
    for (const std::string& d : dataFileNames()) names.push_back(d);
    names.push_back("HairSalonConfig.plist");
    return names;
}

std::optional<Image> readPngHeader(const std::string& path) {
    return readPng(path, false);
}
std::optional<Image> readImage(const std::string& path) {
    return readPng(path, true);
}

}  // namespace asset_test
