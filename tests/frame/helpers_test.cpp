// Design factors, node helpers, the picture-change action, the celebration
// layer and the hint layer.
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/director/gl_view.h"
#include "engine/events/event_dispatcher.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "frame/DesignSpace.h"
#include "frame/HintAnimation.h"
#include "frame/ImageChange.h"
#include "frame/NodeHelpers.h"
#include "frame/ParticleSetup.h"
#include "frame/SceneInput.h"
#include "support/frame_fixture.h"

using engine::Vec2;

// A factor is the window's side over the matching side of a 768 by 1024 design, turned round for a
// wide window: 1536 / 768 = 2 across and 2048 / 1024 = 2 up. On a square window both axes divide
// by the long design side, 1000 / 1024 = 0.9765625, so neither gives 1000 / 768.
TEST(DesignSpace, FactorsFollowTheWindowsOrientation) {
    const struct {
        float width, height, x, y;
    } cases[] = {{768, 1024, 1, 1},
                 {1536, 2048, 2, 2},
                 {1024, 768, 1, 1},
                 {1000, 1000, 0.9765625f, 0.9765625f},
                 {384, 512, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(designFactorX({c.width, c.height}), c.x);
        EXPECT_FLOAT_EQ(designFactorY({c.width, c.height}), c.y);
    }
}

namespace {
// A plain layer running as the scene, on a window of the given design size.
engine::Layer* runLayer(GameSession& session, float width, float height) {
    session.startEngine();
    auto* scene = engine::Scene::create();
    auto* layer = engine::Layer::create();
    scene->addChild(layer);
    session.runScene(scene);
    auto* director = engine::Director::getInstance();
    // The design size is set through the view, so one has to exist before the next line; a view
    // that is already there is kept.
    if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("test"));
    // Tests add their nodes after this call, so the design factors already follow the given size:
    // 1536 by 2048 makes both of them 2.
    director->getOpenGLView()->setDesignResolutionSize(width, height,
                                                       engine::ResolutionPolicy::ExactFit);
    // The pointer is borrowed: the layer is a child of the running scene and is usable as long as
    // that scene is.
    return layer;
}
}  // namespace

