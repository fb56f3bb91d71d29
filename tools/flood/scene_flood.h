#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// A random flood of input aimed at one scene of the launched game: a known
// road there from wherever the game is (splash, title, level screen and its
// doors, the back key out of an activity), then random taps, drags, single
// finger events, waits, keys, life-cycle changes and native callbacks, taking
// the road again whenever the flood has left the scene. Every command is a
// line of the headless host's script language, played through its runner and
// (optionally) written out, so a failing flood is kept as a replay script.
class SceneFlood {
public:
    // `target` is a scene's display name ("HairSalon"); `seed` drives the
    // choice of events only (the game's random sources are the host's).
    SceneFlood(std::string target, uint64_t seed, std::ostream* script = nullptr);

    // Takes the road to the target scene; false when it is out of reach (the
    // splash, once left) or the road did not lead there.
    bool reachTarget();
    // One random event, then the road back if it left the scene. False when a
    // command failed (a `shot` that could not be written).
    bool randomEvent();

    bool inTarget() const;
    long eventsInTarget() const { return eventsInTarget_; }
    // The scene running now, "" during a transition.
    static std::string runningSceneName();

    // The scenes a flood knows a road to.
    static const char* const kScenes[];
    static const int kSceneCount;

private:
    bool play(const std::string& line);
    // One step of the road from the running scene; false when none is known.
    bool stepTowardTarget();
    uint64_t next();
    double uniform(double low, double high);
    int below(int n);
    std::string point();

    std::string target_;
    uint64_t state_;
    std::ostream* script_;
    long eventsInTarget_ = 0;
};
