/*
 * Builds a layer of strand sprites that pulse forever and registers a touch listener that turns
 * and re-orders them whenever the finger moves. The constructor leaves the finger down, so a later
 * frame call needs just one touch move and one engine step to run the whole handler. The
 * destructor lifts the finger before it destroys the director.
 */
#include "bench/strand_drag.h"

#include <cmath>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener.h"
#include "engine/events/touch.h"
#include "engine/host/frame_driver.h"
#include "engine/host/host_services.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace {

constexpr int kStrandWidth = 12, kStrandHeight = 220;

// The caller owns the returned reference and has to release it.
engine::Texture2D* strandPicture() {
    std::vector<uint8_t> pixels(static_cast<size_t>(kStrandWidth) * kStrandHeight * 4, 200);
    return new engine::Texture2D(kStrandWidth, kStrandHeight, std::move(pixels), "strand");
}

}  // namespace

StrandDrag::StrandDrag() {
    engine::Director::destroyInstance();
    engine::HostConfig config;
    config.seed = 1;
    engine::Director* director = engine::Director::getInstance();
    engine::installServices(engine::makeHostServices(config));

    engine::Scene* scene = engine::Scene::create();
    layer_ = engine::Layer::create();
    scene->addChild(layer_);
    engine::Texture2D* picture = strandPicture();
    for (int i = 0; i < 2 * kStrandsPerSide; ++i) {
        engine::Sprite* strand = engine::Sprite::createWithTexture(picture);
        strand->setAnchorPoint({0.5f, 1.0f});
        // Strand 301 has remainder 1 and quotient 1, which puts it at x 201.2, y 760: the second
        // row repeats the x values of the first, 40 lower.
        strand->setPosition(200 + (i % kStrandsPerSide) * 1.2f, 800 - (i / kStrandsPerSide) * 40);
        strand->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.0f, 1.05f),
                                     engine::ScaleTo::create(0.5f, 1.0f, 1.0f))));
        layer_->addChild(strand, i < kStrandsPerSide ? 10 : -10);
    }
    picture->release();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        engine::Vec2 finger = touch->getLocation();
        // A copy, so the loop does not walk the layer's own list while the z orders change.
        const std::vector<engine::Node*> strands = layer_->getChildren();
        int order = 0;
        for (engine::Node* strand : strands) {
            engine::Vec2 d = finger - strand->getPosition();
            // The angle is zero when the finger has the strand's x and a smaller y. For d = (100,
            // -100) it is 45 degrees, of which a tenth, 4.5, becomes the rotation.
            strand->setRotation(std::atan2(d.x, -d.y) * 57.29578f * 0.1f);
            // Front strands nearest the finger come to the top.
            int front = order < kStrandsPerSide ? 1 : -1;
            // With |d.x| = 30 the order is 970 or -970. The remainder keeps the magnitude between
            // 1 and 1000, so the sign of front is never lost.
            strand->setLocalZOrder(front * (1000 - static_cast<int>(std::fabs(d.x)) % 1000));
            ++order;
        }
        layer_->getChildren();  // the hit tests need the new order at once
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer_);
    director->runWithScene(scene);
    engine::stepFrames(2);
    engine::touchDown({300, 600});
}

StrandDrag::~StrandDrag() {
    engine::touchUp({300, 600});
    engine::Director::destroyInstance();
}

void StrandDrag::frame() {
    ++moves_;
    // x swings between 100 and 500, y between 500 and 700. The first move goes to about (310,
    // 500).
    float x = 300 + 200 * std::sin(moves_ * 0.05f);
    engine::touchMove({x, 600 - 100 * std::cos(moves_ * 0.03f)});
    engine::stepFrames(1);
}
