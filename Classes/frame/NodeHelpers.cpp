/*
 * Makes sprites and particle systems, plays sound effects and quiets a scene that is about to
 * leave. The makers create the object, place it and add it to the parent, and they return null
 * when the parent is missing or the object cannot be made. The sound helpers go to the engine's
 * audio service with the same parameters, differing only in the loop flag.
 */
#include "frame/NodeHelpers.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/events/event_dispatcher.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"

using engine::Vec2;

engine::Sprite* createSprite(engine::Node* parent, const std::string& name, Vec2 position, int z) {
    if (!parent) return nullptr;
    auto* sprite = engine::Sprite::create(name);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    // A child inherits its parent's scale, so a sprite put under an already scaled sprite would
    // otherwise get the design factors twice.
    if (parent->isLayer()) sprite->setScale(POSX(), POSY());
    parent->addChild(sprite, z);
    return sprite;
}

engine::Sprite* createSprite(engine::Node* parent, const std::string& name, float x, float y,
                             int z) {
    return createSprite(parent, name, Vec2(x, y), z);
}

engine::ParticleSystem* AddParticle(engine::Node* parent, const char* plist, Vec2 position,
                                    bool stopNow, bool autoRemove, int z) {
    if (!parent || !plist) return nullptr;
    auto* system = engine::ParticleSystem::create(plist);
    if (!system) return nullptr;
    system->setPosition(position);
    parent->addChild(system, z);
    system->setAutoRemoveOnFinish(autoRemove);
    if (stopNow) system->stopSystem();
    return system;
}

void ScaleInOutEffectOnce(engine::Node* node) {
    const float a = averageDesignFactor();
    // Both axes get the same value, so a node that had different x and y scales ends up with equal
    // ones. With a factor of 0.5 it goes to 0.55 and back to 0.5.
    auto* pulse = engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f * a),
                                           engine::ScaleTo::create(0.2f, a));
    pulse->setTag(kPulseActionTag);
    node->runAction(pulse);
}

unsigned playEffectOnce(const std::string& file) {
    return engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void replaceLoopEffect(unsigned& loopId, const std::string& file) {
    engine::audio().stopEffect(loopId);
    loopId = engine::audio().playEffect(file, true, 1.0f, 0.0f, 1.0f);
}

void TapSound() {
    playEffectOnce("Other button.mp3");
}

void dropPendingWork(engine::Node* scene, engine::Node* celebration) {
    scene->unscheduleAllCallbacks();
    // Only a direct child of the scene node counts as its own; a layer nested deeper is left
    // alone.
    if (celebration != nullptr && celebration->getParent() == scene) {
        celebration->unscheduleAllCallbacks();
    }
}

void stopAnsweringInput(engine::Node* scene) {
    if (scene == nullptr) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(scene);
    // Listeners belong to single nodes, so the whole tree is walked, each node before its
    // children.
    for (engine::Node* child : scene->getChildren()) stopAnsweringInput(child);
}
