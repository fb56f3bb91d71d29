#include "asset_gen/language_list.h"

#include <algorithm>
#include <cctype>

namespace asset_gen {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

const LanguageRow* LanguageList::find(const std::string& code) const {
    std::string wanted = lower(code);
    for (const LanguageRow& row : rows)
        if (row.code == wanted) return &row;
    return nullptr;
}

LanguageList parseLanguageList(const std::string& text) {
    LanguageList list;
    forEachListRow(
        text, "code\t",
        [&list](int number, const std::string&, const std::vector<std::string>& cols) {
            std::string where = "line " + std::to_string(number) + ": ";
            if (cols.size() != 5) {
                list.errors.push_back(where + "expected 5 columns, found " +
                                      std::to_string(cols.size()));
                return;
            }
            LanguageRow row{lower(cols[0]), cols[1], cols[2], cols[3],
                            cols[4] == "-" ? "" : cols[4]};
            if (row.code.empty() || row.textLang.empty() || row.name.empty() || row.title.empty()) {
                list.errors.push_back(where + "empty code, language, name or title");
                return;
            }
            if (list.find(row.code)) {
                list.errors.push_back(where + "code '" + row.code + "' is listed twice");
                return;
            }
            list.rows.push_back(std::move(row));
        });
    return list;
}

std::vector<std::string> applyLanguageTexts(std::vector<PictureRow>& rows,
                                            const LanguageList& languages) {
    std::vector<std::string> errors;
    for (PictureRow& row : rows) {
        std::string code = row.param("code");
        if (code.empty()) continue;
        const LanguageRow* language = languages.find(code);
        if (!language) {
            errors.push_back(row.name + ": language code '" + code +
                             "' is not in the language list");
            continue;
        }
        row.text = row.kind == "title" ? language->title : language->name;
        row.textLang = language->textLang;
    }
    return errors;
}

}  // namespace asset_gen
