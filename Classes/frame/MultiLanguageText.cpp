#include "frame/MultiLanguageText.h"

#include <set>

#include "engine/platform/log.h"
#include "frame/GameGlobals.h"
#include "frame/LanguageTable.h"

namespace {
// The texts handed out stay valid for the life of the process, as the
// dictionary does: each distinct text is kept once and never changed.
const char* keptText(const std::string& text) {
    static std::set<std::string> kept;
    return kept.insert(text).first->c_str();
}
}  // namespace

const char* QelMultiLanguageString(std::string key) {
    LanguageID = currentLanguageId();
    auto found = towerPositions.find(key);
    if (found != towerPositions.end()) {
        const engine::ValueVector& texts = found->second.asValueVector();
        if (isValidLanguageId(LanguageID) && LanguageID < static_cast<int>(texts.size())) {
            return keptText(texts[LanguageID].asString());
        }
    }
    engine::engineLog("no text for \"" + key + "\" in language " + std::to_string(LanguageID));
    return "";
}
