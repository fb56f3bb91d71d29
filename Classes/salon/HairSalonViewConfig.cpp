#include "salon/HairSalonViewConfig.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"

namespace {

const char* const kLayoutFile = "HairSalonConfig.plist";

// The parsed layout; empty until Initialize, then kept for the process.
engine::ValueMap layoutDictionary;

const engine::Value* findKey(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

const engine::ValueMap* findDictionary(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* value = findKey(map, key);
    if (value == nullptr || value->type() != engine::Value::Type::Map) return nullptr;
    return &value->asValueMap();
}

// A leaf's number: numbers as stored, text by the C library's decimal
// conversion (leading blanks skipped, longest numeric prefix, 0 when none).
// Infinities and NaNs would put a node nowhere, so they read as 0 as well.
float leafNumber(const engine::ValueMap* group, const std::string& key) {
    if (group == nullptr) return 0;
    const engine::Value* leaf = findKey(*group, key);
    if (leaf == nullptr) return 0;
    float number = 0;
    switch (leaf->type()) {
        case engine::Value::Type::Integer:
        case engine::Value::Type::Real:
            number = leaf->asFloat();
            break;
        case engine::Value::Type::String: {
            const std::string text = leaf->asString();
            number = std::strtof(text.c_str(), nullptr);
            break;
        }
        default:
            return 0;
    }
    if (!std::isfinite(number)) {
        engine::devLog("HairSalonConfig: leaf %s is not a finite number, read as 0", key.c_str());
        return 0;
    }
    return number;
}

// Design units to window units, by the window size at this moment.
engine::Vec2 toWindow(float x, float y) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float wx = win.width < win.height ? (x * win.width) / 768 : (x * win.width) / 1024;
    const float wy = win.width > win.height ? (y * win.height) / 768 : (y * win.height) / 1024;
    return {wx, wy};
}

engine::Vec2 strandRoot(const char* group, int index) {
    const engine::ValueMap* hair = findDictionary(layoutDictionary, group);
    const engine::ValueMap* xs = hair ? findDictionary(*hair, "PosX") : nullptr;
    const engine::ValueMap* ys = hair ? findDictionary(*hair, "PosY") : nullptr;
    char key[16];
    std::snprintf(key, sizeof key, "%d", index);
    return toWindow(leafNumber(xs, key), leafNumber(ys, key));
}

int strandCount(const char* group) {
    const engine::ValueMap* hair = findDictionary(layoutDictionary, group);
    const engine::ValueMap* xs = hair ? findDictionary(*hair, "PosX") : nullptr;
    return xs ? static_cast<int>(xs->size()) : 0;
}

}  // namespace

void HairSalonViewConfig::Initialize() {
    layoutDictionary = engine::fileUtils().getValueMapFromFile(kLayoutFile);
    if (layoutDictionary.empty()) {
        engine::devLog("HairSalonConfig: %s is missing or empty; the salon has no layout",
                       kLayoutFile);
    }
}

void HairSalonViewConfig::InitializeWith(const engine::ValueMap& layout) {
    layoutDictionary = layout;
}

engine::Vec2 HairSalonViewConfig::PositionOfObject(const char* name) {
    const engine::ValueMap* part = findDictionary(layoutDictionary, name ? name : "");
    return toWindow(leafNumber(part, "PosX"), leafNumber(part, "PosY"));
}

engine::Vec2 HairSalonViewConfig::PositionOfFrontHair(int index) {
    return strandRoot("FrontHair", index);
}

engine::Vec2 HairSalonViewConfig::PositionOfBackHair(int index) {
    return strandRoot("BackHair", index);
}

int HairSalonViewConfig::totalFrontHair() {
    return strandCount("FrontHair");
}

int HairSalonViewConfig::totalBackHair() {
    return strandCount("BackHair");
}
