// The benchmark times our renderer against the pixman reference on each
// scene's busiest frame of the tour. The comparison only means something
// while both draw the same picture, so each recorded list is drawn by both
// and the two frames must agree closely.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "bench/pixman_compositor.h"
#include "bench/scene_tour.h"
#include "engine/render/software/software_renderer.h"
#include "engine/render/texture.h"

namespace {

constexpr int kWidth = 768, kHeight = 1024;
constexpr engine::Color4B kBlack{0, 0, 0, 255};
// Pixels further apart than this on some channel count as different. Such
// pixels are expected only where the two may differ: additive particles
// (the reference has no operator for source-alpha-plus-one and adds
// premultiplied colour instead) and the edges of pictures, which ours moves
// onto whole pixels when they are drawn unscaled.
constexpr int kFarApart = 32;
// At most this share of a frame's pixels may be far apart (measured: 0.4 %
// at most, on the title's stars).
constexpr double kMostFarApart = 0.01;
// The mean difference per channel over the frame (measured: below 0.2).
constexpr double kMostMeanDifference = 0.5;

struct FrameDifference {
    int maxChannel = 0;
    double farApartShare = 0;
    double meanChannel = 0;
};

FrameDifference compare(const uint8_t* ours, const uint8_t* reference) {
    FrameDifference d;
    const size_t pixels = static_cast<size_t>(kWidth) * kHeight;
    size_t farApart = 0;
    double sum = 0;
    for (size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            int delta = std::abs(int{ours[i * 4 + c]} - int{reference[i * 4 + c]});
            worst = std::max(worst, delta);
            sum += delta;
        }
        d.maxChannel = std::max(d.maxChannel, worst);
        if (worst > kFarApart) ++farApart;
    }
    d.farApartShare = static_cast<double>(farApart) / static_cast<double>(pixels);
    d.meanChannel = sum / static_cast<double>(pixels * 4);
    return d;
}

class ReferenceAgreement : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scenes_ = new std::vector<SceneFrame>(captureBusiestFrames(GAME_ASSET_DIR));
    }
    static void TearDownTestSuite() {
        delete scenes_;
        scenes_ = nullptr;
    }
    static std::vector<SceneFrame>* scenes_;
};

std::vector<SceneFrame>* ReferenceAgreement::scenes_ = nullptr;

TEST_F(ReferenceAgreement, TourReachesEveryScene) {
    std::set<std::string> seen;
    for (const SceneFrame& scene : *scenes_) seen.insert(scene.scene);
    for (const char* name : {"SplashScreen", "MainScreen", "LevelScreen", "HairSalon", "Spa_View",
                             "MakeupView", "DressupView"})
        EXPECT_TRUE(seen.count(name)) << name << " was not seen on the tour";
}

TEST_F(ReferenceAgreement, EveryScenesBusiestFrameLooksTheSame) {
    for (const SceneFrame& scene : *scenes_) {
        SCOPED_TRACE(scene.scene);
        engine::SoftwareRenderer ours(kWidth, kHeight);
        ours.clear(kBlack);
        scene.frame.replay(ours);
        PixmanCompositor reference(kWidth, kHeight);
        reference.clear(kBlack);
        scene.frame.replay(reference);

        FrameDifference d = compare(ours.pixels(), reference.pixels());
        EXPECT_LE(d.farApartShare, kMostFarApart)
            << "max channel difference " << d.maxChannel << ", mean " << d.meanChannel;
        EXPECT_LE(d.meanChannel, kMostMeanDifference)
            << "max channel difference " << d.maxChannel << ", far apart " << d.farApartShare;
    }
}

// A picture grown far beyond int's range (or beyond float's, where it has no
// finite mapping) is drawn by the reference as by ours, without a fault: its
// box is limited to the target before it becomes whole pixels.
TEST(ReferenceCompositor, QuadsGrownFarBeyondTheTargetDrawAsOursDo) {
    const std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255,
                                      255, 0, 0, 255, 255, 0, 0, 255};
    engine::Texture2D picture(2, 2, red, "red.png");
    for (float scale : {1e10f, 1e26f}) {
        SCOPED_TRACE(scale);
        const engine::AffineTransform world = engine::AffineTransform::translation(2, 2) *
                                              engine::AffineTransform::rotationClockwise(10) *
                                              engine::AffineTransform::scaling(scale, scale) *
                                              engine::AffineTransform::translation(-1, -1);
        engine::SoftwareRenderer ours(4, 4);
        PixmanCompositor reference(4, 4);
        ours.clear(kBlack);
        reference.clear(kBlack);
        for (engine::Renderer* target :
             {static_cast<engine::Renderer*>(&ours), static_cast<engine::Renderer*>(&reference)})
            target->drawTexturedQuad(picture, engine::Rect(0, 0, 2, 2), engine::Size(2, 2), world,
                                     engine::Color3B::white(), 255, engine::BlendFunc::normal());
        for (size_t corner : {size_t{0}, size_t{15 * 4}})
            for (size_t c = 0; c < 4; ++c)
                EXPECT_EQ(reference.pixels()[corner + c], ours.pixels()[corner + c]) << corner;
    }
}

}  // namespace
