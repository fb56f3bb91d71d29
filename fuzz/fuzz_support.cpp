/*
 * Sets its flag before installing the services, so repeated calls from a harness install them just
 * once.
 */
#include "fuzz/fuzz_support.h"

#include "engine/director/director.h"
#include "engine/host/host_services.h"

void startQuietEngine() {
    static bool started = false;
    if (started) return;
    started = true;
    engine::HostConfig config;
    config.retainLogLines = false;
    engine::installServices(engine::makeHostServices(config));
}
