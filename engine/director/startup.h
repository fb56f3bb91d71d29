#pragma once

// The game's start-up hook, called by the host (or the platform's library-load
// entry) before anything else, with the JNI environment when there is one
// (null in the headless and desktop hosts). It creates the one application
// object; the host then calls initGLContextAttrs and
// applicationDidFinishLaunching on Application::getInstance().
extern "C" void game_app_init(void* jniEnv);
