#pragma once

#include <optional>
#include <string>

namespace engine {

// A static Java method found by class path, name and JNI signature.
struct JavaMethod {
    std::string classPath;     // e.g. "org/example/game/AppActivity"
    std::string name;          // e.g. "call_multilang"
    std::string signature;     // e.g. "(Ljava/lang/String;)V"
    void* classRef = nullptr;  // backend's local class reference
    void* methodId = nullptr;  // backend's method id
};

// The way to the Java side. Each call looks the method up afresh, calls it,
// and releases what it needs released.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // The method, or nullopt when the class or method cannot be found.
    virtual std::optional<JavaMethod> findStaticMethod(const std::string& classPath,
                                                       const std::string& name,
                                                       const std::string& signature) = 0;
    // Calls a method without arguments (the result, if any, is dropped).
    virtual void callStatic(const JavaMethod& method) = 0;
    // Calls a method with one string argument; the Java string is released
    // after the call.
    virtual void callStatic(const JavaMethod& method, const std::string& argument) = 0;
    // Releases the class reference held by the method.
    virtual void releaseClass(JavaMethod& method) = 0;
};

// Simple class name of a class path ("org/x/AppActivity" -> "AppActivity").
std::string simpleClassName(const std::string& classPath);

}  // namespace engine
