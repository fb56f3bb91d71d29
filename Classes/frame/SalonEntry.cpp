/*
 * Forwards to the salon classes, so callers need not include their headers.
 */
#include "frame/SalonEntry.h"

#include "salon/HairSalon.h"
#include "salon/HairSalonViewConfig.h"

void initializeHairSalonLayout() {
    HairSalonViewConfig::Initialize();
}

engine::Scene* createHairSalonScene() {
    return HairSalon::createScene();
}
