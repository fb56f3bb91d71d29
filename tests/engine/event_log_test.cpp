#include "engine/platform/event_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/audio/recording/recording_audio.h"
#include "engine/java/recording/recording_java_bridge.h"
#include "engine/platform/log.h"
#include "engine/platform/recording/recording_device.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

struct LineCase {
    double time;
    const char* kind;
    const char* details;
    const char* line;
};

TEST(EventLogTest, LinesHaveTimeWithThreeDecimalsKindAndDetails) {
    const LineCase cases[] = {
        {0.0, "scene", "SplashScreen", "0.000 scene SplashScreen"},
        {61.0 / 60, "input", "on", "1.017 input on"},
        {2.0, "music", "stop", "2.000 music stop"},
        {0.5, "quit", "", "0.500 quit"},
        {-0.0001, "input", "off", "0.000 input off"},
    };
    for (const LineCase& c : cases) {
        double now = c.time;
        std::ostringstream out;
        EventLog log([&] { return now; });
        log.setStream(&out);
        log.add(c.kind, c.details);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], c.line);
        EXPECT_EQ(out.str(), std::string(c.line) + "\n");
    }
}

TEST(EventLogTest, WithoutAClockEverythingHappensAtZero) {
    EventLog log;
    log.add("java", "AppActivity.hideMore");
    EXPECT_EQ(log.lines().front(), "0.000 java AppActivity.hideMore");
}

TEST(EventLogTest, MessageBoxQuotesTitleAndText) {
    EventLog log;
    RecordingDevice device(log, "de");
    device.messageBox("AdColony ad Available", "AdColony ad Available");
    EXPECT_EQ(device.getCurrentLanguageCode(), "de");
    EXPECT_EQ(log.lines().front(),
              "0.000 messagebox \"AdColony ad Available\" \"AdColony ad Available\"");
}

// A host that only streams the log must not hold every line of a long game in
// memory; the stream still gets them all.
TEST(EventLogTest, AStreamingLogWithoutRetentionKeepsNoLines) {
    std::ostringstream out;
    EventLog log;
    log.setStream(&out);
    log.setRetainLines(false);
    for (int i = 0; i < 1000; ++i) log.add("input", i % 2 ? "on" : "off");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(out.str().size(), 1000 * std::string("0.000 input on\n").size() + 500);
}

// The recording audio and Java bridge keep their records for the same callers
// as the log's lines: a host's long game keeps none of them, while the stream
// still gets every line.
TEST(EventLogTest, RecordersKeepNothingWhenTheLogKeepsNoLines) {
    std::ostringstream out;
    EventLog log;
    log.setStream(&out);
    log.setRetainLines(false);
    RecordingAudio audio(log);
    RecordingJavaBridge java(log);
    auto hide = java.findStaticMethod("org/example/AppActivity", "hideMore", "()V");
    ASSERT_TRUE(hide.has_value());
    for (int i = 0; i < 100; ++i) {
        audio.playEffect("Other button.mp3", false, 1, 0, 1);
        java.callStatic(*hide);
    }
    EXPECT_TRUE(audio.playedEffects().empty());
    EXPECT_TRUE(java.calls().empty());
    const std::string streamed = out.str();
    EXPECT_EQ(std::count(streamed.begin(), streamed.end(), '\n'), 200);
    EXPECT_NE(streamed.find("0.000 effect 100 play \"Other button.mp3\"\n"), std::string::npos);
}

// A stream that stops taking lines (a full disk) is noticed, not ignored; the
// log stops writing to it and keeps counting on the caller to report it.
TEST(EventLogTest, AFailedStreamWriteIsReported) {
    std::ostringstream out;
    EventLog log;
    log.setStream(&out);
    log.add("scene", "SplashScreen");
    EXPECT_FALSE(log.streamFailed());
    out.setstate(std::ios::badbit);
    log.add("scene", "MainScreen");
    EXPECT_TRUE(log.streamFailed());
    out.clear();
    log.add("scene", "LevelScreen");
    EXPECT_TRUE(log.streamFailed());
    EXPECT_EQ(out.str(), "0.000 scene SplashScreen\n");
}

class EngineLogTest : public GameFixture {};

TEST_F(EngineLogTest, LogFunctionsReachTheEventLogWithTheirTags) {
    startEngine();
    size_t m = mark();
    androidLog(LogPriority::Debug, "main", "game_app_init");
    devLog("%d View Scale", 91);
    devLog("Scale : %f", 0.92f);
    engineLog("missing picture x.png");
    std::string wide(5000, 'w');
    devLog("%s", wide.c_str());
    std::vector<std::string> lines = linesSince(m);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "log main: game_app_init");
    EXPECT_EQ(lines[1], "log dev: 91 View Scale");
    EXPECT_EQ(lines[2], "log dev: Scale : 0.920000");
    EXPECT_EQ(lines[3], "log engine: missing picture x.png");
    EXPECT_EQ(lines[4], "log dev: " + wide);  // long texts are not cut
}

TEST_F(EngineLogTest, TimeIsTheSimulatedTimeOfTheFrame) {
    runScene(Scene::create());
    step(60);
    devLog("now");
    EXPECT_EQ(logLines().back(), "1.017 log dev: now");
}

}  // namespace
