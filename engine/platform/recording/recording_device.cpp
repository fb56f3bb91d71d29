/*
 * Turns a message box into a single log call, so nothing waits for a player to dismiss it.
 */
#include "engine/platform/recording/recording_device.h"

#include "engine/platform/event_log.h"

namespace engine {

void RecordingDevice::messageBox(const std::string& title, const std::string& text) {
    log_.add("messagebox", "\"" + title + "\" \"" + text + "\"");
}

}  // namespace engine
