#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"

namespace engine {

class EventLog;

// Plays nothing; records every call in the event log ("effect ID play
// \"FILE\"", "music stop", ...) and remembers which effects are playing.
// Non-looping effects count as playing until stopped (there is no clock of
// sound lengths here).
class RecordingAudio : public AudioEngine {
public:
    explicit RecordingAudio(EventLog& log) : log_(log) {}

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    struct Played {
        unsigned id;
        std::string file;
        bool loop;
    };
    // Every effect played, while the event log keeps its lines (tests).
    const std::vector<Played>& playedEffects() const { return played_; }
    bool isEffectPlaying(unsigned id) const { return playing_.count(id) != 0; }
    const std::string& currentMusic() const { return music_; }

private:
    EventLog& log_;
    std::vector<Played> played_;
    std::set<unsigned> playing_;
    unsigned nextId_ = 1;
    std::string music_;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
