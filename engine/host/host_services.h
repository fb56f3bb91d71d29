#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/director/services.h"

namespace engine {

// What a run's services are made from (every host, the tests, the benchmarks).
struct HostConfig {
    std::vector<std::string> assetDirs;
    // Writable folder; "" keeps the stored defaults in memory only.
    std::string dataDir;
    std::string languageCode = "en";
    uint64_t seed = 1;
    // "CLASS.METHOD" (simple class name) of Java methods whose lookup fails.
    std::vector<std::string> missingJavaMethods;
    // Where the event log is written as it grows (null: memory only).
    std::ostream* logStream = nullptr;
    // Whether the event log also keeps its lines in memory, and the recording
    // audio and Java bridge their records (tests read them back; hosts that
    // only stream the log do not).
    bool retainLogLines = true;
};

// The stored defaults file inside the writable folder.
inline constexpr const char* kUserDefaultsFileName = "UserDefault.plist";

// The default set: recording audio, Java bridge and device, the event log,
// file lookup in the asset folders and the stored defaults in the data
// folder. A host replaces the members it has real backends for.
std::unique_ptr<Services> makeHostServices(const HostConfig& config);

// Hands a complete set to the engine (an incomplete one is refused and
// logged, see Director::setServices) and connects the event log to the set
// in place: its clock, the engine's observers and the log sink.
void installServices(std::unique_ptr<Services> services);

}  // namespace engine
