#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/transition.h"
#include "support/game_fixture.h"

// A game session with an activity scene under test: the probes the scene
// tests of every activity share (pictures, sounds, input, transitions).
class SceneTest : public GameFixture {
protected:
    // What the launch sets before any activity is built.
    static void launchSettings();
    // The eleven slots of the chosen look, hair to shoes, as the game keeps
    // them between activities.
    static std::vector<int> chosenLook();
    // Sets the first items.size() slots of the chosen look, in the same
    // order (hair first); the other slots keep their values.
    static void setChosenLook(const std::vector<int>& items);

    // The name of the picture a sprite shows; "" for no sprite or texture.
    static std::string pictureOf(const engine::Node* node);

    // The id of the latest playing of a file, 0 when it never played.
    unsigned lastPlayId(const std::string& file);
    bool isPlaying(const std::string& file);

    // A finger held on an activity that has started to leave for the level
    // screen, lifted over the fade (liftHeldFingerOverTheFade): what the
    // activity still answered, its sounds and developer lines. The level
    // screen has come in by then.
    std::vector<std::string> answersToAFingerHeldIntoTheLevelScreen(float x, float y);

    // The transition running now, if any.
    engine::TransitionScene* transition();
    // The transition running now brings in a scene whose layer is a T
    // (and, in the second form, lasts the given seconds).
    template <class T>
    bool transitionBrings() {
        engine::TransitionScene* t = transition();
        return t != nullptr && bringsLayer<T>(t);
    }
    template <class T>
    bool transitionBrings(float seconds) {
        engine::TransitionScene* t = transition();
        return t != nullptr && t->getDuration() == seconds && bringsLayer<T>(t);
    }

private:
    template <class T>
    static bool bringsLayer(engine::TransitionScene* t) {
        for (engine::Node* child : t->getInScene()->getChildren()) {
            if (dynamic_cast<T*>(child)) return true;
        }
        return false;
    }
};
