/*
 * Takes calls from the Java side and queues their effects for the engine's thread. A banner report
 * passes through three stages: parseBannerReport checks the text on the calling thread, the queued
 * function logs a bad one, and applyBannerReport checks the ratio before it changes any state. The
 * other callbacks queue a message box with a stored flag, or just log lines.
 */
#include "frame/JavaCallbacks.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/director/director.h"
#include "engine/director/main_thread_queue.h"
#include "engine/director/services.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/storage/user_defaults.h"
#include "frame/GameGlobals.h"
#include "frame/demoClass.h"

// " 42 " gives 42, while "", "+", "4x" and "4 2" give nullopt.
std::optional<int> parseBannerReport(const char* text) {
    if (!text) return std::nullopt;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* digits = p;
    if (*digits == '+' || *digits == '-') ++digits;
    // Requiring a digit here means strtol below has a number to convert, so a result of 0 really
    // stands for zero.
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    // Where long is wider than int, a value such as 3000000000 passes strtol without an error and
    // is caught by the int limits.
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

float bannerRatioFor(int n, bool gravityBottom) {
    // For n = 84 this is 85, giving 0.85 with the banner at the bottom and about 0.84 at the top.
    const float pixels = static_cast<float>(n) + 1;
    if (gravityBottom) return pixels / 100;
    return static_cast<float>(static_cast<double>(pixels / 100) - 0.01);
}

void applyBannerReport(int n) {
    if (!engine::Director::getInstance()->getRunningScene()) {
        engine::engineLog("banner report " + std::to_string(n) +
                          " before the first scene, ignored");
        return;
    }
    const float ratio =
        bannerRatioFor(n, engine::userDefaults().getBoolForKey("Ad_Gravity_Bottom"));
    // At the bottom, n = 99 gives exactly 1 and passes; n = 100 gives 1.01 and n = -1 gives 0, and
    // both are refused.
    if (!(ratio > 0.0f && ratio <= 1.0f)) {
        engine::engineLog("banner report " + std::to_string(n) + " gives no usable ratio, ignored");
        return;
    }
    // Assigned only after both checks, so a refused report leaves the last accepted value in
    // place.
    ScalePixels = static_cast<float>(n) + 1;
    demoClass::ScaleMyView_Global();
    engine::devLog("%d View Scale", n);
}

void handleScaleMyView(const char* text) {
    // Parsed here, while the Java side's text is alive; logged and applied on
    // the engine's thread.
    const std::optional<int> n = parseBannerReport(text);
    // The queued function gets its own copy, since the Java side's text may be gone when it runs.
    // Null is replaced first, because a std::string must not be built from a null pointer.
    std::string shown = text ? text : "(null)";
    engine::performFunctionInMainThread([n, shown = std::move(shown)] {
        if (!n) {
            engine::engineLog("banner report \"" + shown + "\" is not a number, ignored");
            return;
        }
        applyBannerReport(*n);
    });
}

namespace {
void reportVideoAd(const char* message, bool available) {
    // The message is captured as a bare pointer, not copied. That holds because both callers pass
    // string literals, which live as long as the program; a temporary string's text would be gone
    // by the next frame.
    engine::performFunctionInMainThread([message, available] {
        engine::device().messageBox(message, message);
        auto& defaults = engine::userDefaults();
        defaults.setBoolForKey("isAdColonyAdAvailable", available);
        defaults.flush();
    });
}
}  // namespace

void handleAdColonyAdAvailable() {
    reportVideoAd("AdColony ad Available", true);
}

void handleAdColonyVideoShown() {
    reportVideoAd("AdColony Video Compelte", false);
}

void handleCamaraCallback() {
    engine::performFunctionInMainThread([] {
        engine::devLog("camara final redirect");
        engine::devLog("IMAGE CAPTURED");
    });
}

void handleSaveShareCallback() {
    engine::performFunctionInMainThread([] { engine::devLog("Sharing Done"); });
}
