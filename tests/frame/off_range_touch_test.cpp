#include <gtest/gtest.h>

#include <string>

#include "support/frame_fixture.h"

namespace {

// The splash, title and level scenes log every touch in whole design units. A
// point far outside the screen (a stray event, or a small banner scale that
// multiplies y by up to a hundred) must log int's nearest end, not whatever an
// out-of-range conversion happens to give.
class OffRangeTouchTest : public FrameTest {};

struct OffRangeCase {
    float x, y;
    const char* logged;  // both coordinates as logged
};

TEST_F(OffRangeTouchTest, FrameScenesLogFarPointsAtIntsEnds) {
    const OffRangeCase cases[] = {
        {1e30f, 1e30f, "2147483647 2147483647"},
        {-1e30f, -1e30f, "-2147483648 -2147483648"},
        {3e9f, -3e9f, "2147483647 -2147483648"},
    };
    struct SceneCase {
        const char* name;
        int boot;            // 0 splash, 1 title, 2 level
        const char* prefix;  // the log line before the coordinates
    };
    const SceneCase scenes[] = {
        {"SplashScreen", 0, "log dev: "},
        {"MainScreen", 1, "log dev: touch "},
        {"LevelScreen", 2, "log dev: touch "},
    };
    for (const SceneCase& scene : scenes) {
        resetGameGlobals();
        if (scene.boot == 0) bootToSplash();
        if (scene.boot == 1) bootToTitle();
        if (scene.boot == 2) bootToLevel();
        advance(1.5);  // input back on
        for (const OffRangeCase& c : cases) {
            const size_t m = mark();
            tap(c.x, c.y);
            EXPECT_TRUE(logged(std::string(scene.prefix) + c.logged, m))
                << scene.name << " at " << c.x << " " << c.y;
        }
        shutdown();
    }
}

}  // namespace
