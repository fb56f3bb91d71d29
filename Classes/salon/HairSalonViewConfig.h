#pragma once

#include "engine/base/geometry.h"
#include "engine/base/value.h"

// Reader of the hair salon's layout file "HairSalonConfig.plist": face-part
// positions and strand roots, in window units. Static only; the dictionary is
// loaded once at launch and kept for the life of the process.
class HairSalonViewConfig {
public:
    HairSalonViewConfig() = delete;

    static void Initialize();
    // Replaces the dictionary (tests and tools feed their own layouts).
    static void InitializeWith(const engine::ValueMap& layout);

    static engine::Vec2 PositionOfObject(const char* name);
    static engine::Vec2 PositionOfFrontHair(int index);
    static engine::Vec2 PositionOfBackHair(int index);
    // Entries of "FrontHair"/"BackHair" "PosX", as the file lists them.
    static int totalFrontHair();
    static int totalBackHair();
};
