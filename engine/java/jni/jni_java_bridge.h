#pragma once

#include <jni.h>

#include "engine/java/java_bridge.h"

namespace engine {

// The Java bridge over a real JVM: static methods are looked up by class path,
// name and signature on the calling thread (attached when it is not yet),
// called, and their local references released. A failed lookup or a Java
// exception is cleared so the next call starts clean.
class JniJavaBridge : public JavaBridge {
public:
    explicit JniJavaBridge(JavaVM* vm) : vm_(vm) {}

    std::optional<JavaMethod> findStaticMethod(const std::string& classPath,
                                               const std::string& name,
                                               const std::string& signature) override;
    void callStatic(const JavaMethod& method) override;
    void callStatic(const JavaMethod& method, const std::string& argument) override;
    void releaseClass(JavaMethod& method) override;

private:
    JNIEnv* env() const;
    // Calls with the arguments by the return type in the signature and drops
    // the result (releasing an object result).
    void callAndDrop(JNIEnv* env, const JavaMethod& method, const jvalue* args);

    JavaVM* vm_;
};

}  // namespace engine
