#include "engine/director/startup.h"
#include "engine/platform/log.h"
#include "frame/GameApplication.h"

extern "C" void game_app_init(void* /*jniEnv*/) {
    engine::androidLog(engine::LogPriority::Debug, "main", "game_app_init");
    // Constructing the application registers it with the engine, which keeps
    // it for the life of the process. A host that runs the hook again (tests
    // do, once per run) keeps the one it has rather than losing it.
    if (GameApplication::getGameApplication()) return;
    new GameApplication();
}
