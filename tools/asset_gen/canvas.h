#pragma once

#include <functional>
#include <string>
#include <vector>

namespace asset_gen {

struct Vec {
    float x = 0;
    float y = 0;
};

inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, float s) {
    return {a.x * s, a.y * s};
}
float length(Vec v);
float dot(Vec a, Vec b);
Vec lerp(Vec a, Vec b, float t);
Vec rotate(Vec v, float degrees);

// Straight (not premultiplied) colour, components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};
Color rgb(int r, int g, int b, float a = 1.0f);
// "#rrggbb" or "#rrggbbaa"; the fallback when the text is not a colour.
Color parseColor(const std::string& text, Color fallback);
Color mix(Color a, Color b, float t);
Color shade(Color c, float factor);  // < 1 darker, > 1 lighter
Color withAlpha(Color c, float a);

// An area given by its signed distance (negative inside) in drawing units,
// and a box that holds it.
struct Shape {
    std::function<float(Vec)> distance;
    Vec min;
    Vec max;
};

using Paint = std::function<Color(Vec)>;

// A box in drawing units.
struct Area {
    Vec min;
    Vec max;
    // True when a disc of radius `reach` around p lies in the box.
    bool holds(Vec p, float reach = 0) const {
        return p.x - reach >= min.x && p.x + reach <= max.x && p.y - reach >= min.y &&
               p.y + reach <= max.y;
    }
    // The nearest point to p whose disc of radius `reach` lies in the box.
    Vec keep(Vec p, float reach = 0) const;
};

// An RGBA picture that shapes are painted into with anti-aliased edges.
// Drawing coordinates map to pixels by a scale and an offset per axis, so a
// picture can be drawn in the units of the scene it is shown in.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Drawing units: origin at the picture's bottom-left, y up, one unit a pixel.
    void setPixelSpace();
    // Drawing point (x, y) lands on pixel (x * sx + ox, y * sy + oy), pixel rows
    // counted from the top.
    void setMapping(float sx, float ox, float sy, float oy);

    void fill(const Shape& shape, Color color);
    void fill(const Shape& shape, const Paint& paint);
    // Lowers the alpha of what is already painted where the shape is.
    void erase(const Shape& shape, float amount = 1.0f);

    // Where a drawing point lands, in pixels (rows from the top), and how many
    // pixels one drawing unit spans along each axis.
    Vec toPixel(Vec p) const;
    Vec pixelScale() const;
    // The part of the picture, in drawing units, that lies at least `margin`
    // pixels inside its edges: a drawing kept in it leaves the outermost rows
    // and columns clean, as its soft edge is half a pixel wide.
    Area inside(float margin = 1.25f) const;
    // Paints one premultiplied colour over pixel (x, y), rows from the top;
    // how drawn text (text.h) reaches the picture.
    void blendPremultiplied(int x, int y, Color premultiplied);

    // What went wrong while drawing (a text no font can draw, ...); the
    // generator refuses a picture that has any.
    void report(const std::string& problem) { problems_.push_back(problem); }
    const std::vector<std::string>& problems() const { return problems_; }

    Color pixel(int x, int y) const;
    // True while nothing has been painted.
    bool isEmpty() const;
    bool savePng(const std::string& path) const;
    // Copies another canvas scaled into the rectangle at (x, y) of size w x h
    // (pixel units, rows from the top), used for the contact sheet.
    void blitScaled(const Canvas& source, int x, int y, int w, int h);

private:
    void paint(const Shape& shape, const Paint& paint, bool eraseMode, float amount);

    int width_;
    int height_;
    float sx_ = 1, ox_ = 0, sy_ = -1, oy_ = 0;
    std::vector<float> premultiplied_;  // r, g, b, a per pixel
    std::vector<std::string> problems_;
};

}  // namespace asset_gen
