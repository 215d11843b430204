#pragma once
// Where the game joins a number and a text, the order and the closing
// characters depend on the language: Korean puts the number first, Chinese
// closes the number with its own characters, every other language puts the
// number after the text.
#include <cstddef>
#include <string>
#include <string_view>

// The fight hint of gladiator n, from the catalogue's firstFightHinweis.
std::string fightHint(std::string_view country, std::string_view firstFightHinweis, int n);

// The number badge of the arena circle of gladiator n, from nummer_short.
std::string numberBadge(std::string_view country, std::string_view nummerShort, int n);

// The headline of the victory notice: the same order in every language.
std::string victoryHeadline(std::string_view nummerShort, int n, std::string_view erfolg70Headline);

// Notice headlines longer than this many UTF-16 units are set in the smaller size.
inline constexpr std::size_t kLongHeadlineUnits = 30;
bool isLongHeadline(std::string_view headline);
