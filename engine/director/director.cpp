#include "engine/director/director.h"

#include "engine/actions/action_manager.h"
#include "engine/base/ref.h"
#include "engine/director/gl_view.h"
#include "engine/director/main_thread_queue.h"
#include "engine/director/services.h"
#include "engine/events/event_dispatcher.h"
#include "engine/platform/event_log.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/scheduler/scheduler.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"

namespace engine {

namespace {
// The engine's one instance.
Director* gDirector = nullptr;
// Used while no GL view is set: the game's design size.
constexpr Size kDefaultWindow{768, 1024};

// Until the host installs its set the engine has its own parts only: an event
// log, no asset folders, defaults in memory; no audio, Java or device backend.
std::unique_ptr<Services> startingServices() {
    auto services = std::make_unique<Services>();
    services->eventLog = std::make_unique<EventLog>();
    services->files = std::make_unique<FileUtils>(std::vector<std::string>{}, "");
    services->defaults = std::make_unique<UserDefaults>("");
    services->random = std::make_unique<RandomSource>(1);
    return services;
}

// The first member a set lacks, or null when it is complete.
const char* missingService(const Services& s) {
    if (!s.eventLog) return "eventLog";
    if (!s.files) return "files";
    if (!s.defaults) return "defaults";
    if (!s.audio) return "audio";
    if (!s.java) return "java";
    if (!s.device) return "device";
    if (!s.random) return "random";
    return nullptr;
}
}  // namespace

Director* Director::getInstance() {
    if (!gDirector) gDirector = new Director();
    return gDirector;
}

bool Director::hasInstance() {
    return gDirector != nullptr;
}

void Director::destroyInstance() {
    if (!gDirector) return;
    gDirector->teardown();
    delete gDirector;
    gDirector = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    eventDispatcher_->setRootProvider([this] { return static_cast<Node*>(runningScene_); });
    services_ = startingServices();
    textureCache_ = std::make_unique<TextureCache>(*services_->files);
}

Director::~Director() {
    // Whatever still holds nodes goes first, while the scheduler and the
    // dispatcher they unregister from are alive.
    textureCache_.reset();
    actionManager_.reset();
    scheduler_.reset();
    eventDispatcher_.reset();
    services_.reset();
}

void Director::teardown() {
    // Quietly: the run is over, nothing of the teardown belongs in its log.
    sceneStartObserver_ = nullptr;
    replaceHook_ = nullptr;
    firstSceneHook_ = nullptr;
    eventDispatcher_->setEnabledObserver(nullptr);
    if (services_->defaults) services_->defaults->setWriteObserver(nullptr);

    if (nextScene_) {
        Scene* pending = std::exchange(nextScene_, nullptr);
        if (pending->isRunning() && pending != runningScene_) pending->onExit();
        if (pending != runningScene_) pending->cleanup();
        pending->release();
    }
    if (Scene* running = std::exchange(runningScene_, nullptr)) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
        running->release();
    }
    discardFunctionsHandedToMainThread();
    eventDispatcher_->removeAllEventListeners();
    if (view_) std::exchange(view_, nullptr)->release();
    // Releasing may hand more objects to the pool; a few rounds empty it.
    for (int round = 0; round < 4; ++round) AutoreleasePool::current().drain();
    if (textureCache_) textureCache_->removeAllTextures();
}

Services& Director::services() {
    return *services_;
}

void Director::setServices(std::unique_ptr<Services> services) {
    if (!services) {
        engineLog("setServices ignored: no services");
        return;
    }
    if (const char* missing = missingService(*services)) {
        engineLog(std::string("setServices ignored: the set has no ") + missing);
        return;
    }
    textureCache_.reset();
    services_ = std::move(services);
    textureCache_ = std::make_unique<TextureCache>(*services_->files);
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
    eventDispatcher_->setViewHeight(getWinSize().height);
}

Size Director::getWinSize() const {
    return view_ ? view_->getVisibleSize() : kDefaultWindow;
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        engineLog("runWithScene ignored: no scene");
        return;
    }
    if (runningScene_) {
        engineLog("runWithScene while a scene runs: replacing it instead");
        replaceScene(scene);
        return;
    }
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
    startAnimation();
    if (firstSceneHook_) firstSceneHook_(runningScene_, nextScene_);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        engineLog("replaceScene ignored: no scene");
        return;
    }
    if (!runningScene_) {
        // Nothing runs yet: the scene simply starts, without the hook.
        scene->retain();
        if (nextScene_) nextScene_->release();
        nextScene_ = scene;
        return;
    }
    if (scene == nextScene_) return;
    if (scene == runningScene_) {
        // Exiting and re-entering one object in a single switch would clean
        // up the scene it keeps running.
        engineLog("replaceScene ignored: the scene is running already");
        return;
    }
    scene->retain();
    if (Scene* dropped = std::exchange(nextScene_, nullptr)) {
        if (dropped->isRunning()) dropped->onExit();
        dropped->cleanup();
        dropped->release();
    }
    nextScene_ = scene;
    if (replaceHook_) replaceHook_(runningScene_, nextScene_);
}

void Director::setNextScene() {
    Scene* old = runningScene_;
    Scene* next = std::exchange(nextScene_, nullptr);
    auto* incomingTransition = next->isTransition() ? static_cast<TransitionScene*>(next) : nullptr;
    // A transition made over the old scene takes care of it.
    bool transitionTakesOld = incomingTransition && incomingTransition->getOutScene() == old;

    runningScene_ = next;
    if (old && !transitionTakesOld) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    if (sceneStartObserver_) sceneStartObserver_(next);
    // The incoming scene of a finished transition is running already.
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    if (old) old->release();
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::mainLoop(double dt) {
    totalTime_ += dt;
    // Work the Java side handed over belongs to the input step.
    runFunctionsHandedToMainThread();
    if (animating_) {
        ++frames_;
        eventDispatcher_->setViewHeight(getWinSize().height);
        if (!paused_) {
            auto step = static_cast<float>(dt);
            scheduler_->update(step);
            actionManager_->update(step);
        }
        if (nextScene_) setNextScene();
    }
    AutoreleasePool::current().drain();
}

void Director::drawScene(Renderer& renderer) {
    if (runningScene_) runningScene_->visit(renderer, AffineTransform::identity(), 255);
}

}  // namespace engine
