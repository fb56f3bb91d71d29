#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth };

// The drawing surface. With a design size and the exact-fit policy the logical
// window size is the design size, whatever the frame (device) size is.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    bool init(const std::string& name);
    const std::string& getName() const { return name_; }

    void setFrameSize(Size size) { frameSize_ = size; }
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The logical window size in points.
    Size getVisibleSize() const { return designSize_; }

private:
    std::string name_;
    Size frameSize_{768, 1024};
    Size designSize_{768, 1024};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
