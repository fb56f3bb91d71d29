/*
 * Makes textures from packed texels for the render tests, compares and prints packed pixels, and
 * reads PNG files back into memory. A packed pixel holds red in its low byte and alpha in its high
 * byte.
 */
#include "render_test_support.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace render_test {

engine::Texture2D* makeTexture(int width, int height, const std::vector<uint32_t>& texels) {
    std::vector<uint8_t> bytes(texels.size() * 4);
    std::memcpy(bytes.data(), texels.data(), bytes.size());
    // The caller owns the new texture and gives it up with release().
    return new engine::Texture2D(width, height, std::move(bytes), "test texture");
}

// The tolerance is inclusive and applies to each channel by itself.
bool near(uint32_t actual, uint32_t expected, int tolerance) {
    for (int ch = 0; ch < 4; ++ch) {
        int a = (actual >> (ch * 8)) & 0xff, e = (expected >> (ch * 8)) & 0xff;
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

std::string describe(uint32_t p) {
    std::ostringstream out;
    out << "rgba(" << (p & 0xff) << ", " << ((p >> 8) & 0xff) << ", " << ((p >> 16) & 0xff) << ", "
        << (p >> 24) << ")";
    return out.str();
}

RgbPicture readPng(const std::string& path) {
    RgbPicture picture;
    FILE* file = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened yields an untouched RgbPicture.
    if (!file) return picture;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so this must be set before the first read. A
    // channels value of 0 marks the failed decode.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        picture.channels = 0;
        return picture;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    picture.channels = png_get_channels(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    picture.bytes.resize(rowBytes * picture.height);
    for (int y = 0; y < picture.height; ++y)
        png_read_row(png, picture.bytes.data() + rowBytes * y, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return picture;
}

}  // namespace render_test
