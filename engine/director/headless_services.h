#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/director/services.h"

namespace engine {

// What a headless run (the headless host, tests) is configured with.
struct HeadlessConfig {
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

// Recording audio, Java bridge and device, the event log, file lookup in the
// asset folders and the stored defaults in the data folder.
std::unique_ptr<Services> makeHeadlessServices(const HeadlessConfig& config);

// Completes a partly filled set with headless defaults (in memory only).
void fillMissingServices(Services& services);

}  // namespace engine
