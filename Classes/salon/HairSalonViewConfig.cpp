/*
 * Answers the salon's layout lookups from one file-local dictionary shared by all the static
 * methods. Initialize fills it from the plist and InitializeWith from a given map, so one of them
 * has to run before the readers can find entries.
 */
#include "salon/HairSalonViewConfig.h"

#include "engine/director/services.h"
#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"
#include "frame/LayoutDictionary.h"

namespace {

const char* const kLayoutFile = "HairSalonConfig.plist";

// The parsed layout; empty until Initialize, then kept for the process.
LayoutDictionary layout("HairSalonConfig");

}  // namespace

void HairSalonViewConfig::Initialize() {
    layout.replace(engine::fileUtils().getValueMapFromFile(kLayoutFile));
    // An empty dictionary is only logged and the call then returns normally, so a caller gets no
    // failure result to check.
    if (layout.empty()) {
        engine::devLog("HairSalonConfig: %s is missing or empty; the salon has no layout",
                       kLayoutFile);
    }
}

void HairSalonViewConfig::InitializeWith(const engine::ValueMap& entries) {
    layout.replace(entries);
}

engine::Vec2 HairSalonViewConfig::PositionOfObject(const char* name) {
    return layout.positionOf(name);
}

engine::Vec2 HairSalonViewConfig::PositionOfFrontHair(int index) {
    return layout.numberedPosition("FrontHair", index);
}

engine::Vec2 HairSalonViewConfig::PositionOfBackHair(int index) {
    return layout.numberedPosition("BackHair", index);
}

int HairSalonViewConfig::totalFrontHair() {
    return layout.numberedCount("FrontHair");
}

int HairSalonViewConfig::totalBackHair() {
    return layout.numberedCount("BackHair");
}
