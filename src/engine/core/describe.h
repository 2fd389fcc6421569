#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One description for each type. Saves, configs, templates, animation and equality all work from it.
//
//   PELLMAR_ENUM(Size, None = -1, Small, Large)
//
//   struct Parcel {
//     Size Kind = Size::Small;
//     int Count = 1;
//     PELLMAR_FIELDS(Kind, Count)
//   };
//
//   class ParcelView : public Component {
//     PELLMAR_CLASS(ParcelView, Component)
//     ...
//     PELLMAR_FIELDS(Contents, Label)
//     PELLMAR_OPERATIONS(Open, Shake)
//   };
//   PELLMAR_REGISTER(ParcelView)   // in the .cpp file; see registry.h

namespace Pellmar::Engine {

/// The names and values of an enumeration, in declaration order.
class EnumInfo {
 public:
  struct Entry {
    std::string Name;
    int Value = 0;
  };

  /// `declaration` is the text between the braces; values must be plain integers.
  EnumInfo(std::string_view name, std::string_view declaration);

  const std::string& Name() const { return name_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  /// The number itself for a value that has no name.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::string name_;
  std::vector<Entry> entries_;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <DescribedEnum E>
std::string EnumName(E value) {
  return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = DescribeEnum(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : DescribeEnum(E{}).Entries()) values.push_back(static_cast<E>(entry.Value));
  return values;
}

struct Describer;

}  // namespace Pellmar::Engine

/// A described enumeration is formatted by name.
template <Pellmar::Engine::DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(Pellmar::Engine::EnumName(value), context);
  }
};

#define PELLMAR_ENUM_WITH(Linkage, Name, ...)                                      \
  enum class Name : int { __VA_ARGS__ };                                           \
  [[maybe_unused]] Linkage const ::Pellmar::Engine::EnumInfo& DescribeEnum(Name) { \
    static const ::Pellmar::Engine::EnumInfo Info(#Name, #__VA_ARGS__);            \
    return Info;                                                                   \
  }

/// Defines an `enum class` whose names data can use; the second form stands inside a class.
#define PELLMAR_ENUM(Name, ...) PELLMAR_ENUM_WITH(inline, Name, __VA_ARGS__)
#define PELLMAR_NESTED_ENUM(Name, ...) PELLMAR_ENUM_WITH(friend, Name, __VA_ARGS__)

/// Names a class and its base (as `Self` and `Base`), so that the base's fields and operations are inherited.
#define PELLMAR_CLASS(Name, ...)              \
  friend struct ::Pellmar::Engine::Describer; \
  using Self = Name;                          \
  using Base = __VA_ARGS__;

/// Lists the fields that data reads and writes, private ones too.
#define PELLMAR_FIELDS(...)                   \
  friend struct ::Pellmar::Engine::Describer; \
  template <class List>                       \
  void ListFields(List& list) {               \
    list.Add(#__VA_ARGS__, __VA_ARGS__);      \
  }

/// Lists the methods that buttons and animations can call by name. Each takes one argument or none, and has no
/// overload.
#define PELLMAR_OPERATIONS(...)                            \
  template <class List, class Class = Self>                \
  void ListOperations(List& list) {                        \
    PELLMAR_RESCAN_48(PELLMAR_ADD_OPERATIONS(__VA_ARGS__)) \
  }

#define PELLMAR_ADD_OPERATIONS(Name, ...) \
  list.Add(#Name, this, &Class::Name);    \
  __VA_OPT__(PELLMAR_ADD_MORE PELLMAR_PARENTHESES(__VA_ARGS__))
#define PELLMAR_ADD_MORE() PELLMAR_ADD_OPERATIONS
#define PELLMAR_PARENTHESES ()
#define PELLMAR_RESCAN_48(...) PELLMAR_RESCAN_16(PELLMAR_RESCAN_16(PELLMAR_RESCAN_16(__VA_ARGS__)))
#define PELLMAR_RESCAN_16(...) PELLMAR_RESCAN_4(PELLMAR_RESCAN_4(PELLMAR_RESCAN_4(PELLMAR_RESCAN_4(__VA_ARGS__))))
#define PELLMAR_RESCAN_4(...) PELLMAR_RESCAN(PELLMAR_RESCAN(PELLMAR_RESCAN(PELLMAR_RESCAN(__VA_ARGS__))))
#define PELLMAR_RESCAN(...) __VA_ARGS__
