#pragma once
// Text lengths as the game counts them: in UTF-16 units of a UTF-8 text.
#include <cstddef>
#include <string_view>

// Number of UTF-16 units the UTF-8 text takes: one per code point of the
// Basic Multilingual Plane, two per code point above it. A malformed byte
// counts as one unit, so a broken text never stops the count.
std::size_t utf16Length(std::string_view utf8);

// Decodes the code point that starts at utf8[pos] and moves pos past it.
// A malformed sequence yields U+FFFD and skips one byte.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);
