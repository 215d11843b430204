#pragma once
// The language the game speaks, chosen once at start from the device's first
// preferred language, and the one bitmap font of that language's script.
#include <string>
#include <vector>

// Every label asks for this font name; the registered font of the language
// answers to it whatever its script.
inline constexpr const char* kLabelFontName = "MoonFlowerBold";

// The font descriptors (BMFont XML, their page image beside them) per
// script, relative to the asset folder.
inline constexpr const char* FontXmlLatin = "fonts/moonflower_latin.fnt";
inline constexpr const char* FontXmlRussisch = "fonts/moonflower_cyrillic.fnt";
inline constexpr const char* FontXmlJapanisch = "fonts/moonflower_japanese.fnt";
inline constexpr const char* FontXmlKoreanisch = "fonts/moonflower_korean.fnt";
inline constexpr const char* FontXmlChinesisch = "fonts/moonflower_chinese.fnt";

// The language code of the first preferred language: what stands before the
// first "-" (or "_", as desktop locales write it: "pt_BR" is "pt"), case
// unchanged. An empty list gives "", which like every code without a table
// of its own gets the English texts, the Latin font and the default layouts.
std::string countryFromPreferredLanguages(const std::vector<std::string>& preferredLanguages);

// One of the twelve codes with a table and layouts of their own.
bool isKnownLanguageCode(const std::string& code);

// The font descriptor for a language code (the Latin one for every code
// that is not Russian, Japanese, Korean or Chinese).
const char* fontXmlFor(const std::string& country);

// Loads the font of the code's script and registers it as "MoonFlowerBold".
// A missing or broken font file is logged and the Latin font is tried in its
// place; if that fails too, no font is registered (labels then draw nothing)
// and the result is false.
bool registerLanguageFont(const std::string& country);
