/*
 * Walks numbered keys in the user defaults, clears the flag each one names and then writes three
 * fixed values.
 */
#include "frame/SpineHousekeeping.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/storage/user_defaults.h"

void rewriteSpineHousekeeping(engine::UserDefaults& defaults) {
    bool reportedCap = false;
    for (int i = 1000;; ++i) {
        const int stored = defaults.getIntegerForKey("SpineResetData");
        if (stored > kLastSpineHousekeepingKey && !reportedCap) {
            engine::engineLog("SpineResetData " + std::to_string(stored) + " beyond " +
                              std::to_string(kLastSpineHousekeepingKey) + ", walked that far only");
            reportedCap = true;
        }
        // The bound is read again on each round. With 1001 stored, rounds 1000 and 1001 clear a
        // flag and round 1002 ends the loop; a value below 1000 ends it at once, and the writes
        // below still follow.
        if (std::min(stored, kLastSpineHousekeepingKey) < i) break;
        const std::string name = defaults.getStringForKey(std::to_string(i));
        defaults.setBoolForKey("SpineDataFlag_" + name, false);
        defaults.flush();
    }
    defaults.setIntegerForKey("SpineIndex", 1);
    defaults.flush();
    defaults.setBoolForKey("IsAppOpenFirsTime_Spine", false);
    defaults.flush();
    defaults.setIntegerForKey("SpineResetData", 1000);
    defaults.flush();
}
