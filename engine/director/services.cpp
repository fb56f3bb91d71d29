/*
 * Gives scene code direct access to the services that the current director holds.
 */
#include "engine/director/services.h"

#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/device.h"
#include "engine/platform/event_log.h"
#include "engine/platform/random.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"

namespace engine {

// Defaulted here rather than in the header, because destroying the unique_ptr members needs the
// complete service types, which the header only forward-declares.
Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

// Like the shortcuts below, this asks the director on each call and dereferences the pointer
// unchecked, so the service must be set by then.
AudioEngine& audio() {
    return *Director::getInstance()->services().audio;
}
UserDefaults& userDefaults() {
    return *Director::getInstance()->services().defaults;
}
FileUtils& fileUtils() {
    return *Director::getInstance()->services().files;
}
JavaBridge& javaBridge() {
    return *Director::getInstance()->services().java;
}
Device& device() {
    return *Director::getInstance()->services().device;
}
RandomSource& randomSource() {
    return *Director::getInstance()->services().random;
}
EventLog& eventLog() {
    return *Director::getInstance()->services().eventLog;
}

}  // namespace engine
