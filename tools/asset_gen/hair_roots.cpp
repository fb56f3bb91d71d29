#include "asset_gen/hair_roots.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace asset_gen {

namespace {

// The salon girl's head as the salon shows it (see scene_geometry.cpp).
const Vec kHeadCentre{384, 650};
constexpr float kCrownRx = 118, kCrownRy = 140;
constexpr float kFullLength = 240;  // the strand pictures' height

Vec onCrown(float degreesFromTop, float scale) {
    float a = degreesFromTop * 3.14159265f / 180.0f;
    return {kHeadCentre.x + std::sin(a) * kCrownRx * scale,
            kHeadCentre.y + std::cos(a) * kCrownRy * scale};
}

// A small, repeatable offset so the roots do not sit on a perfect curve.
float jitter(int i, float amount) {
    return amount * std::sin(static_cast<float>(i) * 12.9898f) * 0.5f;
}

enum class Front { LeftCurl, RightCurl, Bang };
enum class Back { LeftCurl, RightCurl, HangRight, HangLeft, Short };

// The kind of each strand in the default hairstyle, by index.
Front frontKind(int k) {
    auto in = [k](int a, int b) { return k >= a && k <= b; };
    if (in(0, 6) || in(9, 13) || in(34, 39) || in(67, 68) || in(91, 92)) return Front::LeftCurl;
    if (in(26, 33) || in(60, 66) || in(87, 90) || k == 109) return Front::RightCurl;
    return Front::Bang;
}

Back backKind(int k) {
    auto in = [k](int a, int b) { return k >= a && k <= b; };
    if (in(0, 21) || in(23, 24)) return Back::LeftCurl;
    if (in(25, 31) || k == 33) return Back::HangRight;
    if (k == 32 || in(34, 46)) return Back::HangLeft;
    if (in(77, 78)) return Back::Short;
    return Back::RightCurl;
}

// The fringe rows of the default hairstyle (strand ranges) and their lengths.
struct BangRow {
    int first, last;
};
const BangRow kBangRows[] = {{7, 8}, {14, 25}, {40, 59}, {69, 86}, {93, 108}, {110, 129}};

float bangLength(int k) {
    static const std::map<int, float> lengths = {
        {7, 0.168975f},  {8, 0.152355f},  {14, 0.243767f}, {15, 0.249307f}, {16, 0.263158f},
        {17, 0.257618f}, {18, 0.254848f}, {19, 0.243767f}, {20, 0.235457f}, {21, 0.221607f},
        {22, 0.210526f}, {23, 0.182825f}, {24, 0.168975f}, {25, 0.152355f}, {40, 0.33241f},
        {41, 0.354571f}, {42, 0.376731f}, {43, 0.401662f}, {44, 0.426593f}, {45, 0.434903f},
        {46, 0.443213f}, {47, 0.457064f}, {48, 0.465374f}, {49, 0.473684f}, {50, 0.462604f},
        {51, 0.465374f}, {52, 0.443213f}, {53, 0.426593f}, {54, 0.421053f}, {55, 0.407202f},
        {56, 0.376731f}, {57, 0.354571f}, {58, 0.33795f},  {59, 0.313019f}};
    auto it = lengths.find(k);
    return it == lengths.end() ? 0.33f : it->second;
}

}  // namespace

Vec adjustFrontRoot(Vec p) {
    if (p.y > 660) p.y -= 105;
    if (p.y > 790) p.y -= 55;
    if (p.x > 580) p.x -= 27;
    return p;
}

Vec adjustBackRoot(Vec p) {
    if (p.y < 450)
        p.y += 35;
    else if (p.y > 720)
        p.y -= 67;
    else if (p.y > 660)
        p.y -= 50;
    return p;
}

Vec storedFrontRoot(Vec shown) {
    Vec s = shown;
    if (shown.y > 790)
        s.y = shown.y + 160;
    else if (shown.y > 660)
        s.y = shown.y + 105;
    if (shown.x > 553) s.x = shown.x + 27;
    return s;
}

Vec storedBackRoot(Vec shown) {
    Vec s = shown;
    if (shown.y < 485)
        s.y = shown.y - 35;
    else if (shown.y > 660)
        s.y = shown.y + 67;
    return s;
}

