#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/java/java_bridge.h"

namespace engine {

class EventLog;

// Records every call in the event log ("java CLASS.METHOD [ARG]"); methods
// switched to missing ("CLASS.METHOD", simple class name) fail their lookup
// and log "java-missing CLASS.METHOD".
class RecordingJavaBridge : public JavaBridge {
public:
    explicit RecordingJavaBridge(EventLog& log) : log_(log) {}

    void setMissing(const std::string& classDotMethod) { missing_.insert(classDotMethod); }

    std::optional<JavaMethod> findStaticMethod(const std::string& classPath,
                                               const std::string& name,
                                               const std::string& signature) override;
    void callStatic(const JavaMethod& method) override;
    void callStatic(const JavaMethod& method, const std::string& argument) override;
    void releaseClass(JavaMethod& method) override;

    struct Call {
        std::string classPath, name, signature;
        bool hasArgument;
        std::string argument;
    };
    // Every call, while the event log keeps its lines (tests).
    const std::vector<Call>& calls() const { return calls_; }
    // Lookups and releases still outstanding (for leak checks in tests).
    int openClassReferences() const { return openRefs_; }

private:
    EventLog& log_;
    std::set<std::string> missing_;
    std::vector<Call> calls_;
    int openRefs_ = 0;
};

}  // namespace engine
