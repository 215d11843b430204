#pragma once
// One language table: every text of the game in one language, by field name.
// The values are UTF-8 literals; lengths that the game counts are UTF-16 units
// (see Utf16.h). Field order has no meaning.
#include <string_view>
#include <vector>

struct LanguageEntry {
    std::string_view name;
    std::string_view text;
};

using LanguageTable = std::vector<LanguageEntry>;

const LanguageTable& Language_de();
const LanguageTable& Language_en();
const LanguageTable& Language_es();
const LanguageTable& Language_fr();
const LanguageTable& Language_it();
const LanguageTable& Language_ja();
const LanguageTable& Language_ko();
const LanguageTable& Language_nl();
const LanguageTable& Language_pt();
const LanguageTable& Language_ru();
const LanguageTable& Language_tr();
const LanguageTable& Language_zh();
