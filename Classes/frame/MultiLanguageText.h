#pragma once

#include <string>

// The text of the key in the current language, from the dictionary loaded at
// launch. Sets LanguageID to the current choice (the stored one, else the
// device's). A missing key or entry gives "" (and a log line); never fails.
const char* QelMultiLanguageString(std::string key);
