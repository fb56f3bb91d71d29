#pragma once

#include <array>
#include <string>

// The device language codes by language ID (0 to 54).
inline constexpr int kLanguageCount = 55;
inline constexpr int kEnglishLanguageId = 13;
extern const std::array<const char*, kLanguageCount> LanguageCodeTable;

// The ID of a device language code; English when the code is not listed.
int languageIdForCode(const std::string& code);
// Whether an ID indexes LanguageCodeTable.
bool isValidLanguageId(int id);
// The player's language: the stored choice ("IsLocalAppLanguage" and a valid
// "MyMultiLanguageID"), else the device's.
int currentLanguageId();
