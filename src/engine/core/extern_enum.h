#pragma once

#include <string_view>

#include "engine/core/describe.h"

// A described enumeration whose values most files need not see, so that a new value rebuilds only those that name one.
//
//   PELLMAR_ENUM_DECLARATION(Size)               // in a header that only holds or passes a Size on
//   PELLMAR_EXTERN_ENUM(Size, None = -1, Small)  // in the header that gives the values
//   PELLMAR_EXTERN_ENUM_NAMES(Size)              // in one .cpp file

#define PELLMAR_ENUM_DECLARATION(Name) \
  enum class Name : int;               \
  const ::Pellmar::Engine::EnumInfo& DescribeEnum(Name);

#define PELLMAR_EXTERN_ENUM(Name, ...)   \
  PELLMAR_ENUM_DECLARATION(Name)         \
  enum class Name : int { __VA_ARGS__ }; \
  inline constexpr std::string_view Name##Declaration = #__VA_ARGS__;

#define PELLMAR_EXTERN_ENUM_NAMES(Name)                                      \
  const ::Pellmar::Engine::EnumInfo& DescribeEnum(Name) {                    \
    static const ::Pellmar::Engine::EnumInfo Info(#Name, Name##Declaration); \
    return Info;                                                             \
  }
