/*
 * Reduces the device's language list to a code, maps that code to a font descriptor and registers
 * the loaded font under the shared label name. Codes are compared exactly, so an upper-case "RU"
 * gets the Latin font.
 */
#include "LanguageCode.h"

#include <string_view>

#include "platform/BitmapFont.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "texte_languages/LanguageFields.h"

std::string countryFromPreferredLanguages(const std::vector<std::string>& preferredLanguages) {
    if (preferredLanguages.empty()) return "";
    const std::string& first = preferredLanguages.front();
    // Without a separator find_first_of() gives npos, and substr() then returns the whole string:
    // "de" stays "de".
    return first.substr(0, first.find_first_of("-_"));
}

bool isKnownLanguageCode(const std::string& code) {
    for (std::string_view known : kKnownLanguages) {
        if (code == known) return true;
    }
    return false;
}

const char* fontXmlFor(const std::string& country) {
    if (country == "ru") return FontXmlRussisch;
    if (country == "ja") return FontXmlJapanisch;
    if (country == "ko") return FontXmlKoreanisch;
    if (country == "zh") return FontXmlChinesisch;
    return FontXmlLatin;
}

namespace {

std::shared_ptr<platform::BitmapFont> loadFont(const char* relative) {
    const std::string path = platform::assetPath(relative);
    auto font = platform::BitmapFont::load(path);
    if (!font) platform::logError("Font: could not load " + path);
    return font;
}

} // namespace

bool registerLanguageFont(const std::string& country) {
    const char* wanted = fontXmlFor(country);
    auto font = loadFont(wanted);
    // The second try is skipped when the Latin font was the one that failed. The string_view
    // compares the characters of the paths, not their addresses.
    if (!font && std::string_view(wanted) != FontXmlLatin) {
        platform::logWarning("Font: using the Latin font for \"" + country + "\" instead");
        font = loadFont(FontXmlLatin);
    }
    if (!font) {
        platform::logError("Font: no font registered as " + std::string(kLabelFontName) + "; labels stay empty");
        return false;
    }
    platform::BitmapFont::registerFont(kLabelFontName, font);
    return true;
}
