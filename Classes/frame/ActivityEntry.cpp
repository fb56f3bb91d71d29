/*
 * Gives activities one shared opening step that varies only in the screen name.
 */
#include "frame/ActivityEntry.h"

#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"

void announceActivity(const char* screenName) {
    GoogleAnalytics::sendScreen(screenName);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
}
