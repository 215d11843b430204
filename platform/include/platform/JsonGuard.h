#pragma once
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// Deepest nesting of arrays and objects that a text from outside may have. The
// saved files need two levels; anything far deeper is damage, and a value nested
// without bound would overflow the stack of every recursive walk over it.
inline constexpr int kMaxJsonDepth = 64;

// Decodes JSON that comes from outside the program (a saved file, a stored record)
// without trusting its shape. Besides a syntax error, nesting deeper than maxDepth
// and a key that occurs twice in one object count as damage: the result is nullopt
// and `fault` says why in a few words. The text is read once; the walk stops at
// the first fault, so no value deeper than maxDepth is ever built.
// With `topLevelDuplicates` given, a repeated key is not damage: one of the
// outermost object is listed there (the decoded value holds its last occurrence),
// so a caller can distrust just that key; one deeper down is left to the caller's
// checks of the value it belongs to.
std::optional<nlohmann::json> parseGuardedJson(const std::string& text, std::string& fault,
                                               int maxDepth = kMaxJsonDepth,
                                               std::set<std::string>* topLevelDuplicates = nullptr);

} // namespace platform
