#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// Two whole numbers; as a range, x is the lower bound and y the upper. Data gives it as [x, y] or as a map.
struct IntPair {
  int x = 0;
  int y = 0;

  bool operator==(const IntPair&) const = default;

  PELLMAR_FIELDS(x, y)
};

template <>
struct Engine::Codec<IntPair> {
  static void Read(const Data& data, IntPair& value, const ReadContext& context) {
    if (!data.IsList()) return FieldsOfRecord(value).Read(data, context, typeid(IntPair));
    const auto [x, y] = data.As<std::array<int, 2>>();
    value = {x, y};
  }
  static Data Write(IntPair value) { return FieldsOfRecord(value).Write(); }
};

}  // namespace Pellmar
