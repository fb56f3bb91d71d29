#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/scene_fixture.h"

// What the makeup and dress-up scene tests share on top of SceneTest: the
// scene built as the first scene with the launch's settings, and the sound
// files played since a mark.
class StylingSceneTest : public SceneTest {
protected:
    // Builds the scene whose layer is a Layer and steps one frame; null when
    // the scene has no such layer.
    template <class Layer>
    Layer* openAsFirstScene() {
        startEngine();
        launchSettings();
        runScene(Layer::createScene());
        return layerAs<Layer>();
    }

    // The sound files played from the effect with index `from` on (a mark
    // taken as playedEffectFiles().size()).
    std::vector<std::string> effectsSince(size_t from) {
        const std::vector<std::string> files = playedEffectFiles();
        return {files.begin() + static_cast<long>(std::min(from, files.size())), files.end()};
    }
};
