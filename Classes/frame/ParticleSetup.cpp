/*
 * Plays a celebration burst and its sound after a delay. ResetParticle keeps the kind and the
 * point in members and schedules ResetTimer, which reads them only when it fires, so the latest
 * request decides what is shown.
 */
#include "frame/ParticleSetup.h"

#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "frame/DesignSpace.h"
#include "frame/NodeHelpers.h"

namespace {
constexpr const char* kTimerKey = "ParticleSetup::ResetTimer";
constexpr int kStepSparkleZ = 10000;
constexpr int kPhaseBurstZ = 9990;
}  // namespace

ParticleSetup* ParticleSetup::create() {
    return engine::createAutoreleased<ParticleSetup>();
}

bool ParticleSetup::init() {
    return Layer::init();
}

void ParticleSetup::ResetParticle(bool phase, engine::Vec2 position, float delay) {
    isPhase = phase ? 1 : 0;
    burstPoint = position;
    // A pending burst keeps its first expiry: only kind and point change.
    scheduleOnce([this](float) { ResetTimer(); }, delay, kTimerKey);
}

void ParticleSetup::ResetTimer() {
    const bool phase = isPhase == 1;
    playEffectOnce(phase ? "particle.mp3" : "particle 1.mp3");
    auto* system = engine::ParticleSystem::create(phase ? "PhaseCompleteParticle.plist"
                                                        : "ToolCompleteParticle.plist");
    // The sound has already started by now, so a system that cannot be made costs only the
    // picture.
    if (!system) return;
    system->setScale(POSX(), POSY());
    if (phase) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // The phase burst ignores burstPoint and sits at the middle of the top edge.
        system->setPosition(win.width / 2, win.height);
        addChild(system, kPhaseBurstZ);
    } else {
        system->setPosition(burstPoint);
        addChild(system, kStepSparkleZ);
    }
}
