#include "engine/director/application.h"

#include "engine/platform/log.h"

namespace engine {

namespace {
// The platform's one application object and the attributes it asked for:
// process-wide by nature, like the engine's one Director.
Application* gApplication = nullptr;
GLContextAttrs gContextAttrs;
}  // namespace

Application::Application() {
    if (gApplication) engineLog("a second application object replaces the first");
    gApplication = this;
}

Application::~Application() {
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::getInstance() {
    return gApplication;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return gContextAttrs;
}

}  // namespace engine
