#pragma once

// Calls into the app's Java side. Each call looks its method up afresh; a
// method that cannot be found is skipped silently. No state.
class demoClass {
public:
    static void QELPromotion_ShowMoreButton();
    static void QELPromotion_HideMoreButton();
    static void QELPromotion_ShowHomeScreenPopup(bool show);
    // Tells the Java side the language ID as decimal text.
    static void My_LanguageCodeIs(int id);
    // Hands "Image_Save.png" (in the writable folder) to the share sheet.
    static void Open_Share_Sheet();
    // The full-screen ad, through the application object.
    static void ShowFullScreenAd();
    // Re-fits the running scene to ScalePixels (the banner report).
    static void ScaleMyView_Global();
    // The activity's getInstance, called by the back keys of the splash and
    // the title scene; its result is not used.
    static void CallActivityGetInstance();
};

// Calls a static Java method without arguments and releases its class
// reference; skipped when the method cannot be found. Returns whether found.
bool callJavaStatic(const char* classPath, const char* method, const char* signature);
// The same with one string argument.
bool callJavaStatic(const char* classPath, const char* method, const char* signature,
                    const char* argument);
