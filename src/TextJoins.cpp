/*
 * Joins texts and numbers by comparing the country code with zh and ko; a code that is neither
 * takes the text-first form, so an unknown language still gets a usable string.
 */
#include "TextJoins.h"

#include "Utf16.h"

std::string fightHint(std::string_view country, std::string_view firstFightHinweis, int n) {
    const std::string number = std::to_string(n);
    if (country == "zh") return std::string(firstFightHinweis) + number + " 号 ！\n ";
    if (country == "ko") return number + std::string(firstFightHinweis);
    return std::string(firstFightHinweis) + number + " !";
}

std::string numberBadge(std::string_view country, std::string_view nummerShort, int n) {
    const std::string number = std::to_string(n);
    if (country == "zh") return std::string(nummerShort) + number + "号\n ";
    if (country == "ko") return number + std::string(nummerShort);
    return std::string(nummerShort) + number;
}

std::string victoryHeadline(std::string_view nummerShort, int n, std::string_view erfolg70Headline) {
    return std::string(nummerShort) + std::to_string(n) + " " + std::string(erfolg70Headline);
}

bool isLongHeadline(std::string_view headline) {
    // The limit itself is not long: 30 units give false, 31 give true. Sixteen characters above
    // U+FFFF count as 32 units and are long.
    return utf16Length(headline) > kLongHeadlineUnits;
}
