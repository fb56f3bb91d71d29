/*
 * Hands each native callback on to its game handler; the text pointer goes through as is, null
 * included.
 */
#include "native_callbacks.h"

#include "frame/JavaCallbacks.h"

void nativeScaleMyView(const char* text) {
    handleScaleMyView(text);
}

void nativeIsAdColonyAdAvailable() {
    handleAdColonyAdAvailable();
}

void nativeAdColonyVideoShown() {
    handleAdColonyVideoShown();
}

void nativeCamaraCallback() {
    handleCamaraCallback();
}

void nativeSaveShareCallback() {
    handleSaveShareCallback();
}
