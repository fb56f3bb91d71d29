#include "engine/director/gl_view.h"

#include "engine/platform/log.h"

namespace engine {

GLView* GLView::create(const std::string& name) {
    return createAutoreleased<GLView>(name);
}

bool GLView::init(const std::string& name) {
    name_ = name;
    return true;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A design size without area would make every conversion divide by zero.
    if (!(width > 0) || !(height > 0)) {
        engineLog("design size ignored: it must be positive");
        return;
    }
    designSize_ = {width, height};
    policy_ = policy;
}

}  // namespace engine
