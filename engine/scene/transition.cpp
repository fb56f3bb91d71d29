#include "engine/scene/transition.h"

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

void resetPlacement(Scene* scene) {
    if (!scene) return;
    scene->setPosition(0, 0);
    scene->setScale(1);
    scene->setRotation(0);
}

}  // namespace

TransitionScene::TransitionScene() = default;

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!incoming) {
        engineLog("transition without an incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = duration;
    inScene_ = incoming;
    inScene_->retain();
    // A transition into the scene that already runs has nothing to take out.
    Scene* running = Director::getInstance()->getRunningScene();
    if (running && running != incoming) {
        outScene_ = running;
        outScene_->retain();
    }
    return true;
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    if (outScene_) outScene_->setVisible(false);
}

void TransitionScene::finish() {
    resetPlacement(inScene_);
    resetPlacement(outScene_);
    hideOutShowIn();
    // Not at once: finish() runs inside the action step, and the switch must
    // happen at a frame's scene-switch step.
    scheduleOnce([this](float) { Director::getInstance()->replaceScene(inScene_); }, 0,
                 "TransitionScene::finish");
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (outScene_) outScene_->onExitTransitionDidStart();
    if (!inScene_->isRunning()) inScene_->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (outScene_ && outScene_->isRunning()) outScene_->onExit();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // The outgoing scene is cleaned once it has left; a transition dropped
    // before it ran leaves the still running scene alone.
    if (outScene_ && !outScene_->isRunning()) outScene_->cleanup();
    // A transition replaced by anything but its incoming scene takes that
    // scene down with it, so no scene is left running outside the tree.
    Director* director = Director::getInstance();
    if (inScene_->isRunning() && director->getRunningScene() != inScene_ &&
        director->getNextScene() != inScene_) {
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
        inScene_->cleanup();
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform,
                            uint8_t parentOpacity) {
    if (!isVisible()) return;
    AffineTransform world = parentTransform * nodeToParentTransform();
    auto shown = static_cast<uint8_t>(static_cast<unsigned>(parentOpacity) * getOpacity() / 255);
    // Both scenes inside the transition's transform, its own children above.
    if (outScene_) outScene_->visit(renderer, world, shown);
    inScene_->visit(renderer, world, shown);
    for (Node* child : getChildren()) child->visit(renderer, world, shown);
}

}  // namespace engine
