#include <cmath>
#include <vector>

#include "asset_gen/kinds.h"
#include "asset_gen/shapes.h"

namespace asset_gen {

// A hair strand rises from its root near the bottom centre (3 % of the height
// up, where the scene anchors it) to a thin tip at the top. It is drawn in
// light greys so that the scene's tint gives it its colour.
void drawStrand(Canvas& cv, const PictureRow& row) {
    float w = static_cast<float>(cv.width()), h = static_cast<float>(cv.height());
    std::string style = row.param("style", "straight");
    int frame = static_cast<int>(row.number("frame", 1));
    float phase = frame == 2 ? 0.9f : 0.0f;
    // The tip's outline ends inside the top edge.
    float rootY = h * 0.03f, tipY = h - 5.5f;
    float maxWidth = w * 0.55f;
    std::vector<Vec> centre;
    std::vector<float> radii;
    const int samples = 64;
    for (int i = 0; i <= samples; ++i) {
        float t = static_cast<float>(i) / samples;
        float y = rootY + (tipY - rootY) * t;
        float x = w / 2;
        float radius = maxWidth * (1.0f - 0.85f * t) * 0.5f + 0.8f;
        if (style == "curl") {
            float amp = (w * 0.3f - radius) * std::min(1.0f, t * 2.5f);
            x += amp * std::sin(t * 6.2832f * 3.5f + phase);
        } else if (style == "soft_curl") {
            float amp = (w * 0.26f - radius * 0.6f) * std::min(1.0f, t * 1.6f);
            x += amp * std::sin(t * 6.2832f * 1.6f + phase);
        } else {
            x += (frame == 2 ? 2.5f : -1.5f) * std::sin(t * 3.1416f) * t;
        }
        centre.push_back({x, y});
        radii.push_back(radius);
    }
    Shape strand = stroke(centre, radii);
    cv.fill(grow(strand, 1.2f), rgb(150, 150, 150));
    cv.fill(strand, [&](Vec p) {
        float t = (p.y - rootY) / (tipY - rootY);
        return mix(rgb(225, 225, 225), rgb(255, 255, 255), std::min(1.0f, t * 1.5f));
    });
    // Lines along the strand give it its hair look.
    for (int line = -1; line <= 1; ++line) {
        std::vector<Vec> pts;
        std::vector<float> rs;
        for (size_t i = 0; i < centre.size(); i += 2) {
            pts.push_back(centre[i] + Vec{radii[i] * 0.45f * static_cast<float>(line), 0});
            rs.push_back(0.7f);
        }
        cv.fill(stroke(pts, rs), line == 0 ? rgb(255, 255, 255, 0.9f) : rgb(170, 170, 170, 0.8f));
    }
    if (style == "curl") {
        for (size_t i = 8; i < centre.size(); i += 4)
            cv.fill(ellipse(centre[i], radii[i] * 0.7f, radii[i] * 0.3f), rgb(190, 190, 190, 0.7f));
    }
}

}  // namespace asset_gen
