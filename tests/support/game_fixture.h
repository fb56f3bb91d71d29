#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording/recording_audio.h"
#include "engine/base/value.h"
#include "engine/director/services.h"
#include "engine/java/recording/recording_java_bridge.h"
#include "engine/platform/event_log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/storage/user_defaults.h"

// A whole game (or a bare engine) in simulated time, for tests: recording
// audio, Java bridge and device, stored defaults in a fresh data folder.
//
//   GameSession game;                  // or TEST_F(GameFixture, ...)
//   game.options().language = "fr";   // before boot
//   game.boot();                       // start-up hook + launch
//   game.step();                       // the first scene starts running
//   game.tap(399, 409);
//   EXPECT_NE(game.layerAs<MainScreen>(), nullptr);
//
// Times: one step is 1/60 s; advance(s) steps the whole frames of s.
struct GameOptions {
    std::string assetDir = GAME_ASSET_DIR;
    // "" gives a fresh temporary folder, removed by shutdown(); a given
    // folder is kept (relaunch tests).
    std::string dataDir;
    std::string language = "en";
    uint64_t seed = 1;
    // "CLASS.METHOD" with the simple class name, e.g. "AppActivity.hideMore".
    std::vector<std::string> missingJava;
    // Written as the stored defaults file before the engine starts.
    engine::ValueMap storedDefaults;
    // Also print the event log to stdout as it grows.
    bool echoLog = false;
};

class GameSession {
public:
    GameSession() = default;
    explicit GameSession(GameOptions options) : options_(std::move(options)) {}
    virtual ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameOptions& options() { return options_; }

    // Starts a fresh engine with the recording backends (no game). boot()
    // and runScene() call it; calling it again does nothing.
    void startEngine();
    // The device's start-up path: the game's start-up hook, then
    // initGLContextAttrs and applicationDidFinishLaunching. The first scene
    // starts running at the next step(). Returns the launch's result.
    bool boot();
    // Runs `scene` as the first scene without the game and steps one frame,
    // so it is running (engine and scene tests).
    void runScene(engine::Scene* scene);
    // Shuts the engine and the application down and boots again with the
    // same data folder (what is stored survives, as on a device).
    bool relaunch();
    // Tears everything down: engine, application, autorelease pool, and the
    // temporary data folder. Safe to call more than once.
    void shutdown();
    bool isRunning() const { return started_; }

    // --- time and input -----------------------------------------------------
    void step(long frames = 1);
    void advance(double seconds);
    void tap(float x, float y);
    void down(float x, float y, int finger = 0);
    void move(float x, float y, int finger = 0);
    void up(float x, float y, int finger = 0);
    // The platform takes the finger away at (x, y).
    void cancel(float x, float y, int finger = 0);
    void drag(float x1, float y1, float x2, float y2, double seconds);
    void key(int code);
    void keyBack() { key(6); }
    void background();
    void foreground();
    // Whether the engine's event dispatcher lets input through.
    static bool inputOn();
    // A finger that is down on a scene that has started (or is about to
    // start) to leave: waits until input goes off with the change of scene
    // and comes back on (the next scene may switch it on while the fade
    // still shows the old one), then moves that finger to (x, y), lifts it
    // there and lets the change of scene end. Returns what the log shows
    // from the moment input went off (without times).
    std::vector<std::string> liftHeldFingerOverTheFade(float x, float y);

    // --- finders (the running scene; a running transition's two scenes) ---
    engine::Scene* runningScene() const;
    template <class T>
    T* layerAs() {
        for (engine::Scene* scene : scenesShown()) {
            for (engine::Node* child : scene->getChildren()) {
                if (auto* found = dynamic_cast<T*>(child)) return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> nodesOf() {
        std::vector<T*> found;
        for (engine::Node* node : allNodes()) {
            if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    T* firstOf() {
        std::vector<T*> found = nodesOf<T>();
        return found.empty() ? nullptr : found.front();
    }
    std::vector<engine::Node*> nodesWithTag(int tag);
    engine::Node* nodeWithTag(int tag);
    // Sprites whose texture is the named picture.
    std::vector<engine::Sprite*> spritesShowing(const std::string& picture);
    engine::Sprite* spriteShowing(const std::string& picture);
    // Every node under the shown scenes, in drawing order of each tree.
    std::vector<engine::Node*> allNodes();

    // --- readers ------------------------------------------------------------
    engine::EventLog& eventLog();
    // "T KIND DETAILS" lines, and the same without the time.
    const std::vector<std::string>& logLines();
    std::vector<std::string> logLinesWithoutTime();
    // A mark in the log; linesSince(mark) gives what came after it.
    size_t mark() { return logLines().size(); }
    std::vector<std::string> linesSince(size_t mark, bool withTime = false);
    // Whether a line (without time) was logged, optionally since a mark.
    bool logged(const std::string& lineWithoutTime, size_t since = 0);

    engine::RecordingJavaBridge& java();
    const std::vector<engine::RecordingJavaBridge::Call>& javaCalls() { return java().calls(); }
    engine::RecordingAudio& audio();
    const std::vector<engine::RecordingAudio::Played>& playedEffects() {
        return audio().playedEffects();
    }
    std::vector<std::string> playedEffectFiles();
    // How many times a sound effect file was played, from the effect with
    // index fromEffect on (a mark taken as playedEffects().size()).
    int timesPlayed(const std::string& file, size_t fromEffect = 0);
    engine::UserDefaults& defaults();
    // What the stored defaults file holds now (empty when absent or bad).
    engine::ValueMap storedDefaultsFile() const;
    const std::string& dataDir() const { return dataDir_; }

private:
    std::vector<engine::Scene*> scenesShown() const;
    // The recording services the options ask for, the data folder made (and
    // seeded with the stored defaults once).
    std::unique_ptr<engine::Services> freshServices();
    void stopEngine();

    GameOptions options_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    bool started_ = false;
    bool seeded_ = false;
};

// What a finger already down may do next, by name, for tables of cases.
struct FingerEvent {
    const char* name;
    void (GameSession::*play)(float x, float y, int finger);
};
inline constexpr FingerEvent kFingerMovesOrEnds[] = {
    {"moves", &GameSession::move},
    {"lifts", &GameSession::up},
    {"is cancelled", &GameSession::cancel},
};

// GoogleTest fixture: each test gets a fresh session, torn down after it.
class GameFixture : public ::testing::Test, public GameSession {
protected:
    void TearDown() override { shutdown(); }
};
