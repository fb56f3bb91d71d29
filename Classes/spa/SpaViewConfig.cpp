#include "spa/SpaViewConfig.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"

namespace {

const char* const kLayoutFile = "SpaConfig.plist";

// The parsed layout; empty until Initialize, then kept for the process.
engine::ValueMap layoutDictionary;

const engine::Value* findKey(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

const engine::ValueMap* findDictionary(const engine::ValueMap* map, const std::string& key) {
    if (map == nullptr) return nullptr;
    const engine::Value* value = findKey(*map, key);
    if (value == nullptr || value->type() != engine::Value::Type::Map) return nullptr;
    return &value->asValueMap();
}

// A leaf's number: numbers as stored, text by the C library's decimal
// conversion (0 when it holds none). Infinities and NaNs read as 0 so a bad
// entry cannot put a node nowhere.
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
        case engine::Value::Type::String:
            number = std::strtof(leaf->asString().c_str(), nullptr);
            break;
        default:
            return 0;
    }
    if (!std::isfinite(number)) {
        engine::devLog("SpaConfig: %s is not a finite number, read as 0", key.c_str());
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

engine::Vec2 numberedPosition(const char* group, int index) {
    const engine::ValueMap* entries = findDictionary(&layoutDictionary, group);
    char key[16];
    std::snprintf(key, sizeof key, "%d", index);
    return toWindow(leafNumber(findDictionary(entries, "PosX"), key),
                    leafNumber(findDictionary(entries, "PosY"), key));
}

int numberedCount(const char* group) {
    const engine::ValueMap* xs = findDictionary(findDictionary(&layoutDictionary, group), "PosX");
    return xs ? static_cast<int>(xs->size()) : 0;
}

}  // namespace

void SpaViewConfig::Initialize() {
    const std::string path = engine::fileUtils().fullPathForFilename(kLayoutFile);
    layoutDictionary = engine::fileUtils().getValueMapFromFile(path.empty() ? kLayoutFile : path);
    if (layoutDictionary.empty()) {
        engine::devLog("SpaConfig: %s is missing or empty; every position reads as 0", kLayoutFile);
    }
}

void SpaViewConfig::InitializeWith(const engine::ValueMap& layout) {
    layoutDictionary = layout;
}

engine::Vec2 SpaViewConfig::PositionOfObject(const char* name) {
    const engine::ValueMap* entry = findDictionary(&layoutDictionary, name ? name : "");
    return toWindow(leafNumber(entry, "PosX"), leafNumber(entry, "PosY"));
}

int SpaViewConfig::totalPimple() {
    return numberedCount("Pimple");
}

engine::Vec2 SpaViewConfig::PositionOfPimple(int index) {
    return numberedPosition("Pimple", index);
}

int SpaViewConfig::totalEyebrowhair() {
    return numberedCount("EyebrowHair");
}

engine::Vec2 SpaViewConfig::PositionOfEyebrow(int index) {
    return numberedPosition("EyebrowHair", index);
}
