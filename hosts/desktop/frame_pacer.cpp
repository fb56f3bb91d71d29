/*
 * Both public methods work from the start tick and the count of frames run, so rounding does not
 * build up from frame to frame. takeDueFrames advances the count, and millisecondsToNextFrame only
 * reads it.
 */
#include "hosts/desktop/frame_pacer.h"

FramePacer::FramePacer(uint64_t ticksPerSecond, uint64_t startTicks, int framesPerSecond,
                       long mostFramesPerPass)
    : ticksPerSecond_(ticksPerSecond > 0 ? ticksPerSecond : 1),
      start_(startTicks),
      framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 60),
      mostFramesPerPass_(mostFramesPerPass > 0 ? mostFramesPerPass : 1) {}

long FramePacer::dueAt(uint64_t now) const {
    if (now <= start_) return 0;
    // Seconds and the remainder apart, so long runs do not overflow.
    const uint64_t elapsed = now - start_;
    const uint64_t whole = elapsed / ticksPerSecond_, part = elapsed % ticksPerSecond_;
    // At 1000 ticks and 60 frames a second, 2050 ticks give 120 + 50 * 60 / 1000 = 123 frames.
    return static_cast<long>(whole * framesPerSecond_ + part * framesPerSecond_ / ticksPerSecond_);
}

long FramePacer::takeDueFrames(uint64_t now) {
    const long due = dueAt(now);
    // With 100 due, 10 run and a limit of 4, the count jumps to 96: 4 frames run and 86 are
    // dropped for good.
    if (due - framesRun_ > mostFramesPerPass_) framesRun_ = due - mostFramesPerPass_;
    const long frames = due > framesRun_ ? due - framesRun_ : 0;
    framesRun_ += frames;
    return frames;
}

uint32_t FramePacer::millisecondsToNextFrame(uint64_t now) const {
    const long next = framesRun_ + 1;
    // The tick at which frame `next` is due (rounded up).
    const uint64_t whole = static_cast<uint64_t>(next) / framesPerSecond_;
    const uint64_t part = static_cast<uint64_t>(next) % framesPerSecond_;
    // At that rate frame 1 is due at tick 17; at 16 dueAt would still give 0.
    const uint64_t dueTick = start_ + whole * ticksPerSecond_ +
                             (part * ticksPerSecond_ + framesPerSecond_ - 1) / framesPerSecond_;
    if (dueTick <= now) return 0;
    const uint64_t wait = dueTick - now;
    return static_cast<uint32_t>((wait * 1000 + ticksPerSecond_ - 1) / ticksPerSecond_);
}
