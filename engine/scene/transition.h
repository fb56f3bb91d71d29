#pragma once

#include "engine/scene/scene.h"

namespace engine {

// Base of scene transitions. It holds the incoming scene and the outgoing one
// (the scene running when it was made) and draws both inside its own
// transform.
//
// onEnter: input off, outgoing scene's exit begins, incoming scene enters (its
// timers count from now). finish(): both scenes reset to position (0, 0),
// scale 1, rotation 0, incoming shown, outgoing hidden; on the next frame the
// transition replaces itself by the incoming scene. onExit (when removed):
// input on, outgoing scene exits, incoming scene's transition has finished.
class TransitionScene : public Scene {
public:
    TransitionScene();
    ~TransitionScene() override;
    bool initWithDuration(float duration, Scene* incoming);
    bool isTransition() const override { return true; }

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }

    // Incoming shown, outgoing hidden.
    void hideOutShowIn();
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               uint8_t parentOpacity) override;

    // Name used in the event log ("transition NAME SECONDS").
    virtual const char* transitionName() const { return "TransitionScene"; }

private:
    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained
    float duration_ = 0;
};

}  // namespace engine
