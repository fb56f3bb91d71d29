#pragma once

#include <string>

#include "engine/platform/device.h"

namespace engine {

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
