#pragma once

#include <string>
#include <vector>

#include "asset_gen/asset_list.h"

namespace asset_gen {

// One row of assets/languages.tsv; its place in the list is the language ID.
struct LanguageRow {
    std::string code;      // the device code, as in the game's language table
    std::string textLang;  // the language the words are written in
    std::string name;      // the language's own name, in its own script
    std::string title;     // the game's title in that language
    std::string note;      // why the words are taken from another language, or empty
};

struct LanguageList {
    std::vector<LanguageRow> rows;
    std::vector<std::string> errors;  // "line N: what is wrong"

    // The row of a device code (either case), or null.
    const LanguageRow* find(const std::string& code) const;
};

LanguageList parseLanguageList(const std::string& text);

// Gives every row that names a language (`code=`) the words it shows: the
// title for a title picture, the language's own name for a button. A code
// that is not in the list is an error, never a silent English fallback.
std::vector<std::string> applyLanguageTexts(std::vector<PictureRow>& rows,
                                            const LanguageList& languages);

}  // namespace asset_gen
