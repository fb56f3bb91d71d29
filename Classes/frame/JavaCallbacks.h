#pragma once

#include <optional>

// The Java side's callbacks. They may arrive on any thread: each hands its
// work to the engine's thread, where it runs at the start of the next frame,
// so the stored defaults and the running scene are only used there.

// The banner report: decimal text n from the Java side.
void handleScaleMyView(const char* text);
void handleAdColonyAdAvailable();
void handleAdColonyVideoShown();
void handleCamaraCallback();
void handleSaveShareCallback();

// The banner report's number: optional blanks, an optional sign and decimal
// digits that fit an int, nothing else; nullopt for anything else.
std::optional<int> parseBannerReport(const char* text);
// The ratio a report of n gives: (n + 1) / 100 with the banner at the
// bottom, n / 100 at the top (to float precision).
float bannerRatioFor(int n, bool gravityBottom);
// Applies a parsed report on the engine's thread: ScalePixels = n + 1 and the
// running scene re-fitted. A report whose ratio lies outside (0, 1], or one
// that arrives while no scene runs, is logged and changes nothing.
void applyBannerReport(int n);
