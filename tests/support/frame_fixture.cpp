/*
 * Puts recorded Java calls into short texts and takes a session to the frame's scenes by tapping
 * their buttons as a player would. The stages build on each other: reaching the level goes through
 * the title, which goes through the splash.
 */
#include "support/frame_fixture.h"

#include "engine/java/java_bridge.h"
#include "frame/MainScreen.h"

std::vector<std::string> FrameTest::javaCallsSince(size_t from) {
    std::vector<std::string> shown;
    const auto& calls = javaCalls();
    for (size_t i = from; i < calls.size(); ++i) {
        std::string text = engine::simpleClassName(calls[i].classPath) + "." + calls[i].name;
        if (calls[i].hasArgument) text += " " + calls[i].argument;
        shown.push_back(text);
    }
    return shown;
}

int FrameTest::countJavaCalls(const std::string& classDotMethod, size_t from) {
    int count = 0;
    const auto& calls = javaCalls();
    for (size_t i = from; i < calls.size(); ++i) {
        // Arguments are left out of the comparison, so calls of one method with different
        // arguments are counted together.
        if (engine::simpleClassName(calls[i].classPath) + "." + calls[i].name == classDotMethod) {
            ++count;
        }
    }
    return count;
}

void FrameTest::bootToTitle(GameSession& game) {
    ASSERT_TRUE(game.boot());
    game.step();
    game.tap(kSplashPlayX, kSplashPlayY);
    game.step(2);
    ASSERT_NE(game.layerAs<MainScreen>(), nullptr);
}

void FrameTest::bootToLevel(GameSession& game) {
    bootToTitle(game);
    // The title's play button is tapped only after 4 s, and the wait after it covers the round
    // fade.
    game.advance(4.0);
    game.tap(kTitlePlayX, kTitlePlayY);
    game.advance(2.1);
}

void FrameTest::bootToSplash() {
    ASSERT_TRUE(boot());
    step();
}
