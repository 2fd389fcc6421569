#pragma once

#include <span>
#include <string_view>

#include "core/namespaces.h"

/// The keys that every translation table must hold, each as a constant of its own name. Stored keys: the spelling of
/// the misspelt ones must stay.
namespace CorvaneFramework::Tessiv::TessivKeys {

#define TESSIV_KEY(Name) inline constexpr const char* Name = #Name;
#include "localization/tessiv_keys.inc"
#undef TESSIV_KEY

std::span<const std::string_view> AllKeys();

}  // namespace CorvaneFramework::Tessiv::TessivKeys
