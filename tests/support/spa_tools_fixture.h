#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/director/services.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "spa/Spa_View.h"
#include "support/spa_scene_fixture.h"

// A ready spa (input on, page 1 grown in) whose tools are used with the
// finger, as the player uses them: down on an icon, moves, up.
class SpaToolsTest : public SpaSceneTest {
protected:
    void SetUp() override { openReadySpa(); }

    // Finger down on the tool's icon, on its page; the tool is in hand after.
    // `prompt` says whether a one-in-nine pick-up voice is to play.
    void pickUp(int tool, bool prompt = false) {
        showPage(spaToolInfo(tool).page);
        arrangeOneInNine(prompt);
        const engine::Vec2 icon = spa->toolIcon[tool]->getPosition();
        down(icon.x, icon.y);
    }
    // A finger move to a point of the scene.
    void moveTo(engine::Vec2 p) { move(p.x, p.y); }
    // The finger lifted, anywhere on the background.
    void release() { up(300, 300); }

    // The next lrand48 draw divides by 9, so the coming one-in-nine prompt plays
    // (or does not, with `wanted` false): the source is drawn until it fits.
    static void arrangeOneInNine(bool wanted) {
        engine::RandomSource& random = engine::randomSource();
        for (;;) {
            engine::RandomSource copy = random;
            if ((copy.lrand48() % 9 == 0) == wanted) return;
            random.lrand48();
        }
    }

    size_t effectMark() { return playedEffects().size(); }
    // Compliments of any kind played since the effect mark.
    int cheersSince(size_t firstEffect) {
        int n = 0;
        for (const std::string& cheer : kCheers) n += timesPlayed(cheer, firstEffect);
        return n;
    }
};
