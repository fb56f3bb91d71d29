/*
 * Emits, moves and draws particles as a description tells. Entering the scene schedules update,
 * which first emits from saved-up time, then ages and moves the living, and last may remove the
 * finished node. The description holds the settings, and setters write straight into it, so a
 * running system follows them from its next update or draw. The state holds the living particles,
 * the clocks and one retained texture. Drawing changes neither: it places each particle from its
 * birth anchor plus its offset.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/particles/particle_description.h"
#include "engine/particles/particle_state.h"
#include "engine/particles/soft_dot.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {

constexpr int kSoftDotDiameter = 32;

float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Uniform in [-1, 1], from the engine's replayable random source.
float randomMinus1To1() {
    // Computed in double because a float cannot hold 32 random bits: 0 maps to -1 and 4294967295
    // to 1.
    return static_cast<float>(randomSource().next32() / 4294967295.0 * 2.0 - 1.0);
}

// 16 with variance 4 gives 12 to 20. A number is drawn even when the variance is 0, so setting one
// to zero does not shift the draws that follow.
float vary(const Varied& v) {
    return v.value + v.variance * randomMinus1To1();
}

Color4F varyColor(const VariedColor& c) {
    auto channel = [](float value, float variance) {
        return std::clamp(value + variance * randomMinus1To1(), 0.0f, 1.0f);
    };
    Color4F out;
    // Separate statements fix the draw order as red, green, blue, alpha.
    out.r = channel(c.value.r, c.variance.r);
    out.g = channel(c.value.g, c.variance.g);
    out.b = channel(c.value.b, c.variance.b);
    out.a = channel(c.value.a, c.variance.a);
    return out;
}

// The clamp is needed because colours change by steps and may leave 0 to 1; 0.5 gives 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Keeps the slash so a file name can be appended: "fx/fire.plist" gives "fx/", and a bare name
// gives "".
std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem::ParticleSystem()
    : description_(std::make_unique<ParticleDescription>()),
      state_(std::make_unique<ParticleState>()) {}

ParticleSystem::~ParticleSystem() {
    if (state_->texture) state_->texture->release();
}

ParticleSystem* ParticleSystem::create(const std::string& descriptionFile) {
    auto* system = new ParticleSystem();
    if (!system->init(descriptionFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::init(const std::string& descriptionFile) {
    FileUtils& files = fileUtils();
    std::string path = files.fullPathForFilename(descriptionFile);
    ValueMap description;
    if (!path.empty()) description = files.getValueMapFromFile(path);
    if (description.empty()) {
        // A missing or unreadable description must not take the scene down
        // (nor fill it with default dots for ever): the system exists, emits
        // nothing and finishes at once.
        engineLog("particle description \"" + descriptionFile + "\" " +
                  (path.empty() ? "not found" : "empty or malformed") + "; it emits nothing");
        // Has to come before the two lines below, as it replaces the whole description and
        // switches the system on. It also sets a texture, so the object is complete.
        initWithDescription({}, "");
        description_->maxParticles = 0;
        state_->active = false;
        return true;
    }
    return initWithDescription(description, directoryOf(path));
}

bool ParticleSystem::initWithDescription(const ValueMap& description,
                                         const std::string& directory) {
    *description_ = parseParticleDescription(description, directory);
    state_->particles.clear();
    // Capped so that a huge maximum does not take its memory up front; beyond 4096 the vector
    // grows as needed.
    state_->particles.reserve(static_cast<size_t>(std::min(description_->maxParticles, 4096)));
    state_->elapsed = 0;
    state_->emitCounter = 0;
    state_->active = true;

    Texture2D* texture = nullptr;
    const std::string& name = description_->texture;
    if (!name.empty()) {
        TextureCache* cache = Director::getInstance()->getTextureCache();
        // Found by name like every other picture, else beside the description.
        std::string beside = directory + name;
        bool onlyBeside =
            !fileUtils().isFileExist(name) && !directory.empty() && fileUtils().isFileExist(beside);
        // When neither place has the file the plain name is asked for, and a null answer leads to
        // the soft dot below.
        if (cache) texture = cache->addImage(onlyBeside ? beside : name);
    }
    if (texture) {
        setTexture(texture);
    } else {
        Texture2D* dot = makeSoftDotTexture(kSoftDotDiameter);
        setTexture(dot);
        // setTexture has retained the dot, so the reference held since its making is given back.
        dot->release();
    }
    return true;
}

void ParticleSystem::stopSystem() {
    // Ends emission only; the living particles go on until their time runs out.
    state_->active = false;
    state_->emitCounter = 0;
}

// Starts over at once: the living particles vanish and the duration counts from zero, while
// description and texture stay.
void ParticleSystem::resetSystem() {
    state_->active = true;
    state_->elapsed = 0;
    state_->emitCounter = 0;
    state_->particles.clear();
}

bool ParticleSystem::isActive() const {
    return state_->active;
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(state_->particles.size());
}

void ParticleSystem::setPositionType(PositionType type) {
    using P = ParticleDescription::Position;
    description_->positionType = type == PositionType::Free
                                     ? P::Free
                                     : (type == PositionType::Relative ? P::Relative : P::Grouped);
}

ParticleSystem::PositionType ParticleSystem::getPositionType() const {
    using P = ParticleDescription::Position;
    switch (description_->positionType) {
        case P::Free:
            return PositionType::Free;
        case P::Relative:
            return PositionType::Relative;
        case P::Grouped:
            return PositionType::Grouped;
    }
    return PositionType::Free;
}

void ParticleSystem::setDuration(float seconds) {
    description_->duration = seconds < 0 ? -1 : seconds;
}

float ParticleSystem::getDuration() const {
    return description_->duration;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // Without this return, setting the same texture again would retain and release it for nothing.
    // Null is accepted and leaves draw with nothing to do.
    if (texture == state_->texture) return;
    if (texture) texture->retain();
    if (state_->texture) state_->texture->release();
    state_->texture = texture;
}

Texture2D* ParticleSystem::getTexture() const {
    return state_->texture;
}

void ParticleSystem::setBlendFunc(BlendFunc blend) {
    description_->blend = blend;
}

BlendFunc ParticleSystem::getBlendFunc() const {
    return description_->blend;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// The point new particles are measured from, in the space their position
// type keeps them in.
static Vec2 currentAnchor(const ParticleSystem& system, ParticleDescription::Position type) {
    // Free particles stay where they were born when the emitter moves, relative ones follow only
    // the parent, and grouped ones move with the node itself.
    switch (type) {
        case ParticleDescription::Position::Free:
            return system.convertToWorldSpace({0, 0});
        case ParticleDescription::Position::Relative:
            return system.getPosition();
        case ParticleDescription::Position::Grouped:
            return {};
    }
    return {};
}

// A new particle, drawn from the description's values and variances. The
// random draws come in a fixed order, so a seeded run replays exactly.
static Particle bornParticle(const ParticleDescription& d, Vec2 anchor) {
    Particle p;
    p.timeToLive = std::max(0.0f, vary(d.life));
    p.anchor = anchor;
    // Braces are evaluated left to right, so x is drawn before y.
    p.pos = {d.sourceVariance.x * randomMinus1To1(), d.sourceVariance.y * randomMinus1To1()};
    p.color = varyColor(d.startColor);
    Color4F end = varyColor(d.endColor);
    // The floor keeps the divisions below finite for a life of 0. Such a particle is dropped by
    // stepParticles in the same update.
    float life = std::max(p.timeToLive, 1e-6f);
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                    (end.b - p.color.b) / life, (end.a - p.color.a) / life};
    p.size = std::max(0.0f, vary(d.startSize));
    // A negative end size keeps the birth size and draws no random number. Otherwise the change is
    // per second: 16 to 4 over 2 s gives -6.
    if (d.endSize.value >= 0) {
        float endSize = std::max(0.0f, vary(d.endSize));
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = vary(d.startSpin);
    p.deltaRotation = (vary(d.endSpin) - p.rotation) / life;
    float angle = toRadians(vary(d.angle));
    if (d.mode == ParticleDescription::Mode::Gravity) {
        float speed = vary(d.speed);
        // An angle of 90 with speed 100 gives about (0, 100), straight up.
        p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = vary(d.radialAcceleration);
        p.tangentialAccel = vary(d.tangentialAcceleration);
    } else {
        p.radius = vary(d.startRadius);
        p.deltaRadius = d.endRadius.value < 0 ? 0 : (vary(d.endRadius) - p.radius) / life;
        p.angle = angle;
        // Holds radians per second, since stepParticles adds it to an angle in radians.
        p.degreesPerSecond = toRadians(vary(d.rotatePerSecond));
        // Replaces the source variance offset drawn above: a radial particle lies on a circle
        // around its anchor, and the minus signs put angle 0 to the left of it.
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    return p;
}

void ParticleSystem::update(float dt) {
    // Births come before the step, so a new particle is already aged and moved by this dt.
    emitParticles(dt);
    stepParticles(dt);
    if (autoRemoveOnFinish_ && !state_->active && state_->particles.empty() && getParent()) {
        unscheduleUpdate();
        // Stays last, because the removal may drop the last reference to this node.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::emitParticles(float dt) {
    const ParticleDescription& d = *description_;
    ParticleState& s = *state_;
    if (!s.active || d.emissionRate <= 0) return;
    float interval = 1.0f / d.emissionRate;
    // Time is saved only while there is room, so a full system does not store up a burst for the
    // moment its particles die.
    if (static_cast<int>(s.particles.size()) < d.maxParticles) s.emitCounter += dt;
    Vec2 anchor = currentAnchor(*this, d.positionType);
    // With 50 births a second the interval is 0.02 s: a frame of 0.05 s emits two and carries
    // about 0.01 s over to the next.
    while (static_cast<int>(s.particles.size()) < d.maxParticles && s.emitCounter > interval) {
        s.particles.push_back(bornParticle(d, anchor));
        s.emitCounter -= interval;
    }
    s.elapsed += dt;
    // A negative duration never ends. The frame that passes the limit has still emitted its
    // particles.
    if (d.duration >= 0 && s.elapsed > d.duration) stopSystem();
}

// Advances the living and drops the dead, keeping the order of the living.
void ParticleSystem::stepParticles(float dt) {
    const ParticleDescription& d = *description_;
    ParticleState& s = *state_;
    // Counts the survivors and is also the next slot to fill. It never passes the particle being
    // read, so copying forward overwrites none still to be visited.
    size_t alive = 0;
    for (Particle& p : s.particles) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        if (d.mode == ParticleDescription::Mode::Gravity) {
            float length = p.pos.length();
            // At the anchor itself there is no direction, so both accelerations are zero instead
            // of dividing by zero.
            Vec2 radial = length > 0 ? p.pos / length : Vec2{};
            // The radial direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
            Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
            Vec2 accel = radial * p.radialAccel + tangential + d.gravity;
            // Velocity changes before position, so an acceleration already acts in this frame:
            // gravity -100 over 0.1 s gives speed -10 and a move of -1.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        s.particles[alive++] = p;
    }
    s.particles.resize(alive);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity) {
    ParticleState& s = *state_;
    if (s.particles.empty() || !s.texture) return;
    const Texture2D& texture = *s.texture;
    Size texSize = texture.getContentSize();
    // A particle's size is the longer side of its picture: a 32 by 16 texture at size 16 is scaled
    // by 0.5 and drawn 16 by 8.
    float texExtent = std::max(texSize.width, texSize.height);
    if (texExtent <= 0) return;
    Rect whole(0, 0, texSize.width, texSize.height);

    // Where the anchors of earlier births are now, in this node's space.
    AffineTransform fromAnchorSpace;
    // These undo the node's own movement, which `world` adds again below, so an anchor stays put
    // while the node moves.
    switch (description_->positionType) {
        case ParticleDescription::Position::Free:
            fromAnchorSpace = worldToNodeTransform();
            break;
        case ParticleDescription::Position::Relative:
            fromAnchorSpace = parentToNodeTransform();
            break;
        case ParticleDescription::Position::Grouped:
            break;
    }
    for (const Particle& p : s.particles) {
        // Only the anchor is converted; the offset is taken along the node's present axes, so it
        // turns and scales with the node.
        Vec2 at = (description_->positionType == ParticleDescription::Position::Grouped)
                      ? p.pos
                      : fromAnchorSpace.apply(p.anchor) + p.pos;
        float scale = p.size / texExtent;
        // Applied from the last factor to the first: centre the picture on the origin, scale,
        // turn, then move into place.
        AffineTransform local =
            AffineTransform::translation(at.x, at.y) *
            AffineTransform::rotationClockwise(p.rotation) *
            AffineTransform::scaling(scale, scale) *
            AffineTransform::translation(-texSize.width / 2, -texSize.height / 2);
        Color3B tint{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b)};
        // Adding 127 rounds to the nearest: 190 times 190 gives 142, where plain division would
        // give 141.
        auto alpha = static_cast<uint8_t>((toByte(p.color.a) * opacity + 127) / 255);
        // An invisible quad is skipped, except with a Zero source factor: there the destination
        // factor alone decides the result, and it may still change the picture.
        if (alpha == 0 && description_->blend.src != BlendFactor::Zero) continue;
        renderer.drawTexturedQuad(texture, whole, texSize, world * local, tint, alpha,
                                  description_->blend);
    }
}

}  // namespace engine