// The window is twice the design in both directions, so a sprite put straight under the layer gets
// scale 2. A sprite under that sprite keeps 1, because its parent's scale already enlarges it;
// with a factor of its own it would show four times as large.
TEST_F(FrameTest, CreateSpriteScalesByTheDesignFactorsOnlyUnderALayer) {
    engine::Layer* layer = runLayer(*this, 1536, 2048);
    engine::Sprite* underLayer = createSprite(layer, "MS_play.png", Vec2(10, 20), 3);
    ASSERT_NE(underLayer, nullptr);
    EXPECT_FLOAT_EQ(underLayer->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(underLayer->getScaleY(), 2.0f);
    EXPECT_EQ(underLayer->getPosition(), Vec2(10, 20));
    EXPECT_EQ(underLayer->getLocalZOrder(), 3);
    EXPECT_EQ(underLayer->getParent(), layer);

    engine::Sprite* underSprite = createSprite(underLayer, "MS_play.png", 5, 6, 1);
    ASSERT_NE(underSprite, nullptr);
    EXPECT_FLOAT_EQ(underSprite->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(underSprite->getScaleY(), 1.0f);
    // Without a parent the helper hands back null, so callers must be ready for it.
    EXPECT_EQ(createSprite(nullptr, "MS_play.png", Vec2(), 0), nullptr);
}

// The window has factor 2, so the scale of 1 below shows that particles ignore the design factors
// which createSprite applies.
TEST_F(FrameTest, AddParticleIsNeverScaledAndCanStartStopped) {
    engine::Layer* layer = runLayer(*this, 1536, 2048);
    engine::ParticleSystem* stopped =
        AddParticle(layer, "ToolCompleteParticle.plist", Vec2(100, 200), true, false, 7);
    ASSERT_NE(stopped, nullptr);
    EXPECT_FLOAT_EQ(stopped->getScaleX(), 1.0f);
    EXPECT_EQ(stopped->getPosition(), Vec2(100, 200));
    EXPECT_EQ(stopped->getLocalZOrder(), 7);
    EXPECT_FALSE(stopped->isAutoRemoveOnFinish());
    // Half a second would give a running system time to emit. The count of 0 shows that it is
    // stopped, and the parent check that it waits in the tree, although it has no particles, until
    // somebody starts it.
    advance(0.5);
    EXPECT_EQ(stopped->getParticleCount(), 0);
    EXPECT_EQ(stopped->getParent(), layer);
    EXPECT_EQ(AddParticle(nullptr, "ToolCompleteParticle.plist", Vec2(), false, false, 0), nullptr);
}

// Both factors are 1 on this window, so the pulse peaks at 1.1 and rests at 1.0. The node starts
// at 0.5 to show that the resting size comes from the factors and not from the scale the node had.
TEST_F(FrameTest, APulseEndsAtTheAverageFactorWhateverTheScaleWas) {
    engine::Layer* layer = runLayer(*this, 768, 1024);
    auto* node = engine::Sprite::create("MS_play.png");
    layer->addChild(node);
    node->setScale(0.5f);
    ScaleInOutEffectOnce(node);
    ASSERT_NE(node->getActionByTag(kPulseActionTag), nullptr);
    advance(0.2);
    EXPECT_NEAR(node->getScaleX(), 1.1f, 1e-4);
    // Asked again near the peak, the pulse must not take 1.1 for the resting size. Half a second
    // later both axes are back at 1.0 and no action is left on the node.
    ScaleInOutEffectOnce(node);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    advance(0.5);
    EXPECT_NEAR(node->getScaleX(), 1.0f, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 1.0f, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameTest, TapSoundPlaysTheButtonClickOnce) {
    runLayer(*this, 768, 1024);
    TapSound();
    // Asserted rather than expected, because the next lines read element 0.
    ASSERT_EQ(playedEffects().size(), 1u);
    EXPECT_EQ(playedEffects()[0].file, "Other button.mp3");
    EXPECT_FALSE(playedEffects()[0].loop);
}

TEST_F(FrameTest, ImageChangeShowsItsPictureWhenItsTimeHasPassedEvenWhenStopped) {
    engine::Layer* layer = runLayer(*this, 768, 1024);
    auto* sprite = engine::Sprite::create("MS_play.png");
    layer->addChild(sprite);
    // The reference keeps the action alive after the sprite lets go of it in stopAction; it is
    // still used for the clone at the end.
    engine::RefPtr<ImageChange> change = ImageChange::create("MS_multy.png", 0.3f);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->getFileName(), "MS_multy.png");
    sprite->runAction(change.get());
    step();
    // Stopping the action does not call off the change. At 0.2 s and one frame the old picture is
    // still there; 0.15 s later the 0.3 s are over and the new one shows, so the swap cannot
    // depend on the action still running on the sprite.
    sprite->stopAction(change.get());
    advance(0.2);
    EXPECT_EQ(sprite->getTexture()->getName(), "MS_play.png");
    advance(0.15);
    EXPECT_EQ(sprite->getTexture()->getName(), "MS_multy.png");

    ImageChange* copy = change->clone();
    EXPECT_EQ(copy->getFileName(), "MS_multy.png");
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.3f);
}

TEST_F(FrameTest, ImageChangeOfNoDurationShowsAtTheNextFrame) {
    engine::Layer* layer = runLayer(*this, 768, 1024);
    auto* sprite = engine::Sprite::create("MS_play.png");
    layer->addChild(sprite);
    // With no duration there is nothing to wait for, yet the change still needs a frame to run:
    // the picture is checked after one step, not right after runAction.
    sprite->runAction(ImageChange::create("MS_multy.png", 0.0f));
    step();
    EXPECT_EQ(sprite->getTexture()->getName(), "MS_multy.png");
}

// --- celebration layer -------------------------------------------------------------

namespace {
// The z order tells the two kinds of burst apart: 9990 for the second phase, which appears at the
// top centre whatever point was asked for, and 10000 for a sparkle at the requested point.
struct Burst {
    int z;
    Vec2 at;
};
// Children that are no particle systems are passed over. The result keeps the order of the layer's
// children, which the callers compare index by index.
std::vector<Burst> bursts(ParticleSetup* layer) {
    std::vector<Burst> found;
    for (engine::Node* child : layer->getChildren()) {
        if (dynamic_cast<engine::ParticleSystem*>(child)) {
            found.push_back({child->getLocalZOrder(), child->getPosition()});
        }
    }
    return found;
}
}  // namespace

TEST_F(FrameTest, TheCelebrationLayerKeepsOnePendingBurst) {
    const Vec2 p(100, 200), q(300, 400);
    const Vec2 top(384, 1024);
    // Each row sends a sparkle request at p with a delay of 0.1 s, then a second request after
    // secondAfter. At 0.05 s the first is still pending and its content is replaced; at 0.2 s it
    // has fired, so the second makes a burst of its own.
    const struct {
        const char* name;
        bool secondPhase;
        double secondAfter;
        float secondDelay;
        std::vector<Burst> expected;
        std::vector<std::string> sounds;
    } cases[] = {
        {"phase replaces a pending sparkle", true, 0.05, 0.5f, {{9990, top}}, {"particle.mp3"}},
        {"the latest point wins", false, 0.05, 0.1f, {{10000, q}}, {"particle 1.mp3"}},
        {"far apart: two bursts",
         false,
         0.2,
         0.1f,
         {{10000, p}, {10000, q}},
         {"particle 1.mp3", "particle 1.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The game's globals outlive a session, so they are reset before the next one starts;
        // otherwise a row would begin with what the row before it left behind.
        resetGameGlobals();
        GameSession session;
        engine::Layer* root = runLayer(session, 768, 1024);
        ParticleSetup* layer = ParticleSetup::create();
        root->addChild(layer);
        layer->ResetParticle(false, p, 0.1f);
        session.advance(c.secondAfter);
        layer->ResetParticle(c.secondPhase, q, c.secondDelay);
        // The first request's time holds for the first burst.
        session.advance(0.1 - c.secondAfter + 0.02);
        // In the first row 0.05 + 0.07 + 0.2 = 0.32 s have now passed, less than the 0.5 s the
        // second request asked for. A burst is there all the same, because a replaced request
        // keeps its due time.
        session.advance(0.2);
        std::vector<Burst> got = bursts(layer);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].z, c.expected[i].z);
            EXPECT_EQ(got[i].at, c.expected[i].at);
        }
        EXPECT_EQ(session.playedEffectFiles(), c.sounds);
        session.shutdown();
    }
}

