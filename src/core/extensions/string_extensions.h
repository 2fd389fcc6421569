#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

// Texts are UTF-8, and a character is a code point.
namespace CorvaneGames::Utils {

namespace StringExtensions {

/// A decimal number with an optional sign and white space around it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// -1 and an error line when the text is no whole number.
int ToInt(std::string_view text);
/// Splits at each of the separators; empty parts stay.
std::vector<std::string> ToListOfStrings(std::string_view text, const std::vector<std::string>& separators);
/// Every occurrence, in one pass from the left. An empty `from` matches nothing.
std::string Replace(std::string_view text, const std::string& from, std::string_view to);
std::string ReverseString(std::string_view text);
/// These change the letters of the Latin, Greek and Cyrillic alphabets; other characters stay as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace StringExtensions

namespace UtilityClass {

inline std::string ConvertToString(bool value) {
  return value ? "true" : "false";
}
/// Puts the first character of `replacement` at `index`; changes nothing when either does not exist.
std::string ReplaceAt(std::string_view text, int index, std::string_view replacement);

}  // namespace UtilityClass

/// Orders words first, ignoring case, and then whole numbers by value. It can be passed to a sort.
struct SemiNumericComparer {
  /// Negative, 0 or positive.
  static int Compare(std::string_view left, std::string_view right);
  static bool IsNumeric(std::string_view text) { return StringExtensions::TryParseInt(text).has_value(); }
  bool operator()(std::string_view left, std::string_view right) const { return Compare(left, right) < 0; }
};

}  // namespace CorvaneGames::Utils
