#pragma once

#include <array>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/containers.h"
#include "engine/core/data.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Pellmar::Engine {

class Node;

struct ReadContext {
  /// For saves and remote values: unknown keys are passed over and a mistyped member keeps its value.
  /// Otherwise, as for assets, both throw `DataError`.
  bool Lenient = false;
  /// For a save, where nothing may be lost: a lenient read then leaves out only the entries of a list or map that it
  /// cannot read, and adds why here for each value that it passed over. Without it, such a list keeps its value
  /// whole, as an outside value is refused whole.
  std::vector<std::string>* Unread = nullptr;
  /// The node from which names of other nodes are looked up; without one they are left unbound.
  Node* Origin = nullptr;
};

/// How a type is read from and written to `Data`. Specialise it for a type with a form of its own:
///   static void Read(const Data& data, T& value, const ReadContext& context);
///   static Data Write(const T& value);   // optional
template <class T>
struct Codec;

template <class T>
void ReadData(const Data& data, T& value, const ReadContext& context = {}) {
  Codec<T>::Read(data, value, context);
}

template <class T>
Data ToData(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) {
    return Codec<T>::Write(value);
  } else {
    return {};
  }
}

/// Overwrites the fields that `json` names and keeps the rest. Throws `DataError` when it is no JSON of that shape.
template <class T>
void OverwriteFromJson(std::string_view json, T& value) {
  ReadData(Data::ParseJson(json), value, {.Lenient = true});
}

template <class T>
std::string ToJson(const T& value) {
  return ToData(value).ToJson();
}

/// Equality over the described fields.
template <class T>
bool SameFields(const T& left, const T& right) {
  return ToData(left) == ToData(right);
}

template <class T>
T Data::As() const {
  T value{};
  ReadData(*this, value);
  return value;
}

template <class T>
T Data::Get(std::string_view key, T fallback) const {
  if (const Data* found = Find(key)) ReadData(*found, fallback);
  return fallback;
}

/// One described field of one live object.
struct Field {
  std::string_view Name;
  void* Address = nullptr;
  const std::type_info* Type = nullptr;
  void (*Reader)(const Data&, void*, const ReadContext&) = nullptr;
  Data (*Writer)(const void*) = nullptr;

  void Read(const Data& data, const ReadContext& context = {}) const { Reader(data, Address, context); }
  Data Write() const { return Writer(Address); }
  /// Null when the field is no T.
  template <class T>
  T* As() const {
    return *Type == typeid(T) ? static_cast<T*>(Address) : nullptr;
  }
};

/// The described fields of one live object, its bases' first.
class FieldList {
 public:
  template <class... T>
  void Add(std::string_view names, T&... members) {
    (Append(names, &members, typeid(T), &ReadAs<T>, &WriteAs<T>), ...);
  }

  const std::vector<Field>& All() const { return fields_; }
  const Field* Find(std::string_view name) const;
  /// Reads the keys of a map into the fields; `type` names the object in errors.
  void Read(const Data& map, const ReadContext& context, const std::type_info& type) const;
  void Read(const Data::Entry& entry, const ReadContext& context, const std::type_info& type) const;
  Data Write() const;

 private:
  template <class T>
  static void ReadAs(const Data& data, void* address, const ReadContext& context) {
    ReadData(data, *static_cast<T*>(address), context);
  }
  template <class T>
  static Data WriteAs(const void* address) {
    return ToData(*static_cast<const T*>(address));
  }
  /// Takes the first of the comma-separated `names`.
  void Append(std::string_view& names, void* address, const std::type_info& type, decltype(Field::Reader) reader,
              decltype(Field::Writer) writer);

  std::vector<Field> fields_;
};

/// The fields of an object of a registered class, whatever its static type.
FieldList FieldsOf(Object& object);

/// Reaches what the description macros declare, which may be private.
struct Describer {
  template <class T>
  static constexpr bool NamesItself = requires {
    requires std::is_same_v<typename T::Self, T>;
    typename T::Base;
  };
  template <class T>
  static constexpr bool HasFields = requires(T& value, FieldList& list) { value.ListFields(list); };

