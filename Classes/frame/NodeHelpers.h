#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// The action tag that marks a pulse run by ScaleInOutEffectOnce.
inline constexpr int kPulseActionTag = 5556;

// A sprite of the picture at the position (window units, unconverted), added
// to the parent at z. Under a layer it gets the scale (POSX, POSY); under any
// other parent it keeps scale 1. With no parent nothing is made (null).
engine::Sprite* createSprite(engine::Node* parent, const std::string& name, engine::Vec2 position,
                             int z);
engine::Sprite* createSprite(engine::Node* parent, const std::string& name, float x, float y,
                             int z);

// A particle system from the description, placed (never scaled) and added to
// the parent at z; stopNow stops its emission at once, autoRemove makes it
// leave its parent once finished. With no parent nothing is made (null).
engine::ParticleSystem* AddParticle(engine::Node* parent, const char* plist, engine::Vec2 position,
                                    bool stopNow, bool autoRemove, int z);

// One pulse: to 1.1 times the average design factor in 0.2 s, then to the
// factor in 0.2 s, whatever the node's scale was. Other actions keep running.
void ScaleInOutEffectOnce(engine::Node* node);

// The button click, "Other button.mp3".
void TapSound();

// Plays a sound effect once with the game's usual parameters; returns its id.
unsigned playEffectOnce(const std::string& file);

// Plays a sound effect in a loop with the game's usual parameters and keeps
// its id in `loopId`, after stopping the loop whose id was kept there: a loop
// whose id is lost could never be stopped.
void replaceLoopEffect(unsigned& loopId, const std::string& file);

// What a scene still had coming goes with it when it leaves: every pending
// timer of the scene and the burst its celebration layer (may be null) had
// yet to play, which would otherwise sound and sparkle over the round fade
// to the next scene. A celebration layer that is not the scene's own is left
// alone.
void dropPendingWork(engine::Node* scene, engine::Node* celebration);

// A scene that has started to leave answers no further touch or key: the
// listeners of the scene node and of everything under it are removed. A
// finger held since before the change would otherwise still work the scene
// as soon as input comes back on, which the next scene may do while the
// round fade still runs; the handlers would then play voices and loops over
// the next scene. The touches those listeners held simply end unheard.
void stopAnsweringInput(engine::Node* scene);
