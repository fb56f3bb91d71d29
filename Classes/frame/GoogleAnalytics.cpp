/*
 * Forwards tracker set-up and screen names to static Java methods that take one string, both
 * through callAnalytics.
 */
#include "frame/GoogleAnalytics.h"

#include "engine/platform/log.h"
#include "frame/JavaClasses.h"
#include "frame/demoClass.h"

namespace {
constexpr const char* kTag = "GoogleAnalyticsJni";

void callAnalytics(const char* method, const std::string& argument) {
    // A false result is logged and goes no further: the public methods return nothing, so callers
    // cannot tell that a report was lost.
    if (!callJavaStatic(java_classes::kAnalytics, method, java_classes::kTakesString,
                        argument.c_str())) {
        engine::androidLog(engine::LogPriority::Debug, kTag,
                           std::string("Failed to find static method of ") + method);
    }
}
}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    callAnalytics("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::androidLog(engine::LogPriority::Debug, kTag, "called");
    callAnalytics("sendScreen", name);
}