TEST_F(FrameTest, ABurstWithoutDelayFiresAtTheNextTick) {
    engine::Layer* root = runLayer(*this, 768, 1024);
    ParticleSetup* layer = ParticleSetup::create();
    root->addChild(layer);
    layer->ResetParticle(true, Vec2(5, 5), 0.0f);
    // Even a delay of 0 goes through the timer: the call itself adds nothing, and the burst comes
    // with the step that follows.
    EXPECT_TRUE(bursts(layer).empty());
    step();
    EXPECT_EQ(bursts(layer).size(), 1u);
}

// --- a leaving scene's input ----------------------------------------------------

namespace {
// What one node's listeners heard.
struct Heard {
    int began = 0, moved = 0, ended = 0, cancelled = 0, keys = 0;
};
// The callbacks keep a reference to heard, so it must outlive every event that can still reach the
// node.
void listen(engine::Node* node, Heard& heard) {
    addTouchListener(
        node,
        [&heard](engine::Touch*) {
            ++heard.began;
            // True claims the touch; without it the listener would get no move, end or cancel for
            // this finger.
            return true;
        },
        [&heard](engine::Touch*) { ++heard.moved; }, [&heard](engine::Touch*) { ++heard.ended; },
        [&heard](engine::Touch*) { ++heard.cancelled; });
    addKeyReleaseListener(node, [&heard](int) { ++heard.keys; });
}
}  // namespace

