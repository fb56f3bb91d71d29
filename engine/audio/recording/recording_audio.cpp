/*
 * Stands in for an audio device: calls that change something update a little state and add a line
 * to the event log, and no sound is made. Effect ids are handed out here, and the set of playing
 * ids decides whether a later stop is logged.
 */
#include "engine/audio/recording/recording_audio.h"

#include <cstdio>

#include "engine/platform/event_log.h"

namespace engine {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// %g drops trailing zeros, so 1 is logged as "1" and 0.5 as "0.5".
std::string shownVolume(float volume) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(volume));
    return text;
}

}  // namespace

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    music_ = file;
    log_.add("music", "play " + quoted(file) + (loop ? " loop" : ""));
}

void RecordingAudio::stopBackgroundMusic() {
    music_.clear();
    log_.add("music", "stop");
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    log_.add("music", "volume " + shownVolume(volume));
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float /*pitch*/,
                                    float /*pan*/, float /*gain*/) {
    unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;  // 0 means "no effect"; never hand it out
    // The history grows with each effect, so it is kept only while the log keeps its lines.
    if (log_.retainsLines()) played_.push_back({id, file, loop});
    playing_.insert(id);
    log_.add("effect", std::to_string(id) + " play " + quoted(file) + (loop ? " loop" : ""));
    return id;
}

void RecordingAudio::stopEffect(unsigned id) {
    // Unknown ids, 0 and effects already stopped leave no line in the log.
    if (playing_.erase(id) == 0) return;
    log_.add("effect", std::to_string(id) + " stop");
}

void RecordingAudio::stopAllEffects() {
    playing_.clear();
    log_.add("effects", "stop-all");
}

void RecordingAudio::pauseAllEffects() {
    log_.add("effects", "pause-all");
}

void RecordingAudio::resumeAllEffects() {
    log_.add("effects", "resume-all");
}

void RecordingAudio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    log_.add("effects", "volume " + shownVolume(volume));
}

}  // namespace engine
