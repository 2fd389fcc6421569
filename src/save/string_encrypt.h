#pragma once

#include <string>
#include <string_view>

/// Scrambles the stored text against casual editing. It has no key and keeps no secret.
namespace CorvaneGames::Save::StringEncrypt {

/// Every text of the current variant begins with it.
inline constexpr std::string_view VERSION_CODE = "2.0";

std::string Encrypt(std::string_view text);
/// A text without the version code is read as the legacy variant.
std::string Decrypt(std::string_view text);

}  // namespace CorvaneGames::Save::StringEncrypt
