#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/codec.h"

namespace Pellmar::Engine {

/// Up to 32 named layers, which cameras and rays select by mask. A name is defined by its first use; 0 is "Default".
namespace Layers {
int Named(std::string_view name);
const std::string& NameOf(int layer);
}  // namespace Layers

/// In data: a list of layer names, or `all`.
struct LayerMask {
  std::uint32_t Bits = ~0U;

  static LayerMask All() { return {}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);
  bool Has(int layer) const { return ((Bits >> layer) & 1U) != 0; }
  bool operator==(const LayerMask&) const = default;
};

PELLMAR_DECLARE_CODEC(LayerMask);

}  // namespace Pellmar::Engine
