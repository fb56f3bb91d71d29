#pragma once

#include <string>
#include <vector>

#include "asset_gen/asset_list.h"
#include "asset_gen/language_list.h"

// The project's own asset lists, read once for the generator's tests.
namespace asset_gen_test {

// The language list, assets/languages.tsv.
const asset_gen::LanguageList& listedLanguages();

// The rows of assets/pictures.tsv, with the words the language list gives
// them.
const std::vector<asset_gen::PictureRow>& listedRows();

// The row of a picture name; throws when the list has none.
const asset_gen::PictureRow& listedRow(const std::string& name);

}  // namespace asset_gen_test
