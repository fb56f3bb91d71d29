#pragma once

#include "engine/base/geometry.h"

namespace engine {

// One finger. Locations are kept in view coordinates (origin top left, design
// units); getLocation() gives GL coordinates (origin bottom left).
class Touch {
public:
    Touch(int id, Vec2 viewPoint, float viewHeight)
        : id_(id),
          view_(viewPoint),
          startView_(viewPoint),
          previousView_(viewPoint),
          viewHeight_(viewHeight) {}

    int getId() const { return id_; }
    Vec2 getLocationInView() const { return view_; }
    Vec2 getLocation() const { return toGL(view_); }
    Vec2 getPreviousLocation() const { return toGL(previousView_); }
    Vec2 getStartLocation() const { return toGL(startView_); }
    void moveTo(Vec2 viewPoint) {
        previousView_ = view_;
        view_ = viewPoint;
    }

private:
    Vec2 toGL(Vec2 v) const { return {v.x, viewHeight_ - v.y}; }
    int id_;
    Vec2 view_, startView_, previousView_;
    float viewHeight_;
};

}  // namespace engine