// A finger held on a scene that starts to leave is heard no more, nor is a
// key, by the scene or anything under it; a node elsewhere still hears both.
TEST_F(FrameTest, ALeavingSceneAnswersNoFurtherTouchOrKey) {
    engine::Layer* root = runLayer(*this, 768, 1024);
    auto* leaving = engine::Layer::create();
    auto* child = engine::Layer::create();
    auto* grandchild = engine::Layer::create();
    auto* staying = engine::Layer::create();
    root->addChild(leaving);
    leaving->addChild(child);
    child->addChild(grandchild);
    root->addChild(staying);
    Heard onLeaving, onChild, onGrandchild, onStaying;
    listen(leaving, onLeaving);
    listen(child, onChild);
    listen(grandchild, onGrandchild);
    listen(staying, onStaying);

    down(300, 700);
    // Finger 1 is never lifted, so it is still down when all touches are cancelled further on.
    down(400, 600, 1);
    stopAnsweringInput(leaving);
    move(320, 680);
    up(320, 680);
    key(6);
    // This third touch starts after the scene was told to leave: the staying node counts 3 begun,
    // the leaving ones remain at 2.
    down(300, 700);
    engine::Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    for (const Heard* heard : {&onLeaving, &onChild, &onGrandchild}) {
        EXPECT_EQ(heard->began, 2);
        // The counters only go up, so a sum of 0 means that none of the four kinds was heard.
        EXPECT_EQ(heard->moved + heard->ended + heard->cancelled + heard->keys, 0);
    }
    EXPECT_EQ(onStaying.began, 3);
    EXPECT_EQ(onStaying.moved, 1);
    EXPECT_EQ(onStaying.ended, 1);
    EXPECT_EQ(onStaying.cancelled, 2);  // finger 1 and the new finger 0
    EXPECT_EQ(onStaying.keys, 1);
    stopAnsweringInput(nullptr);  // no scene: nothing to do, no crash
}

// --- hint layer --------------------------------------------------------------------

TEST_F(FrameTest, OneBlinkFadesInHoldsFadesOutAndRests) {
    engine::Layer* root = runLayer(*this, 768, 1024);
    HintAnimation* hint = HintAnimation::create();
    root->addChild(hint);
    EXPECT_EQ(hint->handSprite->getOpacity(), 0);
    // Until its first blink the hand is transparent and parked far outside the screen.
    EXPECT_EQ(hint->handSprite->getPosition(), Vec2(1000000, 1000000));
    hint->BlinkHint(Vec2(100, 100), 1);
    EXPECT_EQ(hint->handSprite->getPosition(), Vec2(100, 100));
    // The checks fall at 0.5, 0.95, 1.31 and 1.61 s of one blink: fade-in practically done, still
    // held, faded out, rest over. The first allows 250 because the fade may be a frame short of
    // its end.
    advance(0.5);
    EXPECT_GE(hint->handSprite->getOpacity(), 250);
    advance(0.45);
    EXPECT_EQ(hint->handSprite->getOpacity(), 255);
    advance(0.36);
    EXPECT_EQ(hint->handSprite->getOpacity(), 0);
    advance(0.3);
    EXPECT_EQ(hint->handSprite->getNumberOfRunningActions(), 0u);
    // A finished blink leaves the hand where it was, merely transparent; parking is the work of
    // HideHint.
    EXPECT_EQ(hint->handSprite->getPosition(), Vec2(100, 100));
}