  template <class T>
  static auto BaseOf() {
    return std::type_identity<typename T::Base>{};
  }

  template <class T>
  static void ListOwnFields(T& value, FieldList& list) {
    if constexpr (requires {
                    requires std::is_same_v<decltype(&T::template ListFields<FieldList>), void (T::*)(FieldList&)>;
                  }) {
      value.ListFields(list);
    }
  }

  template <class T, class List>
  static void ListOwnOperations(T& value, List& list) {
    if constexpr (requires {
                    requires std::is_same_v<decltype(&T::template ListOperations<List>), void (T::*)(List&)>;
                  }) {
      value.ListOperations(list);
    }
  }

  template <class T>
  static void ListRecordFields(T& value, FieldList& list) {
    if constexpr (NamesItself<T>) {
      ListRecordFields<typename T::Base>(value, list);
      ListOwnFields(value, list);
    } else if constexpr (HasFields<T>) {
      value.ListFields(list);
    }
  }
};

template <class T>
concept Record = std::is_class_v<T> && (Describer::HasFields<T> || Describer::NamesItself<T>);

template <Record T>
FieldList FieldsOfRecord(T& value) {
  FieldList list;
  Describer::ListRecordFields(value, list);
  return list;
}

template <Record T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const ReadContext& context) {
    FieldsOfRecord(value).Read(data, context, typeid(T));
  }
  static Data Write(const T& value) { return FieldsOfRecord(const_cast<T&>(value)).Write(); }
};

/// An object by its registered class, so that a config can be read through its base.
template <>
struct Codec<Object> {
  static void Read(const Data& data, Object& value, const ReadContext& context);
  static Data Write(const Object& value);
};

#define PELLMAR_DECLARE_CODEC(T)                                              \
  template <>                                                                 \
  struct Codec<T> {                                                           \
    static void Read(const Data& data, T& value, const ReadContext& context); \
    static Data Write(const T& value);                                        \
  }

PELLMAR_DECLARE_CODEC(bool);
PELLMAR_DECLARE_CODEC(float);
PELLMAR_DECLARE_CODEC(double);
PELLMAR_DECLARE_CODEC(std::string);
/// Kept as it stands, to be read later.
PELLMAR_DECLARE_CODEC(Data);
/// A list of numbers, one number for all axes, or a map of x, y, z and w.
PELLMAR_DECLARE_CODEC(Vec2);
PELLMAR_DECLARE_CODEC(Vec3);
PELLMAR_DECLARE_CODEC(Vec4);
/// Euler angles.
PELLMAR_DECLARE_CODEC(Quat);
/// [x, y, width, height].
PELLMAR_DECLARE_CODEC(Rect);
/// "#RRGGBB[AA]" or a name of the theme, either followed by an opacity ("ink 40%"); or a list of channels.
PELLMAR_DECLARE_CODEC(Color);

template <std::integral T>
  requires(!std::is_same_v<T, bool>)
struct Codec<T> {
  static void Read(const Data& data, T& value, const ReadContext& /*context*/) {
    if (!std::in_range<T>(data.AsInt64())) data.Fail("the number is out of range");
    value = static_cast<T>(data.AsInt64());
  }
  static Data Write(T value) { return static_cast<std::int64_t>(value); }
};

namespace Detail {
int ReadEnum(const Data& data, const EnumInfo& info);
/// The node that `name` means from `origin`; see `Codec<Ref<T>>`.
Object* ReadReference(const Data& name, Node& origin, bool (*accepts)(Object&), const std::type_info& type);
/// Creates the class that the key `type` names, and reads the other keys into it.
std::unique_ptr<Object> ReadObject(const Data& data, const ReadContext& context, const std::type_info& fallback);
}  // namespace Detail

/// By name or by number.
template <DescribedEnum E>
struct Codec<E> {
  static void Read(const Data& data, E& value, const ReadContext& /*context*/) {
    value = static_cast<E>(Detail::ReadEnum(data, DescribeEnum(value)));
  }
  static Data Write(E value) { return Data::Enumerator(static_cast<int>(value), EnumName(value)); }
};

