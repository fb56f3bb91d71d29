/*
 * Runs a game or a bare engine in simulated time and lets a test drive and inspect it. Starting
 * builds recording services around a data folder; input and time then go to the engine, and the
 * finders and log readers look at what came of it. Three flags carry the life cycle: whether an
 * engine runs, whether the data folder is the session's own to delete, and whether the stored
 * defaults were written. Most readers start the engine on demand, so options have to be set before
 * the first of them is used.
 */
#include "game_fixture.h"

#include <filesystem>
#include <iostream>

#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/director/startup.h"
#include "engine/events/event_dispatcher.h"
#include "engine/host/application_run.h"
#include "engine/host/frame_driver.h"
#include "engine/host/host_services.h"
#include "engine/render/texture.h"
#include "engine/scene/transition.h"
#include "engine/storage/plist.h"
#include "support/temporary_folder.h"

namespace {

// Depth first, with a parent ahead of its children; a null node adds nothing.
void collect(engine::Node* node, std::vector<engine::Node*>& out) {
    if (!node) return;
    out.push_back(node);
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

// Cuts at the first space only, so "1.5 log dev: hi" becomes "log dev: hi". A line without a space
// is returned whole.
std::string withoutTime(const std::string& line) {
    size_t space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

}  // namespace

GameSession::~GameSession() {
    shutdown();
}

std::unique_ptr<engine::Services> GameSession::freshServices() {
    dataDir_ = options_.dataDir;
    ownsDataDir_ = false;
    if (dataDir_.empty()) {
        dataDir_ = makeTemporaryFolder("game-test");
        ownsDataDir_ = true;
    } else {
        std::filesystem::create_directories(dataDir_);
    }
    // Seeded once: a relaunch finds what the previous run stored.
    if (!seeded_ && !options_.storedDefaults.empty()) {
        engine::writePlistFile(engine::Value(options_.storedDefaults),
                               dataDir_ + "/" + engine::kUserDefaultsFileName);
    }
    // Set even when there were no defaults to write, so defaults added to the options later are
    // not written by a relaunch, only after a shutdown().
    seeded_ = true;
    // An engine may exist already (a scene made before the start asks it for
    // the window size); it keeps its objects and gets the recording services.
    engine::HostConfig config;
    config.assetDirs = {options_.assetDir};
    config.dataDir = dataDir_;
    config.languageCode = options_.language;
    config.seed = options_.seed;
    config.missingJavaMethods = options_.missingJava;
    config.logStream = options_.echoLog ? &std::cout : nullptr;
    return engine::makeHostServices(config);
}

void GameSession::startEngine() {
    if (started_) return;
    engine::installServices(freshServices());
    started_ = true;
}

bool GameSession::boot() {
    if (!started_) {
        // Set before the launch, so that stopEngine() also cleans up after a launch that fails.
        started_ = true;
        return engine::startApplication(freshServices(), game_app_init);
    }
    // The engine runs already (a scene or a reader started it): the game
    // joins it.
    game_app_init(nullptr);
    return engine::launchApplication();
}

void GameSession::runScene(engine::Scene* scene) {
    startEngine();
    engine::Director::getInstance()->runWithScene(scene);
    step();
}

// Passing the folder on through the options makes freshServices() take it for a given one and
// clear the ownership flag. The flag is therefore saved and put back, and a temporary folder is
// still removed in the end. The seeded flag stays set, so what the first run stored is not
// overwritten.
bool GameSession::relaunch() {
    bool owned = ownsDataDir_;
    std::string kept = dataDir_;
    stopEngine();
    options_.dataDir = kept;
    const bool launched = boot();
    ownsDataDir_ = owned;
    return launched;
}

void GameSession::stopEngine() {
    if (!started_) return;
    engine::stopApplication();
    started_ = false;
}

void GameSession::shutdown() {
    stopEngine();
    if (ownsDataDir_ && !dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
        ownsDataDir_ = false;
        // After a relaunch the options hold the temporary folder's path. Left there, the next
        // start would create that folder again and treat it as one to keep.
        if (options_.dataDir == dataDir_) options_.dataDir.clear();
    }
    // A later start may write the stored defaults again, since it begins a new life of the
    // session.
    seeded_ = false;
}

void GameSession::step(long frames) {
    engine::stepFrames(frames);
}
void GameSession::advance(double seconds) {
    engine::advanceSeconds(seconds);
}
void GameSession::tap(float x, float y) {
    engine::tapAt({x, y});
}
void GameSession::down(float x, float y, int finger) {
    engine::touchDown({x, y}, finger);
}
void GameSession::move(float x, float y, int finger) {
    engine::touchMove({x, y}, finger);
}
void GameSession::up(float x, float y, int finger) {
    engine::touchUp({x, y}, finger);
}
void GameSession::cancel(float x, float y, int finger) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // This call goes straight to the dispatcher and not through the frame driver's helpers as the
    // other touches do, so it sets the view height itself first.
    events->setViewHeight(engine::Director::getInstance()->getWinSize().height);
    events->touchCancelled(finger, {x, y});
}
void GameSession::drag(float x1, float y1, float x2, float y2, double seconds) {
    engine::dragAlong({x1, y1}, {x2, y2}, seconds);
}
void GameSession::key(int code) {
    engine::pressKey(code);
}
void GameSession::background() {
    engine::enterBackground();
}
void GameSession::foreground() {
    engine::enterForeground();
}

engine::Scene* GameSession::runningScene() const {
    return engine::Director::getInstance()->getRunningScene();
}

// During a transition the incoming scene comes first, then the outgoing one, then the transition
// itself. layerAs() takes the first match, so when both scenes hold a layer of the same type it
// returns the new one.
std::vector<engine::Scene*> GameSession::scenesShown() const {
    std::vector<engine::Scene*> scenes;
    engine::Scene* running = runningScene();
    if (!running) return scenes;
    if (running->isTransition()) {
        auto* transition = static_cast<engine::TransitionScene*>(running);
        if (transition->getInScene()) scenes.push_back(transition->getInScene());
        if (transition->getOutScene()) scenes.push_back(transition->getOutScene());
    }
    scenes.push_back(running);
    return scenes;
}

std::vector<engine::Node*> GameSession::allNodes() {
    std::vector<engine::Node*> nodes;
    for (engine::Scene* scene : scenesShown()) collect(scene, nodes);
    return nodes;
}

std::vector<engine::Node*> GameSession::nodesWithTag(int tag) {
    std::vector<engine::Node*> found;
    for (engine::Node* node : allNodes()) {
        if (node->getTag() == tag) found.push_back(node);
    }
    return found;
}

engine::Node* GameSession::nodeWithTag(int tag) {
    std::vector<engine::Node*> found = nodesWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Sprite*> GameSession::spritesShowing(const std::string& picture) {
    std::vector<engine::Sprite*> found;
    for (engine::Sprite* sprite : nodesOf<engine::Sprite>()) {
        // A sprite may have no texture, so that is checked before its name is read.
        if (sprite->getTexture() && sprite->getTexture()->getName() == picture) {
            found.push_back(sprite);
        }
    }
    return found;
}

engine::Sprite* GameSession::spriteShowing(const std::string& picture) {
    std::vector<engine::Sprite*> found = spritesShowing(picture);
    return found.empty() ? nullptr : found.front();
}

engine::EventLog& GameSession::eventLog() {
    startEngine();
    return engine::eventLog();
}

const std::vector<std::string>& GameSession::logLines() {
    return eventLog().lines();
}

std::vector<std::string> GameSession::logLinesWithoutTime() {
    return linesSince(0);
}

// A mark equal to the log's size gives an empty list, which is what a test sees when nothing has
// happened since.
std::vector<std::string> GameSession::linesSince(size_t mark, bool withTime) {
    const std::vector<std::string>& lines = logLines();
    std::vector<std::string> result;
    for (size_t i = mark; i < lines.size(); ++i) {
        result.push_back(withTime ? lines[i] : withoutTime(lines[i]));
    }
    return result;
}

// The whole line has to match; a part of it is not enough.
bool GameSession::logged(const std::string& lineWithoutTime, size_t since) {
    for (const std::string& line : linesSince(since)) {
        if (line == lineWithoutTime) return true;
    }
    return false;
}

// The cast is to a reference, so a bridge of another type throws std::bad_cast and no null has to
// be checked for.
engine::RecordingJavaBridge& GameSession::java() {
    startEngine();
    return dynamic_cast<engine::RecordingJavaBridge&>(engine::javaBridge());
}

engine::RecordingAudio& GameSession::audio() {
    startEngine();
    return dynamic_cast<engine::RecordingAudio&>(engine::audio());
}

bool GameSession::inputOn() {
    return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
}

std::vector<std::string> GameSession::liftHeldFingerOverTheFade(float x, float y) {
    // The loops are bounded so that a scene that never changes cannot hang the test: at 60 frames
    // a second, 120 frames are 2 s and 240 are 4 s.
    for (int frame = 0; frame < 120 && inputOn(); ++frame) step();
    const size_t since = mark();
    for (int frame = 0; frame < 240 && !inputOn(); ++frame) step();
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros work only in functions that return
    // void.
    EXPECT_TRUE(inputOn()) << "input never came back on";
    move(x, y);
    up(x, y);
    for (int frame = 0; frame < 240 && runningScene()->isTransition(); ++frame) step();
    // One more frame after the transition, so that what the new scene does on its first frame
    // alone is in the result too.
    step();
    return linesSince(since);
}

std::vector<std::string> GameSession::playedEffectFiles() {
    std::vector<std::string> files;
    for (const auto& played : playedEffects()) files.push_back(played.file);
    return files;
}

// With fromEffect at 5 the first five effects are skipped; an index at or past the end gives 0.
int GameSession::timesPlayed(const std::string& file, size_t fromEffect) {
    int count = 0;
    const auto& played = playedEffects();
    for (size_t i = fromEffect; i < played.size(); ++i) count += played[i].file == file ? 1 : 0;
    return count;
}

engine::UserDefaults& GameSession::defaults() {
    startEngine();
    return engine::userDefaults();
}

// Reads the file on disk and not the engine's values, so it neither starts an engine nor shows
// what has not been saved yet. It can be used after a stop, as long as the folder still exists.
engine::ValueMap GameSession::storedDefaultsFile() const {
    std::optional<engine::Value> root =
        engine::readPlistFile(dataDir_ + "/" + engine::kUserDefaultsFileName);
    if (!root || root->type() != engine::Value::Type::Map) return {};
    return root->asValueMap();
}
