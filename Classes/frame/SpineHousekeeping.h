#pragma once

namespace engine {
class UserDefaults;
}

// The last housekeeping key the launch walks to. A stored "SpineResetData"
// beyond it is walked only this far, so a huge value can neither hang the
// launch nor overflow the counter.
inline constexpr int kLastSpineHousekeepingKey = 5999;

// One housekeeping pass: for each number from 1000 up to the stored
// "SpineResetData", the flag "SpineDataFlag_<string under that number>" is set
// false; then "SpineIndex" = 1, "IsAppOpenFirsTime_Spine" = false and
// "SpineResetData" = 1000. Each write is flushed at once.
void rewriteSpineHousekeeping(engine::UserDefaults& defaults);
