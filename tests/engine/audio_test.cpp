/*
 * Calls a recording audio backend and reads the event log it writes, so that sound can be checked
 * as lines of text. Each test makes its own log first and then the backend that writes to it.
 * Effects are followed by the id that playEffect returns, music by its file name.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/recording/recording_audio.h"
#include "engine/platform/event_log.h"

using namespace engine;

namespace {

// Cuts each line after its first space, where the time ends, so that the clock does not matter to
// the comparison. A line without a space stays whole, since npos + 1 is 0.
std::vector<std::string> withoutTime(const EventLog& log) {
    std::vector<std::string> lines;
    for (const std::string& l : log.lines()) lines.push_back(l.substr(l.find(' ') + 1));
    return lines;
}

TEST(AudioTest, EveryCallIsLogged) {
    EventLog log;
    RecordingAudio audio(log);
    unsigned voice = audio.playEffect("Other button.mp3", false, 1, 0, 1);
    unsigned rub = audio.playEffect("HV_shampoo rub.mp3", true, 1, 0, 1);
    audio.stopEffect(rub);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.setEffectsVolume(0);
    audio.setEffectsVolume(1.0f);
    audio.stopAllEffects();
    audio.playBackgroundMusic("bg.mp3", true);
    audio.playBackgroundMusic("once.mp3", false);
    audio.setBackgroundMusicVolume(0.5f);
    audio.stopBackgroundMusic();
    EXPECT_EQ(withoutTime(log),
              (std::vector<std::string>{
                  "effect " + std::to_string(voice) + " play \"Other button.mp3\"",
                  "effect " + std::to_string(rub) + " play \"HV_shampoo rub.mp3\" loop",
                  "effect " + std::to_string(rub) + " stop",
                  "effects pause-all",
                  "effects resume-all",
                  "effects volume 0",
                  "effects volume 1",
                  "effects stop-all",
                  "music play \"bg.mp3\" loop",
                  "music play \"once.mp3\"",
                  "music volume 0.5",
                  "music stop",
              }));
    EXPECT_EQ(audio.getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(audio.currentMusic(), "");
}

// The set's insert reports false for an id seen before. Half the effects are stopped on the way
// and the rest at the end, and neither may free an id for reuse.
TEST(AudioTest, EffectIdsAreNonZeroAndNeverReused) {
    EventLog log;
    RecordingAudio audio(log);
    std::set<unsigned> ids;
    for (int i = 0; i < 100; ++i) {
        unsigned id = audio.playEffect("a.mp3", false, 1, 0, 1);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(ids.insert(id).second);
        if (i % 2) audio.stopEffect(id);
    }
    audio.stopAllEffects();
    EXPECT_EQ(ids.count(audio.playEffect("a.mp3", false, 1, 0, 1)), 0u);
}

TEST(AudioTest, StoppingNothingOrAnEndedEffectIsSilent) {
    EventLog log;
    RecordingAudio audio(log);
    unsigned id = audio.playEffect("a.mp3", false, 1, 0, 1);
    EXPECT_TRUE(audio.isEffectPlaying(id));
    audio.stopEffect(id);
    EXPECT_FALSE(audio.isEffectPlaying(id));
    // An ended id, 0 and an id never handed out must each add no line.
    size_t before = log.lines().size();
    audio.stopEffect(id);
    audio.stopEffect(0);
    audio.stopEffect(12345);
    EXPECT_EQ(log.lines().size(), before);
}

TEST(AudioTest, StopAllEndsEveryPlayingEffect) {
    EventLog log;
    RecordingAudio audio(log);
    unsigned a = audio.playEffect("a.mp3", true, 1, 0, 1);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a));
    // The list of played effects is a history: the entry stays after the stop.
    ASSERT_EQ(audio.playedEffects().size(), 1u);
    EXPECT_EQ(audio.playedEffects()[0].file, "a.mp3");
    EXPECT_TRUE(audio.playedEffects()[0].loop);
}

}  // namespace
