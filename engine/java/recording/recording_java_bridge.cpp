/*
 * Plays the Java side without a JVM: lookups succeed unless the method was set missing, and calls
 * become log lines. Successful lookups and releases are counted against each other, so a count of
 * zero means that each reference was given back.
 */
#include "engine/java/recording/recording_java_bridge.h"

#include "engine/platform/event_log.h"

namespace engine {

namespace {

// Used for both log lines and the missing set, so names given to setMissing need this form:
// "org/x/AppActivity" with "call" becomes "AppActivity.call".
std::string shownMethod(const std::string& classPath, const std::string& name) {
    return simpleClassName(classPath) + "." + name;
}

}  // namespace

std::optional<JavaMethod> RecordingJavaBridge::findStaticMethod(const std::string& classPath,
                                                                const std::string& name,
                                                                const std::string& signature) {
    std::string shown = shownMethod(classPath, name);
    if (missing_.count(shown) != 0) {
        log_.add("java-missing", shown);
        return std::nullopt;
    }
    ++openRefs_;
    // Any non-null token will do: nothing dereferences it.
    return JavaMethod{classPath, name, signature, this, this};
}

void RecordingJavaBridge::callStatic(const JavaMethod& method) {
    // The list grows with each call, so it is filled only while the log keeps its lines too.
    if (log_.retainsLines())
        calls_.push_back({method.classPath, method.name, method.signature, false, {}});
    log_.add("java", shownMethod(method.classPath, method.name));
}

void RecordingJavaBridge::callStatic(const JavaMethod& method, const std::string& argument) {
    if (log_.retainsLines())
        calls_.push_back({method.classPath, method.name, method.signature, true, argument});
    std::string details = shownMethod(method.classPath, method.name);
    // An empty argument logs like no argument; hasArgument in the stored call tells them apart.
    if (!argument.empty()) details += " " + argument;
    log_.add("java", details);
}

void RecordingJavaBridge::releaseClass(JavaMethod& method) {
    // Releasing twice would unbalance the count; the second release is a no-op.
    if (!method.classRef) return;
    method.classRef = nullptr;
    --openRefs_;
}

}  // namespace engine
