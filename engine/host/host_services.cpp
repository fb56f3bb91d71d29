/*
 * Builds a set of services around one event log and hands it to the director. The log is made
 * first because audio, Java bridge and device are constructed with a reference to it. Files come
 * before the defaults, whose path starts with the writable folder.
 */
#include "engine/host/host_services.h"

#include "engine/audio/recording/recording_audio.h"
#include "engine/director/director.h"
#include "engine/host/event_log_connection.h"
#include "engine/java/recording/recording_java_bridge.h"
#include "engine/platform/event_log.h"
#include "engine/platform/random.h"
#include "engine/platform/recording/recording_device.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"

namespace engine {

std::unique_ptr<Services> makeHostServices(const HostConfig& config) {
    auto services = std::make_unique<Services>();
    services->eventLog = std::make_unique<EventLog>();
    services->eventLog->setStream(config.logStream);
    services->eventLog->setRetainLines(config.retainLogLines);
    // An empty folder stays empty, as adding the slash would name the file system root; "data"
    // becomes "data/".
    std::string writable = config.dataDir.empty() ? std::string() : config.dataDir + "/";
    services->files = std::make_unique<FileUtils>(config.assetDirs, writable);
    services->defaults = std::make_unique<UserDefaults>(
        config.dataDir.empty() ? std::string()
                               : services->files->getWritablePath() + kUserDefaultsFileName);
    services->audio = std::make_unique<RecordingAudio>(*services->eventLog);
    auto java = std::make_unique<RecordingJavaBridge>(*services->eventLog);
    // Done before the move below, since setMissing belongs to the recording class and not to the
    // JavaBridge interface.
    for (const std::string& m : config.missingJavaMethods) java->setMissing(m);
    services->java = std::move(java);
    services->device = std::make_unique<RecordingDevice>(*services->eventLog, config.languageCode);
    services->random = std::make_unique<RandomSource>(config.seed);
    return services;
}

void installServices(std::unique_ptr<Services> services) {
    Director* director = Director::getInstance();
    director->setServices(std::move(services));
    connectEventLog(*director);
}

}  // namespace engine