HairRoots computeHairRoots() {
    HairRoots roots;
    roots.frontShown.resize(130);
    int leftIndex = 0, rightIndex = 0;
    for (int k = 0; k < 130; ++k) {
        Front kind = frontKind(k);
        if (kind == Front::LeftCurl) {
            float t = static_cast<float>(leftIndex++) / 21.0f;
            roots.frontShown[static_cast<size_t>(k)] = onCrown(-92 + 52 * t + jitter(k, 6), 0.96f);
        } else if (kind == Front::RightCurl) {
            float t = static_cast<float>(rightIndex++) / 19.0f;
            roots.frontShown[static_cast<size_t>(k)] = onCrown(92 - 52 * t + jitter(k, 6), 0.96f);
        }
    }
    // Each fringe row spans the forehead from left to right; its roots sit so
    // high that the tips end along one fringe line above the eyebrows.
    for (const BangRow& row : kBangRows) {
        int n = row.last - row.first + 1;
        for (int k = row.first; k <= row.last; ++k) {
            float t = n == 1 ? 0.5f : static_cast<float>(k - row.first) / static_cast<float>(n - 1);
            float degrees = -40 + 80 * t + jitter(k, 5);
            Vec top = onCrown(degrees, 0.97f);
            float len = bangLength(k) * kFullLength;
            float fringeY = 698 + 0.005f * (top.x - kHeadCentre.x) * (top.x - kHeadCentre.x);
            float y = std::min(top.y - 4, fringeY + len);
            roots.frontShown[static_cast<size_t>(k)] = {top.x, y};
        }
    }
    roots.backShown.resize(81);
    int counters[5] = {0, 0, 0, 0, 0};
    const int totals[5] = {24, 33, 8, 14, 2};
    for (int k = 0; k < 81; ++k) {
        Back kind = backKind(k);
        int i = counters[static_cast<int>(kind)]++;
        float t = static_cast<float>(i) /
                  static_cast<float>(std::max(1, totals[static_cast<int>(kind)] - 1));
        Vec p;
        switch (kind) {
            case Back::LeftCurl:
                p = onCrown(-86 + 70 * t + jitter(k, 4), 0.92f);
                break;
            case Back::RightCurl:
                p = onCrown(86 - 70 * t + jitter(k, 4), 0.92f);
                break;
            case Back::HangRight:
                p = onCrown(55 + 33 * t, 0.9f);
                break;
            case Back::HangLeft:
                p = onCrown(-88 + 38 * t, 0.9f);
                break;
            case Back::Short:
                p = onCrown(20 + 10 * t, 0.85f);
                break;
        }
        roots.backShown[static_cast<size_t>(k)] = p;
    }
    for (Vec p : roots.frontShown) roots.frontStored.push_back(storedFrontRoot(p));
    for (Vec p : roots.backShown) roots.backStored.push_back(storedBackRoot(p));
    return roots;
}

namespace {

std::string real(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

void writePoint(std::ostringstream& out, const std::string& key, Vec p, const char* indent) {
    out << indent << "<key>" << key << "</key>\n"
        << indent << "<dict>\n"
        << indent << "    <key>PosX</key>\n"
        << indent << "    <real>" << real(p.x) << "</real>\n"
        << indent << "    <key>PosY</key>\n"
        << indent << "    <real>" << real(p.y) << "</real>\n"
        << indent << "</dict>\n";
}

void writeGroup(std::ostringstream& out, const std::string& key, const std::vector<Vec>& roots) {
    out << "    <key>" << key << "</key>\n    <dict>\n";
    for (int axis = 0; axis < 2; ++axis) {
        out << "        <key>" << (axis == 0 ? "PosX" : "PosY") << "</key>\n        <dict>\n";
        for (size_t i = 0; i < roots.size(); ++i)
            out << "            <key>" << i << "</key>\n            <real>"
                << real(axis == 0 ? roots[i].x : roots[i].y) << "</real>\n";
        out << "        </dict>\n";
    }
    out << "    </dict>\n";
}

}  // namespace

std::string hairSalonConfigPlist(const std::vector<PictureRow>& rows, std::string* error) {
    // Layout keys and the picture row whose position they take.
    const std::pair<const char*, const char*> parts[] = {
        {"Character_EyeWhitePart", "HV_Character_EyeWhitePart.png"},
        {"Character_EyeLance1", "HV_Character_EyeLance_L.png"},
        {"Character_EyeLance2", "HV_Character_EyeLance_R.png"},
        {"Character_Body", "HV_Character_Body.png"},
        {"Character_EyeBrow", "HV_Eyebrow_Normal.png"},
        {"Character_Lips", "HV_Lips_Normal.png"},
        {"Character_EyeLash", "salon_eyeani_1.png"},
        {"Character_EyeAnimation", "HV_Character_EyeAnimation2.png"},
    };
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, picture] : parts) {
        const PictureRow* found = nullptr;
        for (const PictureRow& r : rows)
            if (r.name == picture) found = &r;
        if (!found || found->params.count("at") == 0) {
            if (error) *error = std::string("no position for ") + picture + " in the picture list";
            return "";
        }
        writePoint(out, key, found->point("at", {0, 0}), "    ");
    }
    HairRoots roots = computeHairRoots();
    writeGroup(out, "FrontHair", roots.frontStored);
    writeGroup(out, "BackHair", roots.backStored);
    out << "</dict>\n</plist>\n";
    return out.str();
}

}  // namespace asset_gen
