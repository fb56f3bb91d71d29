#pragma once

#include <functional>
#include <memory>

#include "engine/base/geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
class TransitionScene;
struct Services;

// The engine's one instance: runs the frame, owns the scene stack, the
// scheduler, the action manager, the event dispatcher and the texture cache,
// and reaches the host's backends through Services.
//
// Order of work in one frame (mainLoop):
//   1. input: events the host delivered since the last frame have already been
//      dispatched, as they arrived;
//   2. timers and per-frame updates (scheduler), with the fixed frame step;
//   3. actions (action manager);
//   4. scene switch: a pending scene replaces the running one;
//   5. draw (only when the host asks for a frame picture);
//   6. the autorelease pool drains.
class Director {
public:
    static Director* getInstance();
    // Tears the engine down (scenes, timers, caches); the next getInstance()
    // makes a fresh one. Tests and hosts call it between runs.
    static void destroyInstance();
    // Whether an engine exists now (logging uses it to avoid making one).
    static bool hasInstance();

    // A fresh engine has only its own parts (an event log, no asset folders,
    // defaults in memory, no backends) until the host installs its set with
    // setServices. A set missing a member is refused (logged) and the current
    // one kept. The host connects the event log to the observers below.
    Services& services();
    void setServices(std::unique_ptr<Services> services);

    // --- view ---------------------------------------------------------------
    GLView* getOpenGLView() const { return view_; }
    void setOpenGLView(GLView* view);
    // Logical window size (the design size under exact fit).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    // View coordinates (origin top left) to GL coordinates (origin bottom left).
    Vec2 convertToGL(Vec2 viewPoint) const;

    // --- scenes -------------------------------------------------------------
    // Starts the first scene (the first-scene hook runs after it is pending).
    void runWithScene(Scene* scene);
    // Replaces the running scene on the next frame. With no scene running the
    // scene simply starts; a request for the scene already pending does
    // nothing. Otherwise, once the scene is pending, the replace hook runs.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    Scene* getNextScene() const { return nextScene_; }

    // (running scene or null, new pending scene)
    using SceneHook = std::function<void(Scene* running, Scene* next)>;
    void setReplaceSceneHook(SceneHook hook) { replaceHook_ = std::move(hook); }
    void setFirstSceneHook(SceneHook hook) { firstSceneHook_ = std::move(hook); }
    // Observer for the event log: a scene or a transition starts running
    // (called before the scene's onEnter).
    void setSceneStartObserver(std::function<void(Scene*)> o) {
        sceneStartObserver_ = std::move(o);
    }

    // --- frame loop ---------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Pauses timers and actions (the life-cycle pause).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // One frame of dt seconds (see the order of work above). Does nothing but
    // advance the clock while animation is stopped.
    void mainLoop(double dt);
    // Draws the running scene (or the pending transition) into the renderer.
    void drawScene(Renderer& renderer);
    // Simulated seconds since launch.
    double getTotalTime() const { return totalTime_; }
    unsigned long long getTotalFrames() const { return frames_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    TextureCache* getTextureCache() const { return textureCache_.get(); }

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

private:
    Director();
    void setNextScene();
    void teardown();

    std::unique_ptr<Services> services_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<TextureCache> textureCache_;
    GLView* view_ = nullptr;         // retained
    Scene* runningScene_ = nullptr;  // retained
    Scene* nextScene_ = nullptr;     // retained
    SceneHook replaceHook_, firstSceneHook_;
    std::function<void(Scene*)> sceneStartObserver_;
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    bool animating_ = true;
    bool paused_ = false;
    double totalTime_ = 0;
    unsigned long long frames_ = 0;
};

}  // namespace engine
