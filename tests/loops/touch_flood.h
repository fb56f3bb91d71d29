#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/geometry.h"

class GameSession;
class LoopLedger;

// A seeded, deterministic flood of what a restless child does to a scene:
// presses (a third of them on the centre of a small node of the running
// scene, so that icons, arrows and buttons are hit too, and some on the scene's hot spots, such as
// page arrows that lead to the tools of later pages), moves, lifts, a second finger,
// presses that begin again without a lift, pauses, still holds, taps, trips
// to the background and the back key. The ledger is told of every press and
// lift.
class TouchFlood {
public:
    // Presses land below `pressCeiling` (a scene's leave buttons along the top
    // edge can be kept out of reach, so that the flood stays in the scene).
    TouchFlood(GameSession& game, LoopLedger& ledger, uint32_t seed,
               std::vector<engine::Vec2> hotSpots = {}, float pressCeiling = 1024)
        : game_(game),
          ledger_(ledger),
          random_(seed),
          hotSpots_(std::move(hotSpots)),
          pressCeiling_(pressCeiling) {}

    void playOne();
    // Lifts every finger still down.
    void liftAll();

private:
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    float between(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random_);
    }
    engine::Vec2 anyPoint();
    engine::Vec2 nodeCentre();
    engine::Vec2 pressPoint();
    void press(int finger, engine::Vec2 at);
    void lift(int finger);

    GameSession& game_;
    LoopLedger& ledger_;
    std::mt19937 random_;
    std::vector<engine::Vec2> hotSpots_;
    float pressCeiling_;
    engine::Vec2 fingerAt_[2];
};
