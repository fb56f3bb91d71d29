#pragma once

#include "engine/director/application.h"

// The game's one application object; constructing it registers it with the
// engine, which then drives it.
class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    // The application object, when it is a GameApplication.
    static GameApplication* getGameApplication();

    // The engine's entry points, forwarded to the game's handlers below.
    void initGLContextAttrs() override { glContextAttributes(); }
    bool applicationDidFinishLaunching() override { return onLaunch(); }
    void applicationDidEnterBackground() override { onEnterBackground(); }
    void applicationWillEnterForeground() override { onEnterForeground(); }

    // Runs the launch sequence up to the first scene; returns true.
    virtual bool onLaunch();
    virtual void onEnterBackground();
    virtual void onEnterForeground();
    // 8 bits each of red, green, blue and alpha; 24 depth bits; 8 stencil bits.
    virtual void glContextAttributes();

    // The language ID of the device's language (English when not listed).
    int deviceLanguageId();
    // The engine activity's full-screen ad.
    void ShowFullScreenAd();
};
