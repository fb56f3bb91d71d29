package org.brightsalon.game;

import org.brightsalon.harness.Calls;

/** The app's bridge class: the share call and the native callbacks. */
public class AndroidJNI {
    public static void SaveImageAndroidJNI(String fileName) {
        Calls.record("AndroidJNI.SaveImageAndroidJNI (Ljava/lang/String;)V " + fileName);
    }

    public static native void ScaleMyView(String text);

    public static native void CamaraCallback();

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();
}
