#pragma once

#include <functional>
#include <string>

#include "engine/base/value.h"

namespace engine {

// The player's stored settings: bool, int, float and string by key. Absent
// keys read false, 0, 0.0 and "". Kept as a property-list file in the writable
// folder; flush() writes it atomically (temporary file, flush, rename) so a
// crash never leaves a half-written file. A corrupt or unreadable file is
// logged and read as empty; it is kept aside (".corrupt") rather than lost.
// The file is read on first use, so its diagnostics reach the running
// engine's log. An empty path keeps the store in memory only.
class UserDefaults {
public:
    explicit UserDefaults(std::string filePath);

    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0.0f) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;
    bool hasKey(const std::string& key) const;
    // The stored value as it is, with its type; a null value when absent.
    Value getValueForKey(const std::string& key) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes the store to its file. Returns false (and logs) on failure.
    bool flush();

    // Called on every write with the key and the value as the event log shows
    // it (true/false, %d, %g, quoted string).
    void setWriteObserver(std::function<void(const std::string& key, const std::string& shown)> o) {
        observer_ = std::move(o);
    }
    const std::string& filePath() const { return path_; }

private:
    void load() const;
    void write(const std::string& key, Value value, const std::string& shown);
    std::string path_;
    mutable ValueMap values_;
    mutable bool loaded_ = false;
    // Set when an unreadable file could not be moved aside: flushing would
    // overwrite the only copy, so the store stays in memory.
    mutable bool keepFileUntouched_ = false;
    std::function<void(const std::string&, const std::string&)> observer_;
};

}  // namespace engine
