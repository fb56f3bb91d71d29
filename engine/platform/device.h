#pragma once

#include <string>

namespace engine {

// The device as the game sees it: its language and its message box.
class Device {
public:
    virtual ~Device() = default;
    // The two-letter language part of the device locale, e.g. "en".
    virtual std::string getCurrentLanguageCode() const = 0;
    virtual void messageBox(const std::string& title, const std::string& text) = 0;
};

}  // namespace engine
