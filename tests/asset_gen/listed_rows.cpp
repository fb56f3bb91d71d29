/*
 * Parses the language and picture tables from the source tree on first use and keeps them in
 * function-local statics, so the returned references stay valid for the rest of the run. The
 * picture rows take their words from the language list, so building them builds that list too.
 */
#include "listed_rows.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace asset_gen_test {

namespace {

// A file that cannot be opened gives an empty string.
std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const asset_gen::LanguageList& listedLanguages() {
    static const asset_gen::LanguageList list =
        asset_gen::parseLanguageList(readSource("assets/languages.tsv"));
    return list;
}

const std::vector<asset_gen::PictureRow>& listedRows() {
    static const std::vector<asset_gen::PictureRow> rows = [] {
        std::vector<asset_gen::PictureRow> r =
            asset_gen::parsePictureList(readSource("assets/pictures.tsv")).rows;
        asset_gen::applyLanguageTexts(r, listedLanguages());
        return r;
    }();
    return rows;
}

const asset_gen::PictureRow& listedRow(const std::string& name) {
    for (const asset_gen::PictureRow& r : listedRows())
        if (r.name == name) return r;
    throw std::runtime_error("no row " + name);
}

}  // namespace asset_gen_test