TEST_F(FrameTest, TheRingShowsAfterItsDelayPulsesAndIsParkedByAHide) {
    engine::Layer* root = runLayer(*this, 768, 1024);
    HintAnimation* hint = HintAnimation::create();
    root->addChild(hint);
    hint->RoundHint_small(Vec2(200, 300), 0.5f);
    EXPECT_EQ(hint->ringSprite->getLocalZOrder(), 100000);
    // The delay is 0.5 s: at 0.4 s the ring is still invisible, at 0.6 s it is fully opaque and
    // pulsing between scales 0.1 and 0.4.
    advance(0.4);
    EXPECT_EQ(hint->ringSprite->getOpacity(), 0);
    advance(0.2);
    EXPECT_EQ(hint->ringSprite->getOpacity(), 255);
    EXPECT_LE(hint->ringSprite->getScaleX(), 0.4f + 1e-4f);
    EXPECT_GE(hint->ringSprite->getScaleX(), 0.1f - 1e-4f);
    // Hiding parks both sprites, even the hand, which never blinked here. It also ends the ring's
    // actions, as a pulse left running would go on working on a hidden sprite.
    hint->HideHint();
    EXPECT_EQ(hint->ringSprite->getPosition(), Vec2(10000, 100000));
    EXPECT_EQ(hint->ringSprite->getOpacity(), 0);
    EXPECT_EQ(hint->ringSprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hint->handSprite->getPosition(), Vec2(10000, 100000));
    EXPECT_EQ(hint->ringSprite->getLocalZOrder(), 100000);
}

TEST_F(FrameTest, ABlinkCalledAgainRestartsAtTheNewPointFromTheOpacityReached) {
    engine::Layer* root = runLayer(*this, 768, 1024);
    HintAnimation* hint = HintAnimation::create();
    root->addChild(hint);
    hint->BlinkHint(Vec2(100, 100), 2);
    advance(0.25);
    const int reached = hint->handSprite->getOpacity();
    ASSERT_GT(reached, 0);
    // An opacity strictly between the ends is needed: at 0 or 255 the check after the second call
    // could not tell a kept value from a reset one.
    ASSERT_LT(reached, 255);
    hint->BlinkHint(Vec2(300, 400), 1);
    EXPECT_EQ(hint->handSprite->getOpacity(), reached);
    EXPECT_EQ(hint->handSprite->getPosition(), Vec2(300, 400));
    advance(0.5);
    EXPECT_EQ(hint->handSprite->getOpacity(), 255);
    // 1.6 s after the second call its single blink is over. The two blinks asked for first are
    // dropped, not added to it.
    advance(1.1);
    EXPECT_EQ(hint->handSprite->getOpacity(), 0);
    EXPECT_EQ(hint->handSprite->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameTest, ABlinkOfNoTimesInterruptingOneLeavesTheHandTransparent) {
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        resetGameGlobals();
        GameSession session;
        engine::Layer* root = runLayer(session, 768, 1024);
        HintAnimation* hint = HintAnimation::create();
        root->addChild(hint);
        hint->BlinkHint(Vec2(100, 100), 1);
        session.advance(0.6);
        // The hand is caught fully visible. If the second call merely stopped the running blink,
        // nothing would fade the hand out and it would stay on the screen.
        ASSERT_EQ(hint->handSprite->getOpacity(), 255);
        hint->BlinkHint(Vec2(200, 200), count);
        session.advance(0.5);
        EXPECT_EQ(hint->handSprite->getOpacity(), 0);
        EXPECT_EQ(hint->handSprite->getNumberOfRunningActions(), 0u);
        session.shutdown();
    }
}

TEST_F(FrameTest, TheRingAskedAgainWhileShownStaysVisibleAndMovesAtOnce) {
    engine::Layer* root = runLayer(*this, 768, 1024);
    HintAnimation* hint = HintAnimation::create();
    root->addChild(hint);
    hint->RoundHint_small(Vec2(100, 100), 0.0f);
    advance(0.3);
    ASSERT_EQ(hint->ringSprite->getOpacity(), 255);
    hint->RoundHint_small(Vec2(250, 350), 1.0f);
    EXPECT_EQ(hint->ringSprite->getPosition(), Vec2(250, 350));
    // Only half of the new 1.0 s delay has run. The delay holds back a ring that is not yet
    // visible; one already shown is not hidden again for it.
    advance(0.5);
    EXPECT_EQ(hint->ringSprite->getOpacity(), 255);
}
