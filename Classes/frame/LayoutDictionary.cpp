/*
 * Looks up positions in a nested property-list map and scales them from design to window units.
 * The public calls step down the map through findDictionary and findKey, and leafNumber turns what
 * they find into a finite float. Failed lookups travel down the chain as null and end as 0, so
 * callers get no error signal.
 */
#include "frame/LayoutDictionary.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/director/director.h"
#include "engine/platform/log.h"

namespace {

const engine::Value* findKey(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

const engine::ValueMap* findDictionary(const engine::ValueMap* map, const std::string& key) {
    // Accepting null lets lookups nest without a check between them.
    if (map == nullptr) return nullptr;
    const engine::Value* value = findKey(*map, key);
    if (value == nullptr || value->type() != engine::Value::Type::Map) return nullptr;
    return &value->asValueMap();
}

// Design units to window units, by the window size at this moment.
engine::Vec2 toWindow(float x, float y) {
    // The design's short side is 768 and its long side 1024. In a 1536 x 2048 window, (384, 512)
    // becomes (768, 1024). A square window takes the 1024 divisor on both axes.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float wx = win.width < win.height ? (x * win.width) / 768 : (x * win.width) / 1024;
    const float wy = win.width > win.height ? (y * win.height) / 768 : (y * win.height) / 1024;
    return {wx, wy};
}

}  // namespace

// A leaf's number: numbers as stored, text by the C library's decimal
// conversion (leading blanks skipped, longest numeric prefix, 0 when none).
// Infinities and NaNs would put a node nowhere, so they read as 0 as well.
float LayoutDictionary::leafNumber(const engine::ValueMap* group, const std::string& key) const {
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
    // strtof accepts "inf" and "nan" and overflows to infinity, so text can get here too.
    if (!std::isfinite(number)) {
        engine::devLog("%s: leaf %s is not a finite number, read as 0", logName_, key.c_str());
        return 0;
    }
    return number;
}

engine::Vec2 LayoutDictionary::positionOf(const char* name) const {
    const engine::ValueMap* entry = findDictionary(&entries_, name ? name : "");
    return toWindow(leafNumber(entry, "PosX"), leafNumber(entry, "PosY"));
}

engine::Vec2 LayoutDictionary::numberedPosition(const char* group, int index) const {
    const engine::ValueMap* entries = findDictionary(&entries_, group);
    char key[16];
    std::snprintf(key, sizeof key, "%d", index);
    return toWindow(leafNumber(findDictionary(entries, "PosX"), key),
                    leafNumber(findDictionary(entries, "PosY"), key));
}

int LayoutDictionary::numberedCount(const char* group) const {
    // "PosY" is not consulted, and gaps are not noticed: keys "0", "1" and "5" count as 3.
    const engine::ValueMap* xs = findDictionary(findDictionary(&entries_, group), "PosX");
    return xs ? static_cast<int>(xs->size()) : 0;
}
