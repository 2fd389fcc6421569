#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::Utils {

/// The first value, in the order of declaration, whose name contains `text`.
template <DescribedEnum E>
std::optional<E> FirstNameContaining(std::string_view text) {
  for (const EnumInfo::Entry& entry : DescribeEnum(E{}).Entries()) {
    if (entry.Name.find(text) != std::string::npos) return static_cast<E>(entry.Value);
  }
  return std::nullopt;
}

}  // namespace CorvaneGames::Utils
