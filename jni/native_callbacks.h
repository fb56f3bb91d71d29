#pragma once

// The native methods the Java bridge class declares, as plain functions: the
// JNI entry points forward to them, and the headless host and tests call them
// directly.

// The banner size reported by the Java side, as decimal text.
void nativeScaleMyView(const char* text);
void nativeIsAdColonyAdAvailable();
void nativeAdColonyVideoShown();
void nativeCamaraCallback();
void nativeSaveShareCallback();
