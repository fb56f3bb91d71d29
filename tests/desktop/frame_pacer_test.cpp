#include "hosts/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

// 600 ticks a second: at 60 frames a second a frame is due every 10 ticks.
constexpr uint64_t kStart = 1000;

TEST(FramePacer, RunsOneFramePerStepOfTheClock) {
    FramePacer pacer(600, kStart);
    EXPECT_EQ(pacer.takeDueFrames(kStart), 0);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 9), 0);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 10), 1);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 10), 0);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 35), 2);
}

TEST(FramePacer, AfterAStallCatchesUpByAtMostItsLimitAndKeepsTheBeat) {
    FramePacer pacer(600, kStart, 60, 4);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 1000), 4);  // 100 were due
    EXPECT_EQ(pacer.takeDueFrames(kStart + 1009), 0);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 1010), 1);
}

TEST(FramePacer, WaitsUntilTheNextFrameIsDueRoundedUp) {
    // 1000 ticks a second: a frame is due every 16.67 ticks (ms).
    FramePacer pacer(1000, 0);
    EXPECT_EQ(pacer.millisecondsToNextFrame(0), 17u);
    EXPECT_EQ(pacer.millisecondsToNextFrame(10), 7u);
    EXPECT_EQ(pacer.millisecondsToNextFrame(17), 0u);
    EXPECT_EQ(pacer.takeDueFrames(17), 1);
    EXPECT_EQ(pacer.millisecondsToNextFrame(17), 17u);  // frame 2 is due at 33.3
    EXPECT_EQ(pacer.millisecondsToNextFrame(34), 0u);
    // A clock of finer ticks still never wakes before the frame.
    FramePacer fine(1'000'000'000, 0);
    EXPECT_EQ(fine.millisecondsToNextFrame(16'000'000), 1u);
    EXPECT_EQ(fine.millisecondsToNextFrame(16'666'667), 0u);
}

}  // namespace
