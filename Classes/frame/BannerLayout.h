#pragma once

namespace engine {
class Scene;
}

// Every scene replacement after the first: the outgoing scene stops its own
// actions and returns to full height; the incoming one is anchored at its top
// centre (bottom centre when "Ad_Gravity_Bottom" is false) and squashed
// vertically to the stored "Scale_Ratio".
void applyBannerLayout(engine::Scene* running, engine::Scene* next);
// The first scene: squashed to "AdScaleRatio" only when "AdView" and
// "isAdLoaded" are both stored true; a stored ratio that is no number in
// (0, 1] is logged and the scene keeps its full height.
void applyFirstSceneStep(engine::Scene* running, engine::Scene* next);
// Installs both steps on the director's scene replacement.
void installBannerLayout();
