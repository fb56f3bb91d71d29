#pragma once

#include <memory>

#include "engine/director/services.h"

namespace engine {

// A run of the application, from start-up to shut-down, the same for every
// host, the tests, the benchmarks and the tools.

// The game's start-up hook (game_app_init, engine/director/startup.h): it
// creates the one application object, given the JNI environment when there
// is one. The engine runs the hook it is handed and knows nothing else of
// the game.
using StartupHook = void (*)(void* jniEnv);

// Starts a run: hands `services` to the engine (installServices), runs the
// start-up hook, then launches the application (launchApplication). False
// (logged) when the launch fails.
bool startApplication(std::unique_ptr<Services> services, StartupHook startupHook);

// The start without the launch, for a platform that launches once it is
// ready (a device, when its surface exists: launchApplication then).
void bootApplication(std::unique_ptr<Services> services, StartupHook startupHook,
                     void* jniEnv = nullptr);

// Launches the application the hook created: initGLContextAttrs, then
// applicationDidFinishLaunching. False (logged) when there is no application
// or its launch fails.
bool launchApplication();

// Ends a run: the director with its scenes and services, then the
// application object, then what the autorelease pool still holds. A new run
// may start after it.
void stopApplication();

}  // namespace engine
