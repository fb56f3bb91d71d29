/*
 * Brings the application up in two stages, boot and launch, and takes it down again; the
 * application object and the director are reached through their global instances.
 */
#include "engine/host/application_run.h"

#include "engine/base/ref.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/host/host_services.h"
#include "engine/platform/log.h"

namespace engine {

bool startApplication(std::unique_ptr<Services> services, StartupHook startupHook) {
    bootApplication(std::move(services), startupHook);
    return launchApplication();
}

void bootApplication(std::unique_ptr<Services> services, StartupHook startupHook, void* jniEnv) {
    installServices(std::move(services));
    // The hook runs only after installServices has been given the services.
    startupHook(jniEnv);
}

bool launchApplication() {
    Application* app = Application::getInstance();
    if (!app) {
        engineLog("no application object to launch");
        return false;
    }
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        engineLog("the application's launch failed");
        return false;
    }
    return true;
}

void stopApplication() {
    Director::destroyInstance();
    // Deleting null does nothing, so this also works when the hook created no application.
    delete Application::getInstance();
    // Drained last, to release what the two teardowns above may have autoreleased.
    AutoreleasePool::current().drain();
}

}  // namespace engine
