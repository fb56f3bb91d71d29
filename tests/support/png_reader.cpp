/*
 * Reads a PNG through libpng's low-level interface: the signature is checked first, then the
 * header, then the pixels if they are asked for. Each failure ends in nullopt, with the file
 * closed by its unique_ptr.
 */
#include "support/png_reader.h"

#include <png.h>

#include <cstdio>
#include <memory>

std::optional<PngPicture> readPngFile(const std::string& path, PngPixels pixels) {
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
    PngPicture picture;
    // libpng reports errors by jumping back here, so this must be set before the first call that
    // reads.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    // The eight signature bytes are already consumed; without this libpng would look for them
    // again.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    png_byte type = png_get_color_type(png, info);
    picture.hasAlpha =
        (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    if (pixels != PngPixels::None) {
        // Palette, grey, low-bit and 16-bit pictures all become four 8-bit channels, with alpha
        // 255 where the file has no transparency.
        if (pixels == PngPixels::Rgba) {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        }
        png_set_interlace_handling(png);
        // Channel count and row size are asked for after this update, so they describe the
        // converted pixels. A 3 x 2 RGBA picture has 12-byte rows, starting at bytes 0 and 12.
        png_read_update_info(png, info);
        picture.channels = png_get_channels(png, info);
        const size_t rowBytes = png_get_rowbytes(png, info);
        picture.bytes.resize(rowBytes * static_cast<size_t>(picture.height));
        std::vector<png_bytep> rows(static_cast<size_t>(picture.height));
        for (size_t y = 0; y < rows.size(); ++y) rows[y] = &picture.bytes[y * rowBytes];
        png_read_image(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
}
