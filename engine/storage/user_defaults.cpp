/*
 * Keeps settings in a map that load() fills from the file once, before the first access of any
 * kind. Getters look only at this map and setters change only it, so changes reach the disk when
 * flush() writes the whole map. If the file cannot be read as a dictionary, load() renames it; if
 * that fails too, it sets keepFileUntouched_, which makes flush() refuse.
 */
#include "engine/storage/user_defaults.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/log.h"
#include "engine/storage/plist.h"

namespace engine {

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Moves an unreadable store out of the way under a name that is not taken
// yet, so an older kept copy is never overwritten either.
std::string keepAside(const std::string& path) {
    constexpr int kMaxKeptCopies = 100;
    std::string target = path + ".corrupt";
    for (int n = 1; exists(target); ++n) {
        if (n >= kMaxKeptCopies) {
            errno = EEXIST;
            return {};
        }
        target = path + ".corrupt." + std::to_string(n);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) return {};
    return target;
}

// %g shows six significant digits, so 1234567 appears as "1.23457e+06".
std::string shownFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

UserDefaults::UserDefaults(std::string filePath) : path_(std::move(filePath)) {}

void UserDefaults::load() const {
    if (loaded_) return;
    // Set before reading, so a failed load is not tried again.
    loaded_ = true;
    // No path or no file yet is a normal empty store, with nothing to log.
    if (path_.empty() || !exists(path_)) return;
    std::optional<Value> root = readPlistFile(path_);
    if (root && root->type() == Value::Type::Map) {
        values_ = std::move(root->asValueMap());
        return;
    }
    std::string kept = keepAside(path_);
    if (kept.empty()) {
        keepFileUntouched_ = true;
        engineLog("stored defaults " + path_ + " unreadable and could not be moved aside (" +
                  std::strerror(errno) + "); starting empty, it will not be overwritten");
    } else {
        engineLog("stored defaults " + path_ + " unreadable; kept as " + kept + ", starting empty");
    }
}

bool UserDefaults::getBoolForKey(const std::string& key, bool fallback) const {
    load();
    auto it = values_.find(key);
    // The fallback serves absent keys only; a value stored with another type goes through Value's
    // conversion.
    return it == values_.end() ? fallback : it->second.asBool();
}

int UserDefaults::getIntegerForKey(const std::string& key, int fallback) const {
    load();
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second.asInt();
}

float UserDefaults::getFloatForKey(const std::string& key, float fallback) const {
    load();
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second.asFloat();
}

std::string UserDefaults::getStringForKey(const std::string& key,
                                          const std::string& fallback) const {
    load();
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second.asString();
}

bool UserDefaults::hasKey(const std::string& key) const {
    load();
    return values_.count(key) != 0;
}

Value UserDefaults::getValueForKey(const std::string& key) const {
    load();
    auto it = values_.find(key);
    return it == values_.end() ? Value() : it->second;
}

void UserDefaults::write(const std::string& key, Value value, const std::string& shown) {
    // Needed before the change: a later load would replace the whole map and lose the new value.
    load();
    values_[key] = std::move(value);
    // Runs after the store is updated, so an observer reading the key sees the new value.
    if (observer_) observer_(key, shown);
}

void UserDefaults::setBoolForKey(const std::string& key, bool value) {
    write(key, Value(value), value ? "true" : "false");
}

void UserDefaults::setIntegerForKey(const std::string& key, int value) {
    write(key, Value(value), std::to_string(value));
}

void UserDefaults::setFloatForKey(const std::string& key, float value) {
    // Stored as a double, so 0.1f goes to the file as 0.10000000149011612 while the observer is
    // shown "0.1".
    write(key, Value(static_cast<double>(value)), shownFloat(value));
}

void UserDefaults::setStringForKey(const std::string& key, const std::string& value) {
    write(key, Value(value), "\"" + value + "\"");
}

bool UserDefaults::flush() {
    // Without this, flushing a store not yet used would replace the file with an empty dictionary.
    load();
    if (path_.empty()) return true;
    if (keepFileUntouched_) {
        engineLog("stored defaults not written: " + path_ + " is kept as it was");
        return false;
    }
    if (writePlistFile(Value(values_), path_)) return true;
    engineLog("could not write stored defaults " + path_ + " (" + std::strerror(errno) + ")");
    return false;
}

}  // namespace engine
