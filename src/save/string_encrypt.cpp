#include "save/string_encrypt.h"

namespace CorvaneGames::Save::StringEncrypt {
namespace {

enum class OffsetMode { Encrypt, Decrypt };

constexpr int FirstPrintable = ' ';
constexpr int PrintableCount = '~' - ' ' + 1;
// Stored texts depend on these two.
constexpr int FirstOffset = 47;
constexpr int OffsetGrowth = 29;

/// Rotates the printable ASCII characters among themselves, so that the result is still valid UTF-8. Each character
/// moves by the offset at its place, which grows by `growth` from one place to the next.
std::string Crypt(std::string_view text, OffsetMode mode, int growth) {
  std::string result(text);
  int offset = FirstOffset;
  for (char& c : result) {
    const int index = c - FirstPrintable;
    if (index >= 0 && index < PrintableCount) {
      int moved = index + (mode == OffsetMode::Encrypt ? offset : PrintableCount - offset);
      if (moved >= PrintableCount) moved -= PrintableCount;
      c = static_cast<char>(FirstPrintable + moved);
    }
    offset += growth;
    if (offset >= PrintableCount) offset -= PrintableCount;
  }
  return result;
}

std::string CryptLegacy(std::string_view text, OffsetMode mode) {
  return Crypt(text, mode, 0);
}

}  // namespace

std::string Encrypt(std::string_view text) {
  return std::string(VERSION_CODE) + Crypt(text, OffsetMode::Encrypt, OffsetGrowth);
}

std::string Decrypt(std::string_view text) {
  if (!text.starts_with(VERSION_CODE)) return CryptLegacy(text, OffsetMode::Decrypt);
  return Crypt(text.substr(VERSION_CODE.size()), OffsetMode::Decrypt, OffsetGrowth);
}

}  // namespace CorvaneGames::Save::StringEncrypt
