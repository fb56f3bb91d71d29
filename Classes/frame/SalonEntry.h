#pragma once

namespace engine {
class Scene;
}

// The way into the hair salon: its layout at launch and its scene from door 1.
void initializeHairSalonLayout();
engine::Scene* createHairSalonScene();
