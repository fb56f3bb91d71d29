#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording/recording_audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class EventLog;
class FileUtils;

// Plays music and effects through SDL2_mixer, and records every call in the
// event log exactly as the headless backend does (it hands out the ids).
// Files that cannot be found or decoded are logged once and stay silent; the
// game sees no difference. Without an audio device everything stays silent.
class SdlAudio : public AudioEngine {
public:
    SdlAudio(FileUtils& files, EventLog& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no audio device could be opened (then nothing is heard).
    bool isOpen() const { return open_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return recorder_.getBackgroundMusicVolume(); }

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return recorder_.getEffectsVolume(); }

private:
    Mix_Chunk* chunkFor(const std::string& file);
    std::string pathFor(const std::string& file);

    FileUtils& files_;
    RecordingAudio recorder_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> failed_;
    Mix_Music* music_ = nullptr;
    // Which effect id each mixer channel plays last (channels are reused).
    std::map<int, unsigned> channelEffect_;
};

}  // namespace engine
