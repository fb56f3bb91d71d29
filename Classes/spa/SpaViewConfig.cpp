/*
 * Loads a property list into one file-local dictionary and answers each lookup from it, so
 * Initialize or InitializeWith must run before the getters can return real values.
 */
#include "spa/SpaViewConfig.h"

#include <string>

#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"
#include "frame/LayoutDictionary.h"

namespace {

const char* const kLayoutFile = "SpaConfig.plist";

// The parsed layout; empty until Initialize, then kept for the process.
LayoutDictionary layout("SpaConfig");

}  // namespace

void SpaViewConfig::Initialize() {
    const std::string path = engine::fileUtils().fullPathForFilename(kLayoutFile);
    // When the lookup yields no path, the bare file name is tried instead. The result goes in even
    // if empty, which is logged below but not treated as fatal.
    layout.replace(engine::fileUtils().getValueMapFromFile(path.empty() ? kLayoutFile : path));
    if (layout.empty()) {
        engine::devLog("SpaConfig: %s is missing or empty; every position reads as 0", kLayoutFile);
    }
}

void SpaViewConfig::InitializeWith(const engine::ValueMap& entries) {
    layout.replace(entries);
}

engine::Vec2 SpaViewConfig::PositionOfObject(const char* name) {
    return layout.positionOf(name);
}

int SpaViewConfig::totalPimple() {
    return layout.numberedCount("Pimple");
}

engine::Vec2 SpaViewConfig::PositionOfPimple(int index) {
    return layout.numberedPosition("Pimple", index);
}

int SpaViewConfig::totalEyebrowhair() {
    // This group name must match the one in PositionOfEyebrow, or count and positions would come
    // from different entries.
    return layout.numberedCount("EyebrowHair");
}

engine::Vec2 SpaViewConfig::PositionOfEyebrow(int index) {
    return layout.numberedPosition("EyebrowHair", index);
}