namespace Detail {
/// Notes why a lenient read passed over a value; a null is no damage, only an absence.
void NoteUnread(const Data& data, const DataError& error, const ReadContext& context);
/// Whether an entry of a list or map that cannot be read is left out, and the rest kept.
inline bool SalvagesEntries(const ReadContext& context) {
  return context.Lenient && context.Unread != nullptr;
}
}  // namespace Detail

/// A list is replaced whole, or not at all; a save's read leaves out only the entries that it cannot read.
template <class List>
struct ListCodec {
  static void Read(const Data& data, List& value, const ReadContext& context) {
    List read;
    for (const Data& item : data.Items()) {
      if (context.Lenient && item.IsNull()) continue;
      typename List::value_type entry{};
      try {
        ReadData(item, entry, context);
      } catch (const DataError& error) {
        if (!Detail::SalvagesEntries(context)) throw;
        Detail::NoteUnread(item, error, context);
        continue;
      }
      read.push_back(std::move(entry));
    }
    value = std::move(read);
  }
  static Data Write(const List& value) {
    Data list = Data::List();
    for (const typename List::value_type& entry : value) list.Push(ToData(entry));
    return list;
  }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T>
struct Codec<std::deque<T>> : ListCodec<std::deque<T>> {};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
  static void Read(const Data& data, std::array<T, Size>& value, const ReadContext& context) {
    if (data.Items().size() != Size) data.Fail(fmt::format("expected a list of {}", Size));
    for (std::size_t i = 0; i < Size; ++i) ReadData(data.Items()[i], value[i], context);
  }
  static Data Write(const std::array<T, Size>& value) { return ListCodec<std::array<T, Size>>::Write(value); }
};

/// A save's read leaves out only the entries that it cannot read.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
  static void Read(const Data& data, OrderedMap<Key, Value>& value, const ReadContext& context) {
    if (!data.IsMap()) data.Fail("expected a map");
    OrderedMap<Key, Value> read;
    for (const auto& [key, item] : data.Entries()) {
      Data name = std::is_same_v<Key, std::string> ? Data(key) : Data::Scalar(key);
      try {
        const Key read_key = name.At(item).template As<Key>();
        Value entry{};
        ReadData(item, entry, context);
        read[read_key] = std::move(entry);
      } catch (const DataError& error) {
        if (!Detail::SalvagesEntries(context)) throw;
        Detail::NoteUnread(item, error, context);
      }
    }
    value = std::move(read);
  }
  static Data Write(const OrderedMap<Key, Value>& value) {
    Data map = Data::Map();
    for (const auto& [key, item] : value) map.Set(fmt::format("{}", key), ToData(item));
    return map;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value, const ReadContext& context) {
    if (data.IsNull()) return value.reset();
    T read = value.value_or(T{});
    ReadData(data, read, context);
    value = std::move(read);
  }
  static Data Write(const std::optional<T>& value) { return value ? ToData(*value) : Data(); }
};

/// A node or one of its components, by name: "." is the own node, "Name" or "Name/Child" the nearest such node (below
/// the own node first, then below each ancestor), and "*" the nearest that has a T. A T that is not on the named node
/// is looked for below it.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Data& data, Ref<T>& value, const ReadContext& context) {
    if (context.Origin == nullptr) return;
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    value = data.IsNull() ? nullptr : RefAs<T>(Detail::ReadReference(data, *context.Origin, accepts, typeid(T)));
  }
};

/// An owned object of any registered subclass: `{type: ClassName, Field: ...}`.
template <std::derived_from<Object> T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Data& data, std::shared_ptr<T>& value, const ReadContext& context) {
    if (data.IsNull()) return value.reset();
    auto read = std::dynamic_pointer_cast<T>(std::shared_ptr<Object>(Detail::ReadObject(data, context, typeid(T))));
    if (!read) data.Fail(fmt::format("expected a {}", SimpleNameOf(typeid(T))));
    value = std::move(read);
  }
};

}  // namespace Pellmar::Engine
