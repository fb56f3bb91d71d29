/*
 * Records a message box through the base class, then shows it through the activity's static Java
 * method.
 */
#include "engine/java/jni/jni_device.h"

namespace engine {

void JniDevice::messageBox(const std::string& title, const std::string& text) {
    RecordingDevice::messageBox(title, text);
    JNIEnv* env = nullptr;
    // On a thread not attached to the JVM the box is only recorded.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    jclass cls = env->FindClass(activityClass_.c_str());
    jmethodID id = cls ? env->GetStaticMethodID(cls, "showMessageBox",
                                                "(Ljava/lang/String;Ljava/lang/String;)V")
                       : nullptr;
    if (id) {
        jstring jTitle = env->NewStringUTF(title.c_str());
        jstring jText = env->NewStringUTF(text.c_str());
        env->CallStaticVoidMethod(cls, id, jTitle, jText);
        env->DeleteLocalRef(jText);
        env->DeleteLocalRef(jTitle);
    }
    // A failed lookup or a throwing method leaves an exception pending, which would upset later
    // JNI calls.
    env->ExceptionClear();
    if (cls) env->DeleteLocalRef(cls);
}

}  // namespace engine
