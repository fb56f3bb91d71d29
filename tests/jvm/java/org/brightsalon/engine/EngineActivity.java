package org.brightsalon.engine;

import org.brightsalon.harness.Calls;

/** The engine's Java activity: drives the engine through a small set of natives. */
public class EngineActivity {
    public static native boolean nativeSurfaceCreated();

    public static native void nativeFrame(int frames);

    /** action: 0 down, 1 move, 2 up; design units, origin bottom left. */
    public static native void nativeTouch(int action, float x, float y);

    public static native void nativeKey(int code);

    public static native void nativePause();

    public static native void nativeResume();

    public static native String nativeEventLog();

    public static void showInterstitialAd() {
        Calls.record("EngineActivity.showInterstitialAd ()V");
    }

    public static void showMessageBox(String title, String text) {
        Calls.record("EngineActivity.showMessageBox " + title + " | " + text);
    }
}
