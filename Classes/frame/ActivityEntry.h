#pragma once

namespace engine {
class Layer;
}

// What every activity does when it is built: its analytics screen name, the
// promotion pop-up and button hidden, all sound effects stopped, and, 1 s
// later, a back key that returns to the level scene through the round fade.
void enterActivity(engine::Layer* layer, const char* screenName);
// The change back to the level scene (1.0 s round fade).
void returnToLevelScreen();
