/*
 * Chooses the share address for a language code among strings fixed when the program is compiled.
 */
#include "ShareSettings.h"

// The match is exact: "pt" finds its page, but "PT" or "pt_BR" falls through to English, so pass
// the code already shortened by countryFromPreferredLanguages.
std::string shareUrlFor(const std::string& country) {
    if (country == "de") return QUIBBO_SHARE_URL_DE;
    if (country == "es") return QUIBBO_SHARE_URL_ES;
    if (country == "fr") return QUIBBO_SHARE_URL_FR;
    if (country == "it") return QUIBBO_SHARE_URL_IT;
    if (country == "ja") return QUIBBO_SHARE_URL_JA;
    if (country == "ko") return QUIBBO_SHARE_URL_KO;
    if (country == "nl") return QUIBBO_SHARE_URL_NL;
    if (country == "pt") return QUIBBO_SHARE_URL_PT;
    if (country == "ru") return QUIBBO_SHARE_URL_RU;
    if (country == "tr") return QUIBBO_SHARE_URL_TR;
    if (country == "zh") return QUIBBO_SHARE_URL_ZH;
    return QUIBBO_SHARE_URL_EN;
}
