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

class EventLog;

// The headless device: a fixed language; message boxes go to the event log as
// messagebox "TITLE" "TEXT".
class RecordingDevice : public Device {
public:
    RecordingDevice(EventLog& log, std::string languageCode)
        : log_(log), language_(std::move(languageCode)) {}
    std::string getCurrentLanguageCode() const override { return language_; }
    void messageBox(const std::string& title, const std::string& text) override;

private:
    EventLog& log_;
    std::string language_;
};

}  // namespace engine
