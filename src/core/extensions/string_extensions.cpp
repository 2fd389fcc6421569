#include "core/extensions/string_extensions.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace CorvaneGames::Utils {
namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
    if (!continues) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

std::string Joined(const std::vector<std::string>& characters) {
  return fmt::to_string(fmt::join(characters, ""));
}

}  // namespace

std::optional<int> StringExtensions::TryParseInt(std::string_view text) {
  return TryParse<int>(text);
}

std::optional<double> StringExtensions::TryParseDouble(std::string_view text) {
  return TryParse<double>(text);
}

int StringExtensions::ToInt(std::string_view text) {
  const std::optional<int> value = TryParseInt(text);
  if (!value) Log::Error("Failed To Parse text to int");
  return value.value_or(-1);
}

std::vector<std::string> StringExtensions::ToListOfStrings(std::string_view text,
                                                           const std::vector<std::string>& separators) {
  std::vector<std::string> parts(1);
  while (!text.empty()) {
    const auto separator = std::ranges::find_if(
        separators, [text](const std::string& candidate) { return !candidate.empty() && text.starts_with(candidate); });
    if (separator == separators.end()) {
      parts.back() += text.front();
      text.remove_prefix(1);
    } else {
      parts.emplace_back();
      text.remove_prefix(separator->size());
    }
  }
  return parts;
}

std::string StringExtensions::Replace(std::string_view text, const std::string& from, std::string_view to) {
  return fmt::to_string(fmt::join(ToListOfStrings(text, {from}), to));
}

std::string StringExtensions::ReverseString(std::string_view text) {
  std::vector<std::string> characters = Characters(text);
  std::ranges::reverse(characters);
  return Joined(characters);
}

std::string StringExtensions::ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string StringExtensions::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string UtilityClass::ReplaceAt(std::string_view text, int index, std::string_view replacement) {
  std::vector<std::string> characters = Characters(text);
  if (index >= 0 && index < std::ssize(characters) && !replacement.empty()) {
    characters[index] = Characters(replacement).front();
  }
  return Joined(characters);
}

int SemiNumericComparer::Compare(std::string_view left, std::string_view right) {
  const std::optional<int> left_number = StringExtensions::TryParseInt(left);
  const std::optional<int> right_number = StringExtensions::TryParseInt(right);
  if (!left_number && !right_number) return StringExtensions::ToUpper(left).compare(StringExtensions::ToUpper(right));
  // An empty optional, a word, sorts before every number.
  if (left_number == right_number) return 0;
  return left_number < right_number ? -1 : 1;
}

}  // namespace CorvaneGames::Utils
