#pragma once

// JNI class paths of the app's Java side, in our own package.
namespace java_classes {
inline constexpr const char* kAppActivity = "org/brightsalon/game/AppActivity";
inline constexpr const char* kAndroidJNI = "org/brightsalon/game/AndroidJNI";
inline constexpr const char* kAnalytics = "org/brightsalon/game/AnalyticsTracker";
inline constexpr const char* kEngineActivity = "org/brightsalon/engine/EngineActivity";

// Signature of the activity's no-argument methods that return the activity.
inline constexpr const char* kReturnsActivity = "()Lorg/brightsalon/game/AppActivity;";
inline constexpr const char* kTakesString = "(Ljava/lang/String;)V";
inline constexpr const char* kNoArguments = "()V";
}  // namespace java_classes
