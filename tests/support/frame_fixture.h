#pragma once

#include <string>
#include <vector>

#include "frame/GameGlobals.h"
#include "support/game_fixture.h"

// A game session that starts from the values a fresh process has, with
// shortcuts to the points where the frame's scenes are reached.
class FrameTest : public GameFixture {
protected:
    void SetUp() override { resetGameGlobals(); }

    // "Class.method" or "Class.method ARG" for each Java call since `from`.
    std::vector<std::string> javaCallsSince(size_t from = 0);
    // How many Java calls of "Class.method" there were since `from`.
    int countJavaCalls(const std::string& classDotMethod, size_t from = 0);

    void bootToSplash();
    // The title scene, just after it started running (direct entry).
    void bootToTitle() { bootToTitle(*this); }
    // The level scene, once its round fade has ended and input is back.
    void bootToLevel() { bootToLevel(*this); }
    // The same for another session, booted afresh.
    static void bootToTitle(GameSession& game);
    static void bootToLevel(GameSession& game);
};

// The splash's play button, the title's play, language and gear buttons
// (design points).
inline constexpr float kSplashPlayX = 399, kSplashPlayY = 409;
inline constexpr float kTitlePlayX = 557, kTitlePlayY = 411;
inline constexpr float kTitleLanguageX = 702, kTitleLanguageY = 100;
inline constexpr float kGearX = 55, kGearY = 964;
