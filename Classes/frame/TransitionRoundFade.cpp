/*
 * Runs a scene change behind a picture that shrinks and then grows. onEnter lays out the whole run
 * as one action sequence, so the swap and the finish follow the scaling in a fixed order. At the
 * default length of one second each half takes 0.5 seconds.
 */
#include "frame/TransitionRoundFade.h"

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/scene/sprite.h"
#include "frame/NodeHelpers.h"

namespace {
constexpr float kOpenScale = 17.0f;
constexpr int kPictureZ = 2;
}  // namespace

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* incoming) {
    auto* transition = new TransitionRoundFade();
    if (!transition->initWithDuration(duration, incoming)) {
        // The object is not yet in the autorelease pool, so it has to be deleted by hand.
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

void replaceThroughRoundFade(engine::Scene* incoming, float seconds) {
    // This has to come before replaceScene, while the running scene is still the one that leaves.
    // At launch there may be none, which stopAnsweringInput accepts.
    stopAnsweringInput(engine::Director::getInstance()->getRunningScene());
    engine::Director::getInstance()->replaceScene(TransitionRoundFade::create(seconds, incoming));
}

void TransitionRoundFade::onEnter() {
    TransitionScene::onEnter();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    auto* picture = engine::Sprite::create("TransitionRoundFade.png");
    picture->setPosition(win.width / 2, win.height / 2);
    picture->setScale(kOpenScale);
    // The incoming scene stays hidden until hideOutShowIn swaps the two at half time.
    if (getInScene()) getInScene()->setVisible(false);
    addChild(picture, kPictureZ, kPictureTag);
    engine::Node* round = getChildByTag(kPictureTag);

    const float half = getDuration() / 2;
    round->runAction(engine::Sequence::create(
        engine::ScaleTo::create(half, 1.0f), engine::CallFunc::create([this] { hideOutShowIn(); }),
        engine::ScaleTo::create(half, kOpenScale), engine::CallFunc::create([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kPictureTag, false);
}
