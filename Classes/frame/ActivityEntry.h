#pragma once

// What every activity does first when it is built: its analytics screen
// name, then the promotion pop-up and button hidden.
void announceActivity(const char* screenName);
