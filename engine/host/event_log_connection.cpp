/*
 * Wires a director to its event log: the log takes its time from the director, while input
 * switches, stored-default writes and scene starts are reported through observers. General log
 * messages arrive by a separate route, a global sink that finds the log through the running
 * director.
 */
#include "engine/host/event_log_connection.h"

#include <cstdio>
#include <string>

#include "engine/director/director.h"
#include "engine/director/scene_name.h"
#include "engine/director/services.h"
#include "engine/events/event_dispatcher.h"
#include "engine/platform/event_log.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/storage/user_defaults.h"

namespace engine {

namespace {

// "scene NAME" or "transition NAME SECONDS".
void logSceneStart(EventLog& log, Scene* scene) {
    if (!scene->isTransition()) {
        log.add("scene", sceneDisplayName(scene));
        return;
    }
    // The unchecked cast relies on isTransition() being true only for TransitionScene objects.
    auto* transition = static_cast<TransitionScene*>(scene);
    char seconds[32];
    // One decimal is kept, so a duration of 0.5 is logged as "NAME 0.5".
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(transition->getDuration()));
    log.add("transition", std::string(transition->transitionName()) + " " + seconds);
}

// Lines go to the running engine's event log; with no engine (before one
// exists, after it is gone) the log falls back to stderr.
bool logToEventLog(const std::string& tag, const std::string& text) {
    // Checked first because eventLog() goes through the director's instance.
    if (!Director::hasInstance()) return false;
    eventLog().add("log", tag + ": " + text);
    return true;
}

}  // namespace

void connectEventLog(Director& director) {
    Services& services = director.services();
    // The observers below capture this raw pointer, so the log must outlive their last call;
    // replacing the service later would leave them pointing at the old one.
    EventLog* log = services.eventLog.get();
    log->setClock([&director] { return director.getTotalTime(); });
    director.getEventDispatcher()->setEnabledObserver(
        [log](bool on) { log->add("input", on ? "on" : "off"); });
    services.defaults->setWriteObserver([log](const std::string& key, const std::string& shown) {
        log->add("default", key + " = " + shown);
    });
    director.setSceneStartObserver([log](Scene* scene) { logSceneStart(*log, scene); });
    setLogSink(logToEventLog);
}

}  // namespace engine
