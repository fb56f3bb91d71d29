#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engine/java/java_bridge.h"
#include "engine/java/recording/recording_java_bridge.h"

namespace engine {

class EventLog;

// The Java side of a desktop run: every call goes to the event log exactly as
// the headless bridge records it ("java CLASS.METHOD [ARG]", one line each;
// the desktop host prints that log on the console). On top of that, the
// activity's getInstance call (made by the back key of the first screens)
// asks the host to close, and the share call prints "share PATH", the full
// path of the saved screenshot.
class ConsoleJavaBridge : public JavaBridge {
public:
    ConsoleJavaBridge(EventLog& log, std::ostream& console, std::string writablePath);

    void setCloseRequest(std::function<void()> close) { close_ = std::move(close); }

    std::optional<JavaMethod> findStaticMethod(const std::string& classPath,
                                               const std::string& name,
                                               const std::string& signature) override;
    void callStatic(const JavaMethod& method) override;
    void callStatic(const JavaMethod& method, const std::string& argument) override;
    void releaseClass(JavaMethod& method) override;

private:
    void react(const JavaMethod& method, const std::string* argument);

    RecordingJavaBridge recorder_;
    std::ostream& console_;
    std::string writablePath_;
    std::function<void()> close_;
};

}  // namespace engine
