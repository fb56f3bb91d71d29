/*
 * Passes each request to a recording bridge, then lets two particular calls act on the console or
 * the host. Lookups and releases are the recorder's own, so missing methods and reference counts
 * behave as in a headless run.
 */
#include "engine/java/console/console_java_bridge.h"

namespace engine {

ConsoleJavaBridge::ConsoleJavaBridge(EventLog& log, std::ostream& console, std::string writablePath)
    : recorder_(log), console_(console), writablePath_(std::move(writablePath)) {}

std::optional<JavaMethod> ConsoleJavaBridge::findStaticMethod(const std::string& classPath,
                                                              const std::string& name,
                                                              const std::string& signature) {
    return recorder_.findStaticMethod(classPath, name, signature);
}

void ConsoleJavaBridge::react(const JavaMethod& method, const std::string* argument) {
    std::string cls = simpleClassName(method.classPath);
    if (cls == "AndroidJNI" && method.name == "SaveImageAndroidJNI" && argument) {
        // The path is joined as it stands, so writablePath_ has to end with its separator.
        console_ << "share " << writablePath_ << *argument << std::endl;
    }
    if (cls == "AppActivity" && method.name == "getInstance" && close_) close_();
}

void ConsoleJavaBridge::callStatic(const JavaMethod& method) {
    // Recorded before the reaction, so the log already holds the call when the close request runs.
    recorder_.callStatic(method);
    react(method, nullptr);
}

void ConsoleJavaBridge::callStatic(const JavaMethod& method, const std::string& argument) {
    recorder_.callStatic(method, argument);
    react(method, &argument);
}

void ConsoleJavaBridge::releaseClass(JavaMethod& method) {
    recorder_.releaseClass(method);
}

}  // namespace engine
