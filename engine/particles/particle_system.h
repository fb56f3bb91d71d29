#pragma once

#include <memory>
#include <string>

#include "engine/base/value.h"
#include "engine/render/blend.h"
#include "engine/scene/node.h"

namespace engine {

class Texture2D;
struct ParticleDescription;
struct ParticleState;

// A particle emitter loaded from a property-list description (see
// docs/particles.md). It simulates in its own update while it runs.
class ParticleSystem : public Node {
public:
    // Where live particles stay when the emitter moves: Free particles stay
    // where they were emitted in world space, Relative ones follow the
    // emitter's parent, Grouped ones follow the emitter itself.
    enum class PositionType { Free, Relative, Grouped };
    static constexpr float kDurationInfinity = -1;

    ParticleSystem();
    ~ParticleSystem() override;
    static ParticleSystem* create(const std::string& descriptionFile);
    bool init(const std::string& descriptionFile);
    bool initWithDescription(const ValueMap& description, const std::string& directory);

    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Starts emitting afresh (elapsed time 0, live particles cleared).
    void resetSystem();
    // True while emitting (or, for a finite system, until its duration ends).
    bool isActive() const;
    // Live particles.
    int getParticleCount() const;
    // When set, the system removes itself from its parent once it is no
    // longer active and has no live particles.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    void setPositionType(PositionType type);
    PositionType getPositionType() const;
    void setDuration(float seconds);
    float getDuration() const;
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    void setBlendFunc(BlendFunc blend);
    BlendFunc getBlendFunc() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity) override;

private:
    // The two steps of an update: new particles at the emission rate, then
    // every particle moved on by dt.
    void emitParticles(float dt);
    void stepParticles(float dt);

    std::unique_ptr<ParticleDescription> description_;
    std::unique_ptr<ParticleState> state_;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
