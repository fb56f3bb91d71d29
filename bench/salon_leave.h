#pragma once

// The game booted headless and taken into the hair salon, where a finger
// rubs the shampoo over one strand for a number of moves: each move gives
// the strand a pulsing bubble with an action of its own. Then the finger
// lifts and the menu button takes the salon back to the level screen.
class SalonLeave {
public:
    // Boots the game with the default host services on `assetDir`, walks to
    // the salon and plays `moves` shampoo moves.
    SalonLeave(const char* assetDir, long moves);
    ~SalonLeave();
    SalonLeave(const SalonLeave&) = delete;
    SalonLeave& operator=(const SalonLeave&) = delete;

    // Bubbles on the salon's hair.
    long bubbles() const { return bubbles_; }

    // Taps the menu button and runs the round fade up to the frame in which
    // the salon is taken down; returns that frame's seconds of wall clock.
    // Negative when the salon never left.
    double leave();

private:
    long bubbles_ = 0;
};
