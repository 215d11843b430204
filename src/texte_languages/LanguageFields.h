#pragma once
// The names of the 186 texts every language table holds, and the choice of
// the table for a language code.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "texte_languages/LanguageTable.h"

inline constexpr std::size_t kFixedFieldCount = 44;        // read by their fixed names
inline constexpr std::size_t kAchievementNumbers = 71;     // 0 to 69, and 70 for a beaten gladiator
inline constexpr std::size_t kFieldCount = kFixedFieldCount + 2 * kAchievementNumbers;

// Every field name, the fixed ones first, then "erfolg_<n>_Headline" and
// "erfolg_<n>_Copy" for n = 0 to 70.
extern const std::array<std::string_view, kFieldCount> kLanguageFieldNames;

// The twelve language codes that have a table of their own.
inline constexpr std::array<std::string_view, 12> kKnownLanguages = {
    "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pt", "ru", "tr", "zh"};

// The table of a language code; English for every code without a table.
const LanguageTable& languageTableFor(const std::string& country);

// The value of a field in a table, or nothing when the table lacks it.
std::optional<std::string_view> languageText(const LanguageTable& table, std::string_view name);
