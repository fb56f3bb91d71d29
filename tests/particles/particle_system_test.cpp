/*
 * Feeds particle systems small descriptions, steps them in fixed frames of 1/60 s and checks their
 * particle counts or the quads they draw. Most tests build the system from a map, call update
 * themselves and read positions, sizes and tints from a recorder passed to visit. The later ones
 * load descriptions from files written into the test's folder, and the last lets the director's
 * main loop do the updating. Expected values are worked out by hand from rate, life and speed,
 * with tolerances wide enough for the frame steps.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/base/ref.h"
#include "engine/director/director.h"
#include "engine/director/services.h"
#include "engine/host/host_services.h"
#include "engine/platform/random.h"
#include "engine/render/png_writer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

namespace {

using engine::ParticleSystem;
using engine::RefPtr;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;
using render_test::QuadRecorder;

constexpr float kFrame = 1.0f / 60;

// Components run from 0 to 1 in the order red, green, blue, alpha.
ValueVector colour(double r, double g, double b, double a) {
    return {Value(r), Value(g), Value(b), Value(a)};
}

class ParticleSystemTest : public render_test::EngineFixture {
protected:
    RefPtr<ParticleSystem> make(const ValueMap& description) {
        RefPtr<ParticleSystem> system(new ParticleSystem());
        // Without this the reference from new would stay behind when the RefPtr goes, and the
        // system would never be freed.
        system->release();  // the RefPtr holds the only reference
        system->initWithDescription(description, "");
        return system;
    }
    static void run(ParticleSystem& system, float seconds) {
        // Rounded, not cut off: 0.35 s is 21 frames, and a float quotient just under 21 would
        // otherwise lose one.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            system.update(kFrame);
    }
    static std::vector<QuadRecorder::Quad> drawn(ParticleSystem& system) {
        QuadRecorder recorder;
        // Drawn with the identity transform and full opacity, so the quads come out in the
        // coordinates of the system's parent.
        system.visit(recorder, engine::AffineTransform::identity(), 255);
        return recorder.quads;
    }
    // One particle born at once that lives long: the rest of the keys decide.
    static ValueMap single(ValueMap extra) {
        // At 1000 a second about 16 particles are due in the first frame, so the single one
        // allowed is born there. Its life of 10 s is longer than the tests that use this run.
        ValueMap d{
            {"maxParticles", Value(1)}, {"emissionRate", Value(1000.0)}, {"life", Value(10.0)}};
        // Assignment lets a key in extra replace one of the three defaults.
        for (auto& [key, value] : extra) d[key] = value;
        return d;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsMaximum) {
    auto system =
        make({{"emissionRate", Value(10.0)}, {"maxParticles", Value(5)}, {"life", Value(100.0)}});
    // 0.35 s at 10 a second makes 3.5 births due, well away from the step to a fourth, so rounding
    // cannot change the count.
    run(*system, 0.35f);
    EXPECT_EQ(system->getParticleCount(), 3);
    // Some 20 more would be due by now. None has died, with a life of 100 s, so 5 is the maximum
    // at work.
    run(*system, 2);
    EXPECT_EQ(system->getParticleCount(), 5);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, FiniteSystemStopsEmittingAndItsParticlesFinishTheirLives) {
    auto system =
        make({{"duration", Value(0.5)}, {"emissionRate", Value(20.0)}, {"life", Value(1.0)}});
    // Emission ends at 0.5 s, after about 20 * 0.5 = 10 births; the bound of 8 leaves room for the
    // frame steps.
    run(*system, 0.6f);
    EXPECT_FALSE(system->isActive());
    int count = system->getParticleCount();
    EXPECT_GT(count, 8);
    run(*system, 0.2f);
    EXPECT_LE(system->getParticleCount(), count);
    // Now 1.8 s in, while the last particles, born by about 0.5 s, are due to die at about 1.5 s.
    run(*system, 1.0f);
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopKeepsTheLivingAndResetStartsAfresh) {
    // A life of 5 s outlasts the whole test, so the count after the stop can be compared exactly:
    // no births and no deaths.
    auto system = make({{"emissionRate", Value(30.0)}, {"life", Value(5.0)}});
    run(*system, 0.5f);
    system->stopSystem();
    int stopped = system->getParticleCount();
    run(*system, 0.5f);
    EXPECT_EQ(system->getParticleCount(), stopped);
    EXPECT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0);
    run(*system, 0.5f);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AutoRemoveTakesTheFinishedSystemOutOfItsParent) {
    RefPtr<engine::Node> parent = engine::Node::create();
    auto system = make({{"duration", Value(0.1)}, {"life", Value(0.2)}});
    system->setAutoRemoveOnFinish(true);
    parent->addChild(system.get());
    // The duration of 0.1 s is over, but particles born near its end live until about 0.3 s, so
    // the system has to stay in its parent.
    run(*system, 0.2f);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // At 0.5 s the last particle is gone. The RefPtr keeps the system alive after its parent drops
    // it, so the remaining updates still have a valid object.
    run(*system, 0.3f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, GravityModeMovesAlongTheAngleAndFalls) {
    auto flying = make(single({{"angle", Value(0.0)}, {"speed", Value(100.0)}}));
    // 100 units a second for 0.5 s gives 50. The tolerance of 2 covers one frame of travel, about
    // 1.7.
    run(*flying, 0.5f);
    ASSERT_EQ(drawn(*flying).size(), 1u);
    EXPECT_NEAR(drawn(*flying)[0].centre.x, 50, 2);
    EXPECT_NEAR(drawn(*flying)[0].centre.y, 0, 0.01);

    auto falling = make(single({{"speed", Value(0.0)}, {"gravityY", Value(-100.0)}}));
    run(*falling, 1);
    // Half of 100 times 1 squared is a fall of 50; the tolerance allows for integrating in frames.
    EXPECT_NEAR(drawn(*falling)[0].centre.y, -50, 2);
}

TEST_F(ParticleSystemTest, RadialModeCirclesTheEmitterAtItsRadius) {
    auto system = make(single({{"mode", Value("radial")},
                               {"angle", Value(0.0)},
                               {"startRadius", Value(50.0)},
                               {"rotatePerSecond", Value(90.0)}}));
    run(*system, 1);
    Vec2 at = drawn(*system)[0].centre;
    // The emitter stands at the origin, so the distance from it is the length of the position.
    EXPECT_NEAR(at.length(), 50, 0.5);
    // Born at angle 0 on the far side (-50, 0), turned a quarter counter-clockwise.
    EXPECT_NEAR(at.x, 0, 2);
    // 90 degrees a second for 1 s is the quarter turn; one frame is 1.5 degrees, or about 1.3
    // units on this circle, within the tolerance.
    EXPECT_NEAR(at.y, -50, 2);
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverTheParticlesLife) {
    auto system = make({{"maxParticles", Value(1)},
                        {"emissionRate", Value(1000.0)},
                        {"life", Value(1.0)},
                        {"startSize", Value(10.0)},
                        {"endSize", Value(30.0)},
                        {"startColor", Value(colour(1, 0, 0, 1))},
                        {"endColor", Value(colour(0, 0, 1, 0))},
                        {"blendSource", Value(770)},
                        {"blendDestination", Value(1)}});
    // Half of the life, so each value should be midway: size (10 + 30) / 2 = 20, and red, blue and
    // opacity about 128. One frame shifts a colour by about 4, within the tolerance of 8.
    run(*system, 0.5f);
    // at() throws when nothing was drawn, where an index would read past the end.
    QuadRecorder::Quad q = drawn(*system).at(0);
    EXPECT_NEAR(q.width, 20, 1);
    EXPECT_NEAR(q.tint.r, 128, 8);
    EXPECT_NEAR(q.tint.b, 128, 8);
    EXPECT_NEAR(q.opacity, 128, 8);
    EXPECT_EQ(q.blend, engine::BlendFunc::additive());
}

// "free" and "relative" expect the same x here, since the parent moves in y only. The test on the
// parent's move tells those two apart.
struct FollowCase {
    const char* positionType;
    float expectedX;  // after the emitter moved from x 0 to x 100
};

class ParticleFollowTest : public ParticleSystemTest,
                           public testing::WithParamInterface<FollowCase> {};

TEST_P(ParticleFollowTest, LiveParticlesFollowAsThePositionTypeSays) {
    RefPtr<engine::Node> parent = engine::Node::create();
    auto system =
        make(single({{"speed", Value(0.0)}, {"positionType", Value(GetParam().positionType)}}));
    parent->addChild(system.get());
    // The particle has to be born before the moves below, as only a living one can show whether it
    // follows.
    run(*system, 0.1f);
    system->setPosition(100, 0);
    parent->setPosition(0, 50);  // the parent moves too
    QuadRecorder recorder;
    // Visited through the parent, so that the parent's own move is part of the drawn positions.
    parent->visit(recorder, engine::AffineTransform::identity(), 255);
    ASSERT_EQ(recorder.quads.size(), 1u);
    EXPECT_NEAR(recorder.quads[0].centre.x, GetParam().expectedX, 0.01);
}

INSTANTIATE_TEST_SUITE_P(PositionTypes, ParticleFollowTest,
                         testing::Values(FollowCase{"free", 0}, FollowCase{"relative", 0},
                                         FollowCase{"grouped", 100}),
                         [](const testing::TestParamInfo<FollowCase>& c) {
                             // Becomes part of the test's name, where GoogleTest accepts only
                             // letters, digits and underscores.
                             return std::string(c.param.positionType);
                         });

TEST_F(ParticleSystemTest, FreeParticlesStayInTheWorldWhenTheParentMoves) {
    RefPtr<engine::Node> parent = engine::Node::create();
    // Names no position type, so this also checks that free is the default.
    auto free = make(single({{"speed", Value(0.0)}}));
    auto relative = make(single({{"speed", Value(0.0)}, {"positionType", Value("relative")}}));
    parent->addChild(free.get());
    parent->addChild(relative.get());
    run(*free, 0.1f);
    run(*relative, 0.1f);
    parent->setPosition(0, 50);
    QuadRecorder recorder;
    parent->visit(recorder, engine::AffineTransform::identity(), 255);
    // Quads are told apart by order: the free system was added first and is expected to draw
    // first. The count is asserted before either is indexed.
    ASSERT_EQ(recorder.quads.size(), 2u);
    EXPECT_NEAR(recorder.quads[0].centre.y, 0, 0.01);   // stayed where it was born
    EXPECT_NEAR(recorder.quads[1].centre.y, 50, 0.01);  // went along with the parent
}

TEST_F(ParticleSystemTest, VariancesReplayExactlyFromTheSameSeed) {
    ValueMap description{{"emissionRate", Value(50.0)},
                         {"angleVariance", Value(180.0)},
                         {"speedVariance", Value(50.0)},
                         {"lifeVariance", Value(0.5)}};
    auto positions = [&](uint64_t seed) {
        // The random source is shared, so it is reseeded before the system is made; any number
        // drawn in making or running it then comes from the same point of the sequence.
        engine::randomSource().reseed(seed);
        auto system = make(description);
        run(*system, 1);
        std::vector<float> xs;
        for (const auto& q : drawn(*system)) xs.push_back(q.centre.x);
        return xs;
    };
    std::vector<float> first = positions(3);
    // Exact float equality is meant: the same seed has to repeat every draw and every step.
    EXPECT_EQ(first, positions(3));
    EXPECT_NE(first, positions(4));
}

TEST_F(ParticleSystemTest, MissingOrMalformedDescriptionGivesAQuietSystemNotACrash) {
    writeFile("Broken.plist", "<plist><dict><key>life</key><real>2</real>");  // cut short
    for (const char* file : {"NoSuchParticle.plist", "Broken.plist"}) {
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_NE(system, nullptr) << file;
        EXPECT_FALSE(system->isActive()) << file;
        // A whole second of update shows that the system stays empty, not just that it reports
        // itself inactive.
        system->update(1);
        EXPECT_EQ(system->getParticleCount(), 0) << file;
    }
}

// One bad value must not spoil its neighbours: the number that is not one falls back, while the
// duration beside it is still read as 5.
TEST_F(ParticleSystemTest, DescriptionFileIsReadWithBadValuesFallingBack) {
    writeFile("Burst.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>maxParticles</key><string>lots</string>"
              "<key>emissionRate</key><real>1000</real>"
              "<key>duration</key><real>5</real>"
              "<key>texture</key><string>NoSuchPicture.png</string>"
              "</dict></plist>\n");
    ParticleSystem* system = ParticleSystem::create("Burst.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getDuration(), 5);
    // 1000 a second for 0.2 s would make 200 particles, enough to run into the maximum.
    run(*system, 0.2f);
    EXPECT_EQ(system->getParticleCount(), 100);  // the default maximum
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_TRUE(system->getTexture()->isPlaceholder());
}

// An asset folder given relative to the working folder (`--assets assets`)
// finds the description and the picture beside it, as an absolute one does.
TEST_F(ParticleSystemTest, ARelativeAssetFolderFindsTheDescriptionAndThePictureBesideIt) {
    std::filesystem::create_directories(folder_ + "/assets/fx");
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    ASSERT_TRUE(engine::writePngRgb(folder_ + "/assets/fx/Dot.png", 4, 4, white.data()));
    writeFile("assets/fx/Burst.plist",
              "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>3</integer>"
              "<key>emissionRate</key><real>1000</real><key>life</key><real>10</real>"
              "<key>texture</key><string>Dot.png</string></dict></plist>");
    // The working folder belongs to the whole process. It is put back before the next assertion,
    // because a failed ASSERT leaves the test at once and later tests would run in the wrong
    // folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    engine::HostConfig config;
    config.assetDirs = {"assets"};
    // Both the services and the system are created while the working folder is set, so the
    // relative "assets" means the test's folder at either step.
    engine::installServices(engine::makeHostServices(config));
    ParticleSystem* system = ParticleSystem::create("fx/Burst.plist");
    std::filesystem::current_path(before);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isActive());
    run(*system, 0.1f);
    EXPECT_EQ(system->getParticleCount(), 3);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_FALSE(system->getTexture()->isPlaceholder());
    // The width of 4 is that of the picture written above, so it was this file that was loaded.
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
}

// No update is called by hand here: the frames of the main loop have to reach the system through
// the running scene.
TEST_F(ParticleSystemTest, RunsFromTheSchedulerAndRemovesItselfInARunningScene) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    auto* system = new ParticleSystem();
    system->initWithDescription({{"duration", Value(0.2)}, {"life", Value(0.3)}}, "");
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    system->release();  // the scene owns it now
    director->runWithScene(scene);
    bool emitted = false;
    // 90 frames are 1.5 s, well past the 0.2 s of emission and 0.3 s of life after which the
    // system should be gone.
    for (int frame = 0; frame < 90; ++frame) {
        director->mainLoop(1.0 / 60);
        // The child count comes first for a reason: once the scene has let go of the system the
        // pointer may dangle, and the short circuit keeps it from being used.
        if (scene->getChildrenCount() == 1 && system->getParticleCount() > 0) emitted = true;
    }
    // Shows that the system did emit before it went, so an empty scene cannot come from one that
    // never started.
    EXPECT_TRUE(emitted);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
