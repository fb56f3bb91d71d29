package org.brightsalon.game;

import org.brightsalon.harness.Calls;

/**
 * The app's main activity as the native side sees it: static methods only.
 * mainScreenTrue is left out on purpose: the native side must skip it silently.
 */
public class AppActivity {
    private static final String RETURNS = " ()Lorg/brightsalon/game/AppActivity;";
    private static final AppActivity instance = new AppActivity();

    public static AppActivity showMore() {
        Calls.record("AppActivity.showMore" + RETURNS);
        return instance;
    }

    public static AppActivity hideMore() {
        Calls.record("AppActivity.hideMore" + RETURNS);
        return instance;
    }

    public static AppActivity mainScreenFalse() {
        Calls.record("AppActivity.mainScreenFalse" + RETURNS);
        return instance;
    }

    public static AppActivity getInstance() {
        Calls.record("AppActivity.getInstance" + RETURNS);
        return instance;
    }

    public static void call_multilang(String languageId) {
        Calls.record("AppActivity.call_multilang (Ljava/lang/String;)V " + languageId);
    }
}
