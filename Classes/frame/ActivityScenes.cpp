/*
 * Maps an activity number to the factory that builds its scene; a number outside 1 to 4 builds
 * nothing, so check the result for null.
 */
#include "frame/ActivityScenes.h"

#include "frame/SalonEntry.h"
#include "spa/Spa_View.h"
#include "styling/DressupView.h"
#include "styling/MakeupView.h"

engine::Scene* createActivityScene(int level) {
    switch (level) {
        case 1:
            return createHairSalonScene();
        case 2:
            return Spa_View::createScene();
        case 3:
            return MakeupView::createScene();
        case 4:
            return DressupView::createScene();
        default:
            return nullptr;
    }
}
