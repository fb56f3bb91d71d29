#pragma once

#include "engine/base/geometry.h"
#include "engine/base/value.h"

// Reader of the spa's layout file "SpaConfig.plist": named face objects, the
// pimples and the stray eyebrow hairs, in window units. Static only; the
// dictionary is kept from Initialize on for the life of the process. The spa
// scene itself uses its own position tables.
//
// A missing entry, group or coordinate reads as 0 (with a log line for a
// missing or unreadable file), so a bad layout puts nodes at the origin
// instead of failing.
class SpaViewConfig {
public:
    SpaViewConfig() = delete;

    static void Initialize();
    // Replaces the dictionary (tests and tools feed their own layouts).
    static void InitializeWith(const engine::ValueMap& layout);

    static engine::Vec2 PositionOfObject(const char* name);
    // Entries of "Pimple"/"PosX" and "EyebrowHair"/"PosX", as the file lists them.
    static int totalPimple();
    static engine::Vec2 PositionOfPimple(int index);
    static int totalEyebrowhair();
    static engine::Vec2 PositionOfEyebrow(int index);
};
