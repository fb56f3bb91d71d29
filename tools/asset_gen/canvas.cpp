/*
 * Paints shapes into a float picture and writes it out as a PNG. Drawing points go through the
 * current scale and offset to pixels, and each pixel's signed distance to the shape becomes a
 * coverage that blends the colour in or erases what is there. The buffer holds premultiplied
 * colour, which lets layers and scaled copies be combined without a division; reading a pixel back
 * divides the alpha out. The mapping has to be set before the shapes that rely on it are painted.
 */
#include "asset_gen/canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace asset_gen {

float length(Vec v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
Vec lerp(Vec a, Vec b, float t) {
    return a + (b - a) * t;
}
// Counter-clockwise where y points up: (1, 0) turned by 90 degrees gives (0, 1).
Vec rotate(Vec v, float degrees) {
    float r = degrees * 3.14159265f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color rgb(int r, int g, int b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

Color parseColor(const std::string& text, Color fallback) {
    if (text.size() != 7 && text.size() != 9) return fallback;
    if (text[0] != '#') return fallback;
    unsigned value[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned v = 0;
        if (std::sscanf(text.substr(1 + i * 2, 2).c_str(), "%2x", &v) != 1) return fallback;
        value[i] = v;
    }
    return rgb(static_cast<int>(value[0]), static_cast<int>(value[1]), static_cast<int>(value[2]),
               value[3] / 255.0f);
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Up to 1 the channels are scaled down; above 1 they move towards white by the part over 1, so
// 1.15 takes a channel of 0.6 to 0.66, and 2 or more gives white. Alpha is kept.
Color shade(Color c, float factor) {
    if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    float t = std::min(1.0f, factor - 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      premultiplied_(static_cast<size_t>(width) * height * 4, 0.0f) {
    setPixelSpace();
}

void Canvas::setPixelSpace() {
    setMapping(1, 0, -1, static_cast<float>(height_));
}

// Neither scale may be 0, as paint and inside divide by both. A negative sy turns y upwards.
// Shapes painted earlier stay where they are.
void Canvas::setMapping(float sx, float ox, float sy, float oy) {
    sx_ = sx;
    ox_ = ox;
    sy_ = sy;
    oy_ = oy;
}

void Canvas::fill(const Shape& shape, Color color) {
    paint(
        shape, [color](Vec) { return color; }, false, 1.0f);
}

void Canvas::fill(const Shape& shape, const Paint& paint_) {
    paint(shape, paint_, false, 1.0f);
}

void Canvas::erase(const Shape& shape, float amount) {
    paint(
        shape, [](Vec) { return Color{}; }, true, amount);
}

void Canvas::paint(const Shape& shape, const Paint& paintAt, bool eraseMode, float amount) {
    float px0 = shape.min.x * sx_ + ox_, px1 = shape.max.x * sx_ + ox_;
    float py0 = shape.min.y * sy_ + oy_, py1 = shape.max.y * sy_ + oy_;
    // A negative scale swaps the ends, hence min and max. Two spare pixels hold the soft edge, and
    // the limits of the picture leave the loops empty for a shape wholly outside it.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min(px0, px1))) - 2);
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(std::max(px0, px1))) + 2);
    int y0 = std::max(0, static_cast<int>(std::floor(std::min(py0, py1))) - 2);
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(py0, py1))) + 2);
    // One pixel in drawing units, for the width of the soft edge.
    float unit = 1.0f / std::max(1e-6f, std::min(std::fabs(sx_), std::fabs(sy_)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec p{(x + 0.5f - ox_) / sx_, (y + 0.5f - oy_) / sy_};
            float d = shape.distance(p) / unit;
            // The soft edge is one pixel wide: a pixel centre half a pixel inside gives 1, one on
            // the outline 0.5, one half a pixel outside 0.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            float* px = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
            if (eraseMode) {
                float keep = 1.0f - coverage * amount;
                // All four channels shrink alike, so the straight colour stays and the alpha
                // falls: red 0.4 at alpha 0.8 becomes 0.2 at 0.4, which is still 0.5 once divided.
                for (int i = 0; i < 4; ++i) px[i] *= keep;
                continue;
            }
            Color c = paintAt(p);
            float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
            px[0] = c.r * a + px[0] * (1 - a);
            px[1] = c.g * a + px[1] * (1 - a);
            px[2] = c.b * a + px[2] * (1 - a);
            px[3] = a + px[3] * (1 - a);
        }
    }
}

Vec Canvas::toPixel(Vec p) const {
    return {p.x * sx_ + ox_, p.y * sy_ + oy_};
}

Vec Area::keep(Vec p, float reach) const {
    auto clampTo = [](float v, float lo, float hi) {
        // A box too small for the disc puts lo above hi, which std::clamp does not allow, so the
        // middle is taken. For 0 to 10 with reach 6, lo is 6, hi is 4 and the result is 5.
        return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
    };
    return {clampTo(p.x, min.x + reach, max.x - reach), clampTo(p.y, min.y + reach, max.y - reach)};
}

Area Canvas::inside(float margin) const {
    auto unit = [&](float px, float py) { return Vec{(px - ox_) / sx_, (py - oy_) / sy_}; };
    Vec a = unit(margin, margin);
    Vec b = unit(static_cast<float>(width_) - margin, static_cast<float>(height_) - margin);
    // With y up, the pixel corner at the top left has the larger y, so the corners are sorted. A
    // 100 x 80 canvas in pixel space with margin 1.25 gives x 1.25 to 98.75 and y 1.25 to 78.75.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Vec Canvas::pixelScale() const {
    return {std::fabs(sx_), std::fabs(sy_)};
}

void Canvas::blendPremultiplied(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float* px = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
    float keep = 1 - std::clamp(c.a, 0.0f, 1.0f);
    px[0] = c.r + px[0] * keep;
    px[1] = c.g + px[1] * keep;
    px[2] = c.b + px[2] * keep;
    px[3] = c.a + px[3] * keep;
}

Color Canvas::pixel(int x, int y) const {
    const float* px = &premultiplied_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Avoids 0 / 0 on an unpainted pixel. x and y are not checked here and must lie in the
    // picture.
    if (px[3] <= 0) return {0, 0, 0, 0};
    return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

bool Canvas::isEmpty() const {
    for (size_t i = 3; i < premultiplied_.size(); i += 4)
        if (premultiplied_[i] > 0) return false;
    return true;
}

bool Canvas::savePng(const std::string& path) const {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // On an error libpng jumps back to this setjmp, which then returns non-zero, so a failure in
    // any later png call ends in this branch. The file closes itself through its unique_ptr on
    // each return.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width_) * 4);
    auto toByte = [](float v) {
        return static_cast<png_byte>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // PNG stores straight colour, so the premultiplied values must not be written as they
            // are.
            Color c = pixel(x, y);
            png_byte* out = &row[static_cast<size_t>(x) * 4];
            out[0] = toByte(c.r);
            out[1] = toByte(c.g);
            out[2] = toByte(c.b);
            out[3] = toByte(c.a);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

void Canvas::blitScaled(const Canvas& source, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j) {
        int ty = y + j;
        if (ty < 0 || ty >= height_) continue;
        // Takes one source pixel without averaging: a source 100 rows high drawn at h = 50 reads
        // row 20 for j = 10.
        int sy = std::min(source.height_ - 1, j * source.height_ / std::max(1, h));
        for (int i = 0; i < w; ++i) {
            int tx = x + i;
            if (tx < 0 || tx >= width_) continue;
            int sx = std::min(source.width_ - 1, i * source.width_ / std::max(1, w));
            const float* s =
                &source.premultiplied_[(static_cast<size_t>(sy) * source.width_ + sx) * 4];
            float* d = &premultiplied_[(static_cast<size_t>(ty) * width_ + tx) * 4];
            for (int k = 0; k < 4; ++k) d[k] = s[k] + d[k] * (1 - s[3]);
        }
    }
}

}  // namespace asset_gen
