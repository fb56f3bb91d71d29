#pragma once

#include <jni.h>

#include <string>

#include "engine/platform/recording/recording_device.h"

namespace engine {

// The device inside a JVM: the language the Java side configured, and a
// message box shown by the activity class's static showMessageBox (also
// recorded in the event log).
class JniDevice : public RecordingDevice {
public:
    // activityClass: the class path of the activity, e.g. "org/x/Activity".
    JniDevice(EventLog& log, std::string language, JavaVM* vm, std::string activityClass)
        : RecordingDevice(log, std::move(language)),
          vm_(vm),
          activityClass_(std::move(activityClass)) {}

    void messageBox(const std::string& title, const std::string& text) override;

private:
    JavaVM* vm_;
    std::string activityClass_;
};

}  // namespace engine
