package org.brightsalon.game;

import org.brightsalon.harness.Calls;

/** The analytics class, deliberately without sendScreen: the native side must skip it. */
public class AnalyticsTracker {
    public static void setTrackerWithTrackingId(String id) {
        Calls.record("AnalyticsTracker.setTrackerWithTrackingId (Ljava/lang/String;)V " + id);
    }
}
