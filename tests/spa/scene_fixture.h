#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transition.h"
#include "frame/GameGlobals.h"
#include "spa/Spa_View.h"
#include "support/game_fixture.h"

// A spa running as the first scene. Its timers start as it enters, as they
// would when the round fade brings it in.
class SpaSceneTest : public GameFixture {
protected:
    void openSpa() {
        startEngine();
        btn_scaleY = 0.8f;
        isIphone5 = true;
        runScene(Spa_View::createScene());
        spa = layerAs<Spa_View>();
        ASSERT_NE(spa, nullptr);
    }

    // The spa after its opening: input on, page 1 grown in.
    void openReadySpa() {
        openSpa();
        advance(2.7);
    }

    bool inputOn() const {
        return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
    }

    static std::string pictureOf(const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : "";
    }

    int timesPlayed(const std::string& file) {
        const std::vector<std::string> files = playedEffectFiles();
        return static_cast<int>(std::count(files.begin(), files.end(), file));
    }

    unsigned lastPlayId(const std::string& file) {
        unsigned id = 0;
        for (const auto& played : playedEffects()) {
            if (played.file == file) id = played.id;
        }
        return id;
    }
    bool isPlaying(const std::string& file) {
        const unsigned id = lastPlayId(file);
        return id != 0 && audio().isEffectPlaying(id);
    }

    engine::TransitionScene* transition() {
        engine::Scene* running = runningScene();
        return running && running->isTransition() ? static_cast<engine::TransitionScene*>(running)
                                                  : nullptr;
    }
    // The transition running now brings in a scene whose layer is a T.
    template <class T>
    bool transitionBrings() {
        engine::TransitionScene* t = transition();
        if (t == nullptr) return false;
        for (engine::Node* child : t->getInScene()->getChildren()) {
            if (dynamic_cast<T*>(child)) return true;
        }
        return false;
    }

    // Centre of a node on the screen (the spa layer's space is the screen's).
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    void tapNode(const engine::Node* node) {
        const engine::Vec2 c = centreOf(node);
        tap(c.x, c.y);
    }
    // Shows a page by tapping the arrows, waiting out each arrow's pulse.
    void showPage(int page) {
        while (spa->panelPage < page) {
            tapNode(spa->nextPageArrow);
            advance(0.45);
        }
        while (spa->panelPage > page) {
            tapNode(spa->previousPageArrow);
            advance(0.45);
        }
    }

    Spa_View* spa = nullptr;
};
