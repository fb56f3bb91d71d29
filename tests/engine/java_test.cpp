/*
 * Checks the bridge that records static Java calls instead of making them. A lookup gives a method
 * handle and opens a class reference; a call through the handle is written to the event log and
 * kept in calls(); the reference counts as open until the handle is released. Each test builds its
 * own log and bridge, so lines and counts start from nothing.
 */
#include <gtest/gtest.h>

#include "engine/java/recording/recording_java_bridge.h"
#include "engine/platform/event_log.h"

using namespace engine;

namespace {

constexpr const char* kActivity = "org/example/beauty/AppActivity";
constexpr const char* kStringVoid = "(Ljava/lang/String;)V";

TEST(JavaBridgeTest, SimpleClassNameIsTheLastPathPart) {
    EXPECT_EQ(simpleClassName(kActivity), "AppActivity");
    EXPECT_EQ(simpleClassName("AndroidJNI"), "AndroidJNI");
    // Both '/' and '$' end a part, so a nested class loses the name of its outer class.
    EXPECT_EQ(simpleClassName("a/b/Outer$Inner"), "Inner");
}

TEST(JavaBridgeTest, CallsAreLoggedWithTheirArgument) {
    EventLog log;
    RecordingJavaBridge java(log);
    auto m = java.findStaticMethod(kActivity, "call_multilang", kStringVoid);
    ASSERT_TRUE(m.has_value());
    java.callStatic(*m, "13");
    java.releaseClass(*m);
    auto hide = java.findStaticMethod(kActivity, "hideMore", "()Lorg/example/beauty/AppActivity;");
    java.callStatic(*hide);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "0.000 java AppActivity.call_multilang 13");
    EXPECT_EQ(log.lines()[1], "0.000 java AppActivity.hideMore");
    ASSERT_EQ(java.calls().size(), 2u);
    EXPECT_EQ(java.calls()[0].signature, kStringVoid);
    EXPECT_TRUE(java.calls()[0].hasArgument);
    EXPECT_EQ(java.calls()[0].argument, "13");
    EXPECT_FALSE(java.calls()[1].hasArgument);
}

TEST(JavaBridgeTest, MissingMethodFailsItsLookupAndIsLogged) {
    EventLog log;
    RecordingJavaBridge java(log);
    // The missing method is named by simple class and method, while the lookup below gives the
    // full path "x/GoogleAnalyticsBridge".
    java.setMissing("GoogleAnalyticsBridge.sendScreen");
    EXPECT_FALSE(java.findStaticMethod("x/GoogleAnalyticsBridge", "sendScreen", kStringVoid));
    EXPECT_TRUE(
        java.findStaticMethod("x/GoogleAnalyticsBridge", "setTrackerWithTrackingId", kStringVoid));
    EXPECT_EQ(log.lines().front(), "0.000 java-missing GoogleAnalyticsBridge.sendScreen");
    // Lookups alone, failed or not, are not calls.
    EXPECT_TRUE(java.calls().empty());
}

TEST(JavaBridgeTest, ClassReferencesAreCountedUntilReleased) {
    EventLog log;
    RecordingJavaBridge java(log);
    auto a = java.findStaticMethod(kActivity, "showMore", "()V");
    auto b = java.findStaticMethod(kActivity, "hideMore", "()V");
    // Both handles name the same class, yet each lookup holds a reference of its own.
    EXPECT_EQ(java.openClassReferences(), 2);
    java.releaseClass(*a);
    java.releaseClass(*a);  // a second release of one reference is ignored
    EXPECT_EQ(java.openClassReferences(), 1);
    java.releaseClass(*b);
    EXPECT_EQ(java.openClassReferences(), 0);
}

}  // namespace
