// The JNI face of the game library: the library-load entry that runs the
// start-up hook, the native methods of the bridge class AndroidJNI, and the
// small set of natives through which the engine's Java activity drives the
// engine (surface created, frames, touches, keys, pause and resume).
#include <jni.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director/services.h"
#include "engine/director/startup.h"
#include "engine/host/application_run.h"
#include "engine/host/frame_driver.h"
#include "engine/host/host_services.h"
#include "engine/java/jni/jni_device.h"
#include "engine/java/jni/jni_java_bridge.h"
#include "engine/platform/event_log.h"
#include "engine/platform/log.h"
#include "frame/JavaClasses.h"
#include "native_callbacks.h"

namespace {

std::string systemProperty(JNIEnv* env, const char* name, const std::string& fallback) {
    jclass system = env->FindClass("java/lang/System");
    if (!system) {
        env->ExceptionClear();
        return fallback;
    }
    jmethodID get =
        env->GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
    std::string value = fallback;
    if (get) {
        jstring key = env->NewStringUTF(name);
        auto result = static_cast<jstring>(env->CallStaticObjectMethod(system, get, key));
        env->ExceptionClear();
        if (result) {
            const char* chars = env->GetStringUTFChars(result, nullptr);
            if (chars) {
                value = chars;
                env->ReleaseStringUTFChars(result, chars);
            }
            env->DeleteLocalRef(result);
        }
        env->DeleteLocalRef(key);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(system);
    return value;
}

std::vector<std::string> splitPaths(const std::string& list) {
    std::vector<std::string> parts;
    std::stringstream stream(list);
    std::string part;
    while (std::getline(stream, part, ':')) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// The engine's services inside the JVM: the headless backends, with the real
// Java bridge and a device that shows its message boxes on the Java side.
std::unique_ptr<engine::Services> jvmServices(JavaVM* vm, JNIEnv* env) {
    engine::HostConfig config;
    config.assetDirs = splitPaths(systemProperty(env, "brightsalon.assets", ""));
    config.dataDir = systemProperty(env, "brightsalon.data", "");
    config.languageCode = systemProperty(env, "brightsalon.language", "en");
    auto services = engine::makeHostServices(config);
    services->java = std::make_unique<engine::JniJavaBridge>(vm);
    services->device = std::make_unique<engine::JniDevice>(*services->eventLog, config.languageCode,
                                                           vm, java_classes::kEngineActivity);
    return services;
}

// Runs a native callback with the Java string's characters (null stays null).
template <class F>
void withChars(JNIEnv* env, jstring text, F&& f) {
    const char* chars = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    f(chars);
    if (chars) env->ReleaseStringUTFChars(text, chars);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // The launch waits for the activity's surface (nativeSurfaceCreated).
    engine::bootApplication(jvmServices(vm, env), game_app_init, env);
    return JNI_VERSION_1_6;
}

// --- the bridge class's native callbacks ------------------------------------

JNIEXPORT void JNICALL Java_org_brightsalon_game_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                        jstring text) {
    withChars(env, text, [](const char* chars) { nativeScaleMyView(chars); });
}

JNIEXPORT void JNICALL Java_org_brightsalon_game_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    nativeIsAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_org_brightsalon_game_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    nativeAdColonyVideoShown();
}

JNIEXPORT void JNICALL Java_org_brightsalon_game_AndroidJNI_CamaraCallback(JNIEnv*, jclass) {
    nativeCamaraCallback();
}

JNIEXPORT void JNICALL Java_org_brightsalon_game_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    nativeSaveShareCallback();
}

// --- the engine activity's natives ------------------------------------------

JNIEXPORT jboolean JNICALL Java_org_brightsalon_engine_EngineActivity_nativeSurfaceCreated(JNIEnv*,
                                                                                           jclass) {
    return engine::launchApplication() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_brightsalon_engine_EngineActivity_nativeFrame(JNIEnv*, jclass,
                                                                              jint frames) {
    if (frames < 0) {
        engine::engineLog("frame count " + std::to_string(frames) + " ignored");
        return;
    }
    engine::stepFrames(frames);
}

// action: 0 down, 1 move, 2 up; the point in design units, origin bottom left.
JNIEXPORT void JNICALL Java_org_brightsalon_engine_EngineActivity_nativeTouch(JNIEnv*, jclass,
                                                                              jint action, jfloat x,
                                                                              jfloat y) {
    const engine::Vec2 point(x, y);
    switch (action) {
        case 0:
            engine::touchDown(point);
            break;
        case 1:
            engine::touchMove(point);
            break;
        case 2:
            engine::touchUp(point);
            break;
        default:
            engine::engineLog("touch action " + std::to_string(action) +
                              " ignored (0 down, 1 move, 2 up)");
    }
}

JNIEXPORT void JNICALL Java_org_brightsalon_engine_EngineActivity_nativeKey(JNIEnv*, jclass,
                                                                            jint code) {
    engine::pressKey(code);
}

JNIEXPORT void JNICALL Java_org_brightsalon_engine_EngineActivity_nativePause(JNIEnv*, jclass) {
    engine::enterBackground();
}

JNIEXPORT void JNICALL Java_org_brightsalon_engine_EngineActivity_nativeResume(JNIEnv*, jclass) {
    engine::enterForeground();
}

// The event log so far, one line per event.
JNIEXPORT jstring JNICALL Java_org_brightsalon_engine_EngineActivity_nativeEventLog(JNIEnv* env,
                                                                                    jclass) {
    std::string all;
    for (const std::string& line : engine::eventLog().lines()) all += line + "\n";
    return env->NewStringUTF(all.c_str());
}

}  // extern "C"
