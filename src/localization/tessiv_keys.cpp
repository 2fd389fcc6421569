/*
 * Expands the shared key list as array elements; static storage keeps the returned span valid
 * after the call.
 */
#include "localization/tessiv_keys.h"

namespace CorvaneFramework::Tessiv::TessivKeys {

std::span<const std::string_view> AllKeys() {
  static constexpr std::string_view allKeys[] = {
#define TESSIV_KEY(Name) Name,
#include "localization/tessiv_keys.inc"
#undef TESSIV_KEY
  };
  return allKeys;
}

}  // namespace CorvaneFramework::Tessiv::TessivKeys
