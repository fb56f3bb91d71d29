#pragma once

#include <memory>

namespace engine {

class AudioEngine;
class Device;
class EventLog;
class FileUtils;
class JavaBridge;
class RandomSource;
class UserDefaults;

// The host's backends, wired together by the host before launch.
struct Services {
    std::unique_ptr<EventLog> eventLog;
    std::unique_ptr<FileUtils> files;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<JavaBridge> java;
    std::unique_ptr<Device> device;
    std::unique_ptr<RandomSource> random;

    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;
};

// Shortcuts to the running engine's services, for scene code.
AudioEngine& audio();
UserDefaults& userDefaults();
FileUtils& fileUtils();
JavaBridge& javaBridge();
Device& device();
RandomSource& randomSource();
EventLog& eventLog();

}  // namespace engine
