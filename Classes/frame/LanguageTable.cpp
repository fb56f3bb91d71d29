#include "frame/LanguageTable.h"

#include "engine/director/services.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/storage/user_defaults.h"

const std::array<const char*, kLanguageCount> LanguageCodeTable = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

int languageIdForCode(const std::string& code) {
    for (int id = 0; id < kLanguageCount; ++id) {
        if (code == LanguageCodeTable[id]) return id;
    }
    return kEnglishLanguageId;
}

bool isValidLanguageId(int id) {
    return id >= 0 && id < kLanguageCount;
}

int currentLanguageId() {
    auto& defaults = engine::userDefaults();
    if (defaults.getBoolForKey("IsLocalAppLanguage")) {
        // Only a whole number names a language: a string, a fraction or a
        // flag read as a number would pick one nobody chose.
        const engine::Value stored = defaults.getValueForKey("MyMultiLanguageID");
        const bool whole = stored.type() == engine::Value::Type::Integer;
        if (whole && isValidLanguageId(stored.asInt())) return stored.asInt();
        // A corrupt choice counts as none; the stored value is left as it is.
        engine::engineLog(
            "MyMultiLanguageID " +
            (whole ? std::to_string(stored.asInt()) : std::string("(not a whole number)")) +
            " is no language, using the device language");
    }
    return languageIdForCode(engine::device().getCurrentLanguageCode());
}
