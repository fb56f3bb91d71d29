#pragma once

#include <string>

// The Java analytics class: tracker set-up and screen names. A method that
// cannot be found is logged under "GoogleAnalyticsJni".
class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};
