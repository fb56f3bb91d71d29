#pragma once

#include <string>

namespace engine {

// Background music and sound effects. Effect ids are non-zero and never
// reused; stopping 0 or an ended id does nothing.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
};

}  // namespace engine
