#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
struct Event;
}  // namespace engine

// The first scene: the splash picture and a play button that leads to the
// title scene.
class SplashScreen : public engine::Layer {
public:
    static engine::Scene* createScene();
    static SplashScreen* create();
    bool init();

    void EnabledKeyBack();
    void RunMyScene(float elapsed);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);

    engine::Vec2 touchPoint;
    engine::Sprite* splashPicture = nullptr;
    engine::Sprite* playButton = nullptr;
};
