#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/value.h"

// A scene's layout as read from its property list: named entries with "PosX"
// and "PosY" leaves, and numbered groups whose "PosX" and "PosY" dictionaries
// hold one leaf per index ("0", "1", ...). Positions come back in window
// units, by the window size at the moment of the call.
//
// A missing entry, group or coordinate reads as 0; so does a leaf that is not
// a finite number (with a log line), so a bad layout puts nodes at the origin
// instead of nowhere.
class LayoutDictionary {
public:
    // The name starts the log lines about unreadable leaves.
    explicit LayoutDictionary(const char* logName) : logName_(logName) {}

    void replace(const engine::ValueMap& layout) { entries_ = layout; }
    bool empty() const { return entries_.empty(); }

    engine::Vec2 positionOf(const char* name) const;
    engine::Vec2 numberedPosition(const char* group, int index) const;
    // Entries of the group's "PosX", as the file lists them.
    int numberedCount(const char* group) const;

private:
    float leafNumber(const engine::ValueMap* group, const std::string& key) const;

    const char* logName_;
    engine::ValueMap entries_;
};
