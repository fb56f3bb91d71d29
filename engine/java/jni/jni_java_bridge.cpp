/*
 * Finds, calls and releases static Java methods through JNI. A lookup stores a local class
 * reference and a method id in a JavaMethod, the calls read both, and releaseClass gives the
 * reference back. Local references belong to one thread, so all three steps must run on the same
 * one.
 */
#include "engine/java/jni/jni_java_bridge.h"

#include "engine/platform/log.h"

namespace engine {

namespace {
// Reports and clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env, const std::string& what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    // Lookups pass an empty text and stay silent, as their nullopt already tells the caller.
    if (!what.empty()) engineLog("Java exception in " + what);
    return true;
}

// Takes the first character after the parenthesis: "(I)Z" gives 'Z' and "()[I" gives '['. A
// signature with nothing there counts as void.
char returnTypeOf(const std::string& signature) {
    const auto close = signature.find(')');
    return close == std::string::npos || close + 1 >= signature.size() ? 'V' : signature[close + 1];
}
}  // namespace

JNIEnv* JniJavaBridge::env() const {
    if (!vm_) return nullptr;
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

std::optional<JavaMethod> JniJavaBridge::findStaticMethod(const std::string& classPath,
                                                          const std::string& name,
                                                          const std::string& signature) {
    JNIEnv* e = env();
    if (!e) return std::nullopt;
    jclass cls = e->FindClass(classPath.c_str());
    // The exception check comes first in the condition so that it runs even when cls is null;
    // GetStaticMethodID must not be called with an exception pending.
    if (clearException(e, "") || !cls) return std::nullopt;
    jmethodID id = e->GetStaticMethodID(cls, name.c_str(), signature.c_str());
    if (clearException(e, "") || !id) {
        // No JavaMethod owns the reference on this path, so it is dropped here.
        e->DeleteLocalRef(cls);
        return std::nullopt;
    }
    JavaMethod method;
    method.classPath = classPath;
    method.name = name;
    method.signature = signature;
    // From here the caller owns the reference and gives it back with releaseClass.
    method.classRef = cls;
    method.methodId = reinterpret_cast<void*>(id);
    return method;
}

// JNI has a separate call function for each return type, so the signature picks it. `args` may be
// null for a method without parameters.
void JniJavaBridge::callAndDrop(JNIEnv* e, const JavaMethod& method, const jvalue* args) {
    auto cls = static_cast<jclass>(method.classRef);
    auto id = reinterpret_cast<jmethodID>(method.methodId);
    switch (returnTypeOf(method.signature)) {
        case 'L':
        case '[':
            // An object result is a new local reference; undeleted ones pile up while native code
            // keeps running.
            if (jobject result = e->CallStaticObjectMethodA(cls, id, args))
                e->DeleteLocalRef(result);
            break;
        case 'Z':
            e->CallStaticBooleanMethodA(cls, id, args);
            break;
        case 'B':
            e->CallStaticByteMethodA(cls, id, args);
            break;
        case 'C':
            e->CallStaticCharMethodA(cls, id, args);
            break;
        case 'S':
            e->CallStaticShortMethodA(cls, id, args);
            break;
        case 'I':
            e->CallStaticIntMethodA(cls, id, args);
            break;
        case 'J':
            e->CallStaticLongMethodA(cls, id, args);
            break;
        case 'F':
            e->CallStaticFloatMethodA(cls, id, args);
            break;
        case 'D':
            e->CallStaticDoubleMethodA(cls, id, args);
            break;
        default:
            e->CallStaticVoidMethodA(cls, id, args);
            break;
    }
    clearException(e, method.name);
}

void JniJavaBridge::callStatic(const JavaMethod& method) {
    JNIEnv* e = env();
    if (!e || !method.classRef || !method.methodId) return;
    callAndDrop(e, method, nullptr);
}

void JniJavaBridge::callStatic(const JavaMethod& method, const std::string& argument) {
    JNIEnv* e = env();
    if (!e || !method.classRef || !method.methodId) return;
    jstring text = e->NewStringUTF(argument.c_str());
    // NewStringUTF answers null when memory runs out, and leaves an exception to clear.
    if (clearException(e, method.name) || !text) return;
    jvalue args[1];
    args[0].l = text;
    callAndDrop(e, method, args);
    e->DeleteLocalRef(text);
}

void JniJavaBridge::releaseClass(JavaMethod& method) {
    JNIEnv* e = env();
    if (e && method.classRef) e->DeleteLocalRef(static_cast<jclass>(method.classRef));
    // With the reference null, a second release does nothing and callStatic returns early.
    method.classRef = nullptr;
}

}  // namespace engine
