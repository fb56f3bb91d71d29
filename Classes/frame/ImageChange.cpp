/*
 * Changes a sprite's picture after a delay. The action itself merely keeps time, while
 * startWithTarget hands the real change to a second sequence on the same target.
 */
#include "frame/ImageChange.h"

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

ImageChange* ImageChange::create(const std::string& fileName, float duration) {
    return engine::createAutoreleased<ImageChange>(fileName, duration);
}

bool ImageChange::init(const std::string& name, float duration) {
    if (!initWithDuration(duration)) return false;
    fileName = name;
    return true;
}

// Sets the name alone; the duration stays as it was.
bool ImageChange::init(const std::string& name) {
    fileName = name;
    return true;
}

ImageChange* ImageChange::clone() const {
    return create(fileName, duration_);
}

void ImageChange::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    // One frame played once, with no return to the original frame, which is what makes the picture
    // stay. With a duration of 2 the animation starts at 2 s and lasts 0.1 s.
    engine::Animation animation;
    animation.frames = {fileName};
    animation.delayPerUnit = 0.1f;
    animation.loops = 1;
    animation.restoreOriginalFrame = false;
    // A separate action on the target, so that stopping this one early still
    // lets the picture change at its time.
    target->runAction(engine::Sequence::create(engine::DelayTime::create(duration_),
                                               engine::Animate::create(animation)));
}

void ImageChange::stop() {
    ActionInterval::stop();
}
