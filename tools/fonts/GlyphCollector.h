#pragma once
// Collects the code points of the language tables: every character inside a
// string literal of src/texte_languages/Language_xx.cpp, by language code.
#include <filesystem>
#include <map>
#include <set>
#include <string>

using CodePoints = std::set<char32_t>;

// Code points of the string literals of one C++ source text (comments and
// character literals skipped; escapes decoded; control characters left out).
CodePoints literalCodePoints(const std::string& source);

// Language code ("de", "ja", ...) to its table's code points, for every table present.
std::map<std::string, CodePoints> collectTables(const std::filesystem::path& tableDir);
