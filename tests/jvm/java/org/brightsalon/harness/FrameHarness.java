package org.brightsalon.harness;

import java.util.Arrays;
import java.util.List;
import org.brightsalon.engine.EngineActivity;
import org.brightsalon.game.AndroidJNI;

/**
 * Loads the game library into this JVM (which runs its start-up hook), drives
 * the launch and frames through the engine activity's natives, and checks the
 * static calls that arrive and the effects of the native callbacks.
 */
public final class FrameHarness {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.out.println("FAILED: " + what);
        } else {
            System.out.println("ok: " + what);
        }
    }

    private static String log() {
        return EngineActivity.nativeEventLog();
    }

    private static boolean logHas(String text) {
        return log().contains(text);
    }

    /** Position of a line containing text, after position from; -1 when absent. */
    private static int lineAfter(String text, int from) {
        String[] lines = log().split("\n");
        for (int i = Math.max(from + 1, 0); i < lines.length; i++) {
            if (lines[i].contains(text)) return i;
        }
        return -1;
    }

    private static void tap(float x, float y) {
        EngineActivity.nativeTouch(0, x, y);
        EngineActivity.nativeFrame(1);
        EngineActivity.nativeTouch(2, x, y);
    }

    public static void main(String[] args) {
        System.load(args[0]);
        check(logHas("log main: game_app_init"), "the start-up hook logged its name under main");

        check(EngineActivity.nativeSurfaceCreated(), "the launch returns true");
        EngineActivity.nativeFrame(2);
        check(logHas("scene SplashScreen"), "the splash is the first scene");

        tap(399, 409);
        EngineActivity.nativeFrame(3);
        check(logHas("scene MainScreen"), "the splash's play button leads to the title scene");
        int called = lineAfter("log GoogleAnalyticsJni: called", -1);
        int failed = lineAfter("log GoogleAnalyticsJni: Failed to find static method of sendScreen", called);
        check(called >= 0 && failed > called,
              "a missing sendScreen logs called, then Failed to find static method of sendScreen");

        EngineActivity.nativeFrame(65);
        EngineActivity.nativeKey(6);
        EngineActivity.nativeFrame(1);

        AndroidJNI.isAdColonyAdAvailable();
        EngineActivity.nativeFrame(1);
        check(logHas("default isAdColonyAdAvailable = true"), "the ad callback stores true");
        AndroidJNI.AdColonyVideoShown();
        EngineActivity.nativeFrame(1);
        check(logHas("default isAdColonyAdAvailable = false"), "the video callback stores false");

        AndroidJNI.CamaraCallback();
        AndroidJNI.saveShareCallback();
        EngineActivity.nativeFrame(1);
        int camera = lineAfter("log dev: camara final redirect", -1);
        int captured = lineAfter("log dev: IMAGE CAPTURED", camera);
        check(camera >= 0 && captured > camera, "the camera callback logs its two lines in order");
        check(logHas("log dev: Sharing Done"), "the share callback logs Sharing Done");

        AndroidJNI.ScaleMyView("91");
        EngineActivity.nativeFrame(1);
        check(logHas("log dev: 91 View Scale"), "a banner report of 91 is applied");
        check(logHas("default Scale_Ratio = 0.92"), "a banner report of 91 stores the ratio 0.92");
        AndroidJNI.ScaleMyView(null);
        AndroidJNI.ScaleMyView("garbage");
        AndroidJNI.ScaleMyView("-7");
        EngineActivity.nativeFrame(1);
        check(!logHas("-7 View Scale"), "a negative banner report is ignored");
        check(logHas("\"(null)\" is not a number"), "a null banner report is logged and ignored");

        EngineActivity.nativeFrame(200);
        // The banner report squashed the scene towards its top edge by 0.92.
        tap(557, 1024 - (1024 - 411) * 0.92f);
        EngineActivity.nativeFrame(60 + 70);
        check(logHas("scene LevelScreen"), "the title's play button leads to the level scene");

        // Pause and resume with a finger down: the app's life-cycle handlers
        // run, and the finger's late end after the return reaches no one.
        int before = log().split("\n").length;
        EngineActivity.nativeTouch(0, 100, 100);
        EngineActivity.nativePause();
        EngineActivity.nativeResume();
        EngineActivity.nativeTouch(2, 100, 100);
        EngineActivity.nativeFrame(2);
        int paused = lineAfter("effects pause-all", before - 1);
        check(paused >= 0 && lineAfter("effects resume-all", paused) > paused,
              "pause and resume run the app's background and foreground handlers");

        // Garbage from the Java side: an unknown touch action and a negative
        // frame count are logged and ignored.
        EngineActivity.nativeTouch(7, 100, 100);
        EngineActivity.nativeTouch(-1, Float.NaN, Float.POSITIVE_INFINITY);
        EngineActivity.nativeFrame(-5);
        EngineActivity.nativeFrame(1);
        check(logHas("touch action 7 ignored") && logHas("touch action -1 ignored"),
              "an unknown touch action is logged and ignored");
        check(logHas("frame count -5 ignored"), "a negative frame count is logged and ignored");

        List<String> expected = Arrays.asList(
            "AppActivity.call_multilang (Ljava/lang/String;)V 13",
            "AnalyticsTracker.setTrackerWithTrackingId (Ljava/lang/String;)V UA-13572468-1",
            "AppActivity.hideMore ()Lorg/brightsalon/game/AppActivity;",
            "AppActivity.hideMore ()Lorg/brightsalon/game/AppActivity;",
            "AppActivity.mainScreenFalse ()Lorg/brightsalon/game/AppActivity;",
            "AppActivity.hideMore ()Lorg/brightsalon/game/AppActivity;",
            "AppActivity.showMore ()Lorg/brightsalon/game/AppActivity;",
            "AppActivity.getInstance ()Lorg/brightsalon/game/AppActivity;",
            "EngineActivity.showMessageBox AdColony ad Available | AdColony ad Available",
            "EngineActivity.showMessageBox AdColony Video Compelte | AdColony Video Compelte",
            "AppActivity.hideMore ()Lorg/brightsalon/game/AppActivity;",
            "AppActivity.mainScreenFalse ()Lorg/brightsalon/game/AppActivity;",
            "AppActivity.hideMore ()Lorg/brightsalon/game/AppActivity;",
            "AppActivity.showMore ()Lorg/brightsalon/game/AppActivity;",
            "EngineActivity.showInterstitialAd ()V");
        check(!logHas("mainScreenTrue") && !logHas("Java exception"),
              "a missing activity method is skipped silently");
        List<String> arrived = Calls.all();
        check(arrived.equals(expected), "the static calls arrive in order with their signatures");
        if (!arrived.equals(expected)) {
            System.out.println("arrived:");
            for (String c : arrived) System.out.println("  " + c);
        }

        // A callback on another Java thread: its work waits for the engine's next frame.
        Calls.clear();
        Thread other = new Thread(AndroidJNI::isAdColonyAdAvailable);
        other.start();
        try {
            other.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        check(Calls.all().isEmpty(), "a callback from another thread waits for the engine thread");
        EngineActivity.nativeFrame(1);
        check(Calls.all().equals(Arrays.asList(
                  "EngineActivity.showMessageBox AdColony ad Available | AdColony ad Available")),
              "the engine thread then shows its message box");

        if (failures > 0) {
            System.out.println("--- event log ---");
            System.out.println(log());
            System.exit(1);
        }
        System.out.println("all JVM checks passed");
    }
}
