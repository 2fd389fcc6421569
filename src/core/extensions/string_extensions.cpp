/*
 * Parses, splits, replaces, reverses and recases UTF-8 text, and compares strings that may be
 * numbers. The parsers share TryParse, whose empty optional becomes -1 in ToInt and marks a word
 * in Compare. Replace is ToListOfStrings followed by a join, so both match separators alike.
 * ReverseString and ReplaceAt work on the pieces that Characters cuts, while case changes decode
 * the text and map each code point through OtherCase.
 */
#include "core/extensions/string_extensions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/text/utf8.h"

namespace CorvaneGames::Utils {
namespace {

template <class T>
std::optional<T> TryParse(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  // Blank text finds nothing, and the minimum turns that into the full length. On the next line
  // npos + 1 wraps to 0, which leaves an empty text that fails to parse.
  text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
  // std::from_chars accepts a minus but no plus. "+-5" keeps its plus so that it fails instead of
  // reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops early and gives nothing, as does a number too
  // large for T.
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // A byte of the form 10xxxxxx continues the character before it: in C3 A9, C3 opens a
    // character and A9 joins it. At the very start such a byte opens its own, so back() has an
    // element to return.
    const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
    if (!continues) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

std::string Joined(const std::vector<std::string>& characters) {
  return fmt::to_string(fmt::join(characters, ""));
}

/// The letters of the scripts that the game ships in, which set their capitals a fixed distance from the small letters.
/// Other characters stay as they are.
char32_t OtherCase(char32_t character, bool upper) {
  struct Block {
    char32_t FirstCapital, LastCapital, FirstSmall;
  };
  // Each block maps by distance: 'C' is 2 after 'A' and so becomes 'c'. The gaps between blocks
  // keep out the multiplication and division signs and the unassigned U+03A2.
  constexpr std::array Blocks{Block{U'A', U'Z', U'a'},
                              Block{U'\u00C0', U'\u00D6', U'\u00E0'},
                              Block{U'\u00D8', U'\u00DE', U'\u00F8'},
                              Block{U'\u0391', U'\u03A1', U'\u03B1'},
                              Block{U'\u03A3', U'\u03AB', U'\u03C3'},
                              Block{U'\u0410', U'\u042F', U'\u0430'},
                              Block{U'\u0400', U'\u040F', U'\u0450'}};
  for (const Block& block : Blocks) {
    const char32_t last_small = block.FirstSmall + (block.LastCapital - block.FirstCapital);
    if (upper && character >= block.FirstSmall && character <= last_small) {
      return character - block.FirstSmall + block.FirstCapital;
    }
    if (!upper && character >= block.FirstCapital && character <= block.LastCapital) {
      return character - block.FirstCapital + block.FirstSmall;
    }
  }
  // These letters do not fit a block. The final sigma goes one way only: its capital comes back as
  // the ordinary small sigma.
  if (upper && character == U'\u00FF') return U'\u0178';
  if (!upper && character == U'\u0178') return U'\u00FF';
  if (upper && character == U'\u03C2') return U'\u03A3';
  // Latin Extended-A pairs a capital with the small letter after it; in two stretches the capital comes odd.
  if (character >= U'\u0100' && character <= U'\u017E' && character != U'\u0130' && character != U'\u0131' &&
      character != U'\u0138' && character != U'\u0149' && character != U'\u0178') {
    // U+0100 is even and a capital, paired with U+0101; U+0139 is odd and a capital, paired with
    // U+013A. The letters excluded above have no neighbour to pair with, or were handled already.
    const bool odd_capitals = (character >= U'\u0139' && character <= U'\u0148') || character >= U'\u0179';
    const bool is_capital = (character % 2 == 1) == odd_capitals;
    if (upper && !is_capital) return character - 1;
    if (!upper && is_capital) return character + 1;
  }
  return character;
}

std::string ChangeCase(std::string_view text, bool upper) {
  std::u32string changed;
  for (const char32_t character : Engine::DecodeUtf8(text)) {
    // The sharp s has no capital in common use; it is written as two.
    if (upper && character == U'\u00DF') {
      changed += U"SS";
    } else {
      changed += OtherCase(character, upper);
    }
  }
  return Engine::EncodeUtf8(changed);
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
  // One part exists from the start, so an empty text gives one empty part, and "a,,b" split at
  // commas gives "a", "" and "b".
  std::vector<std::string> parts(1);
  while (!text.empty()) {
    // The first match in list order wins, not the longest: with "-" ahead of "->", "x->y" splits
    // into "x" and ">y". An empty separator would match without shortening the text, and the loop
    // would not end.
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
  // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
  return fmt::to_string(fmt::join(ToListOfStrings(text, {from}), to));
}

std::string StringExtensions::ReverseString(std::string_view text) {
  std::vector<std::string> characters = Characters(text);
  std::ranges::reverse(characters);
  return Joined(characters);
}

std::string StringExtensions::ToUpper(std::string_view text) {
  return ChangeCase(text, /*upper=*/true);
}

std::string StringExtensions::ToLower(std::string_view text) {
  return ChangeCase(text, /*upper=*/false);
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
  // Words compare by their UTF-8 bytes, which is code point order and not a language's alphabet.
  // "1.5" counts as a word, since it is no whole number.
  if (!left_number && !right_number) return StringExtensions::ToUpper(left).compare(StringExtensions::ToUpper(right));
  // An empty optional, a word, sorts before every number.
  if (left_number == right_number) return 0;
  // Values decide, so "9" comes before "10", while "7" and "+07" are equal.
  return left_number < right_number ? -1 : 1;
}

}  // namespace CorvaneGames::Utils
