#pragma once

#include <cstdint>

// Paces the engine's fixed frame step by a real clock: frame n is due at
// n / framesPerSecond seconds after the start. After a stall (window
// dragged, machine busy) at most `mostFramesPerPass` frames are run at once
// and the rest of the backlog is dropped, instead of racing through it.
class FramePacer {
public:
    FramePacer(uint64_t ticksPerSecond, uint64_t startTicks, int framesPerSecond = 60,
               long mostFramesPerPass = 4);

    // The frames due at `now`, counted as run.
    long takeDueFrames(uint64_t now);
    // Whole milliseconds to wait from `now` until the next frame is due
    // (rounded up, so a wait never wakes before it; 0 when one is due).
    uint32_t millisecondsToNextFrame(uint64_t now) const;

private:
    long dueAt(uint64_t now) const;

    uint64_t ticksPerSecond_;
    uint64_t start_;
    int framesPerSecond_;
    long mostFramesPerPass_;
    long framesRun_ = 0;
};
