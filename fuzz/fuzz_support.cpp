#include "fuzz/fuzz_support.h"

#include "engine/director/director.h"
#include "engine/director/headless_services.h"

void startQuietEngine() {
    static bool started = false;
    if (started) return;
    started = true;
    engine::HeadlessConfig config;
    config.retainLogLines = false;
    engine::Director::getInstance()->setServices(engine::makeHeadlessServices(config));
}
