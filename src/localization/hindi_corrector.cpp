/*
 * Rewrites Hindi text into the glyph codes and the visual order that an unshaped font needs.
 */
#include "localization/hindi_corrector.h"

#include "core/extensions/string_extensions.h"
#include "engine/text/utf8.h"

namespace CorvaneFramework::Tessiv::HindiCorrector {

std::string Correct(std::string text, std::span<const GSUB> gsub) {
  constexpr char32_t VowelSignI = U'\u093F';
  // Rows go first because the swap below crosses a single character, so a cluster must already be
  // one code by then.
  for (const GSUB& row : gsub) text = StringExtensions::Replace(text, row.source, row.dest);

  std::u32string characters = DecodeUtf8(text);
  for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
    // After a swap the sign lies behind the loop, so it moves one place only: A, B, sign becomes
    // A, sign, B.
    if (characters[i] != U' ' && characters[i + 1] == VowelSignI) std::swap(characters[i], characters[i + 1]);
  }
  return EncodeUtf8(characters);
}

}  // namespace CorvaneFramework::Tessiv::HindiCorrector
