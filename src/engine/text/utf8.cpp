/*
 * Converts between UTF-8 and UTF-32 one character at a time, using fontconfig's routines.
 */
#include "engine/text/utf8.h"

#include <fontconfig/fontconfig.h>

#include <array>

namespace Pellmar::Engine {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr FcChar32 LastCharacter = 0x10FFFF;
  std::u32string characters;
  while (!text.empty()) {
    FcChar32 character = 0;
    const int used =
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, static_cast<int>(text.size()));
    // A decoded value above 0x10FFFF is replaced too, since it is no Unicode character.
    characters += used > 0 && character <= LastCharacter ? static_cast<char32_t>(character) : U'\uFFFD';
    // A failed decode drops one byte, so the loop still ends and can pick up at the next valid
    // character.
    text.remove_prefix(used > 0 ? used : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    std::array<FcChar8, FC_UTF8_MAX_LEN> bytes{};
    text.append(bytes.begin(), bytes.begin() + FcUcs4ToUtf8(character, bytes.data()));
  }
  return text;
}

}  // namespace Pellmar::Engine
