/*
 * Saves a picture by dropping its alpha bytes, encoding the rest through libpng into a temporary
 * file and renaming that to the final path. The encoder reports failure as a plain false, whether
 * libpng could not start or gave up midway, so the caller has one cleanup path.
 */
#include "engine/render/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "engine/platform/log.h"

namespace engine {

namespace {

// libpng requires that its error handler not return, so this one logs and jumps back to the setjmp
// in encode.
void onPngError(png_structp png, png_const_charp message) {
    engineLog(std::string("png write error: ") + message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp message) {
    engineLog(std::string("png write warning: ") + message);
}

// Kept apart from the setjmp frame so no C++ object lives across longjmp.
bool encode(FILE* file, int width, int height, const std::vector<png_bytep>& rows) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Zero on the first pass; an error in any later libpng call lands here again with 1, and the
    // structs are freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A low zlib level: faster saves for somewhat larger files, with the same pixels.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePngRgb(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        engineLog("cannot save \"" + path + "\": empty picture");
        return false;
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
    std::vector<png_bytep> rows(height);
    // The rows point into rgb rather than copying it, so rgb must stay alive and unresized until
    // encode returns.
    for (int y = 0; y < height; ++y) rows[y] = rgb.data() + static_cast<size_t>(y) * width * 3;

    std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        engineLog("cannot save \"" + path + "\": cannot open for writing");
        return false;
    }
    bool encoded = encode(file, width, height, rows);
    // Closing flushes buffered data, so a full disk may show up only here; the file is closed even
    // when encoding failed.
    bool closed = std::fclose(file) == 0;
    // The order matters: the rename runs only after a complete encode and close, so until then an
    // earlier picture at this path stays untouched.
    if (!encoded || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        engineLog("cannot save \"" + path + "\": write failed");
        return false;
    }
    return true;
}

}  // namespace engine
