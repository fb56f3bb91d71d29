/*
 * Plays music and effects through SDL_mixer. Public calls go to the recorder first, which logs
 * them, keeps the volumes and assigns effect ids; the mixer is then used only if the device was
 * opened, so without one the game runs on silently with the same log. Sound chunks are loaded on
 * first use and kept until destruction, while one piece of music is held at a time. channelEffect_
 * links mixer channels to effect ids so that an effect can be stopped by its id.
 */
#include "engine/audio/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {

constexpr int kMixChannels = 32;

// Maps 0..1 to the mixer's integer range and clamps anything outside; 0.5 becomes half of
// MIX_MAX_VOLUME, which is 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(FileUtils& files, EventLog& log) : files_(files), recorder_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engineLog(std::string("audio: no audio subsystem (") + SDL_GetError() + "); silent");
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engineLog(std::string("audio: cannot open a device (") + Mix_GetError() + "); silent");
        // Undoes the successful subsystem start, because the destructor returns early when open_
        // is not set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kMixChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback is halted before the chunks and music it reads from are freed, and both are freed
    // before the device is closed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::pathFor(const std::string& file) {
    return files_.fullPathForFilename(file);
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    // A file that failed once is not tried again, so a missing sound played often is logged only
    // once.
    if (failed_.count(file)) return nullptr;
    std::string path = pathFor(file);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk) {
        engineLog("audio: cannot play \"" + file + "\" (" +
                  (path.empty() ? std::string("not found") : std::string(Mix_GetError())) +
                  "); skipped");
        failed_.insert(file);
        return nullptr;
    }
    chunks_[file] = chunk;
    return chunk;
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    recorder_.playBackgroundMusic(file, loop);
    if (!open_) return;
    // The old music is stopped and freed even if the new file then fails to load, which leaves
    // silence.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    std::string path = pathFor(file);
    music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!music_) {
        engineLog("audio: cannot play music \"" + file + "\"; skipped");
        return;
    }
    Mix_VolumeMusic(mixerVolume(getBackgroundMusicVolume()));
    // The counts differ between the two mixer calls: here 1 means play once, while Mix_PlayChannel
    // takes the number of extra repeats, so 0 means once there. In both, -1 loops without end.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopBackgroundMusic() {
    recorder_.stopBackgroundMusic();
    if (open_) Mix_HaltMusic();
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    recorder_.setBackgroundMusicVolume(volume);
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                              float gain) {
    // The id comes from the recorder and is returned even when nothing can be heard, so callers
    // need not handle a failure.
    unsigned id = recorder_.playEffect(file, loop, pitch, pan, gain);
    if (!open_) return id;
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return id;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return id;  // every channel busy: this one is not heard
    // Replaces the entry of whichever effect used this channel before, so a late stop of that one
    // cannot cut off the new sound.
    channelEffect_[channel] = id;
    Mix_Volume(channel, mixerVolume(getEffectsVolume() * gain));
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0 gives 255 and 255, and pan 0.5 gives 128 on the left
    // and 255 on the right.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    recorder_.stopEffect(id);
    // 0 is turned away because it marks channel entries whose effect was stopped.
    if (!open_ || id == 0) return;
    for (auto& [channel, effect] : channelEffect_) {
        if (effect == id) {
            // The channel may have moved on to another effect; only stop ours.
            Mix_HaltChannel(channel);
            effect = 0;
        }
    }
}

void SdlAudio::stopAllEffects() {
    recorder_.stopAllEffects();
    if (open_) Mix_HaltChannel(-1);
    channelEffect_.clear();
}

void SdlAudio::pauseAllEffects() {
    recorder_.pauseAllEffects();
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    recorder_.resumeAllEffects();
    if (open_) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    recorder_.setEffectsVolume(volume);
    if (open_) Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine
