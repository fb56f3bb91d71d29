/*
 * Turns a property list into a ParticleDescription, key by key. A small reader answers each key
 * with its value or a fallback, and logs a value that is present but unusable. Most fallbacks are
 * what a fresh description already holds, so absent keys change nothing. The default emission rate
 * is computed from maxParticles and life, which therefore have to be read before it.
 */
#include "engine/particles/particle_description.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/platform/log.h"

namespace engine {

namespace {

// Keeps references to the map and the source name, so it must not outlive either. An absent key
// falls back silently; only a bad value is logged.
class Reader {
public:
    Reader(const ValueMap& map, const std::string& source) : map_(map), source_(source) {}

    float real(const char* key, float fallback) const {
        auto it = map_.find(key);
        if (it == map_.end()) return fallback;
        const Value& v = it->second;
        bool numeric = v.type() == Value::Type::Integer || v.type() == Value::Type::Real;
        if (v.type() == Value::Type::String) {
            std::string text = v.asString();
            char* end = nullptr;
            // Called only for its end pointer: "1e3" is read to its end and accepted, while "12px"
            // stops at 'p' and is refused.
            std::strtod(text.c_str(), &end);
            numeric = !text.empty() && end && *end == '\0';
        }
        float f = v.asFloat();
        // The finite test is needed beside the numeric one, because strtod also accepts "inf" and
        // "nan".
        if (!numeric || !std::isfinite(f)) {
            complain(key);
            return fallback;
        }
        return f;
    }

    // A whole-number code (a GL blend factor); values no int can hold fall
    // back rather than overflow the conversion.
    int code(const char* key, int fallback) const {
        const float v = real(key, static_cast<float>(fallback));
        // The upper bound is strict because 2147483648 is the first whole number beyond int, and
        // the largest int has no exact float. The cast below cuts fractions: 5.9 gives 5.
        if (!(v > -2147483648.0f && v < 2147483648.0f)) {
            complain(key);
            return fallback;
        }
        return static_cast<int>(v);
    }
    Varied varied(const char* key, const char* varianceKey, Varied fallback) const {
        // The two fall back separately, so a bad variance does not cost a good value.
        return {real(key, fallback.value), real(varianceKey, fallback.variance)};
    }

    Color4F color(const char* key, Color4F fallback) const {
        auto it = map_.find(key);
        if (it == map_.end()) return fallback;
        const ValueVector& parts = it->second.asValueVector();
        if (parts.size() != 4) {
            complain(key);
            return fallback;
        }
        float c[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = parts[i].asFloat();
            // One bad component drops the whole colour, so read and default channels are never
            // mixed. Values outside 0 to 1 pass; they are clamped when a particle is born.
            if (!std::isfinite(c[i])) {
                complain(key);
                return fallback;
            }
        }
        return {c[0], c[1], c[2], c[3]};
    }

    // Does not judge the text; callers that expect certain words compare them and complain
    // themselves.
    std::string text(const char* key, const std::string& fallback) const {
        auto it = map_.find(key);
        return it == map_.end() ? fallback : it->second.asString();
    }

    bool has(const char* key) const { return map_.count(key) != 0; }
    void complain(const char* key) const {
        engineLog("particle description \"" + source_ + "\": bad value for \"" + key +
                  "\", using the default");
    }

private:
    const ValueMap& map_;
    const std::string& source_;
};

}  // namespace

ParticleDescription parseParticleDescription(const ValueMap& dictionary,
                                             const std::string& sourceName) {
    Reader in(dictionary, sourceName);
    ParticleDescription d;

    std::string mode = in.text("mode", "gravity");
    if (mode == "radial") {
        d.mode = ParticleDescription::Mode::Radial;
    } else if (mode != "gravity") {
        in.complain("mode");
    }
    d.duration = in.real("duration", -1);
    // Any negative duration means endless, so they are all folded into -1.
    if (d.duration < 0) d.duration = -1;
    float maxParticles = in.real("maxParticles", 100);
    // Clamped while still a float, so the cast cannot overflow: 250000 gives 100000, and -5 gives
    // 0.
    d.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f, 100000.0f));
    d.life = in.varied("life", "lifeVariance", d.life);
    // A rate that about keeps the system full: 100 particles living 2 s need 50 births a second. A
    // life of zero or less gives 0 instead of a division by zero.
    float defaultRate = d.life.value > 0 ? d.maxParticles / d.life.value : 0;
    d.emissionRate = std::max(0.0f, in.real("emissionRate", defaultRate));
    d.angle = in.varied("angle", "angleVariance", d.angle);
    d.sourceVariance = {in.real("sourceVarianceX", 0), in.real("sourceVarianceY", 0)};
    d.startSize = in.varied("startSize", "startSizeVariance", d.startSize);
    d.endSize = in.varied("endSize", "endSizeVariance", d.endSize);
    d.startSpin = in.varied("startSpin", "startSpinVariance", d.startSpin);
    d.endSpin = in.varied("endSpin", "endSpinVariance", d.endSpin);
    d.startColor = {in.color("startColor", d.startColor.value),
                    in.color("startColorVariance", d.startColor.variance)};
    d.endColor = {in.color("endColor", d.endColor.value),
                  in.color("endColorVariance", d.endColor.variance)};
    d.texture = in.text("texture", "");
    d.blend = {blendFactorFromGL(in.code("blendSource", 1)),
               blendFactorFromGL(in.code("blendDestination", 771))};

    std::string position = in.text("positionType", "free");
    if (position == "relative") {
        d.positionType = ParticleDescription::Position::Relative;
    } else if (position == "grouped") {
        d.positionType = ParticleDescription::Position::Grouped;
    } else if (position != "free") {
        in.complain("positionType");
    }

    // Gravity and radial keys are both read whatever the mode, so a bad value is logged even where
    // the mode ignores it.
    d.speed = in.varied("speed", "speedVariance", d.speed);
    d.gravity = {in.real("gravityX", 0), in.real("gravityY", 0)};
    d.radialAcceleration =
        in.varied("radialAcceleration", "radialAccelerationVariance", d.radialAcceleration);
    d.tangentialAcceleration = in.varied("tangentialAcceleration", "tangentialAccelerationVariance",
                                         d.tangentialAcceleration);

    d.startRadius = in.varied("startRadius", "startRadiusVariance", d.startRadius);
    d.endRadius = in.varied("endRadius", "endRadiusVariance", d.endRadius);
    d.rotatePerSecond = in.varied("rotatePerSecond", "rotatePerSecondVariance", d.rotatePerSecond);
    return d;
}

}  // namespace engine
