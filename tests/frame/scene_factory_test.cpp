// Scenes built around one layer.
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "frame/SceneFactory.h"
#include "support/frame_fixture.h"

namespace {

// A layer whose init() answers as told, made through the usual create().
template <bool kInitSucceeds>
class ProbeLayer : public engine::Layer {
public:
    static ProbeLayer* create() { return engine::createAutoreleased<ProbeLayer>(); }
    bool init() { return engine::Layer::init() && kInitSucceeds; }
};

TEST_F(FrameTest, ASceneHoldsItsLayerOrStaysEmptyWhenTheLayerCannotBeMade) {
    startEngine();
    engine::Scene* made = createSceneWith<ProbeLayer<true>>();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<ProbeLayer<true>*>(made->getChildren().front()), nullptr);

    engine::Scene* empty = createSceneWith<ProbeLayer<false>>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getChildren().empty());
}

}  // namespace
