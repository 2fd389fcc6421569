/*
 * Gives layer names their numbers in order of first use, and turns lists of names into bit masks
 * and back. The table lasts for the whole run and only grows, so a number keeps its name, but it
 * depends on the order in which names were first asked for. Data therefore holds names, not bits.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <deque>

namespace Pellmar::Engine {
namespace {

constexpr std::size_t MaxLayers = 32;

std::deque<std::string>& Names() {
  // A deque, because adding at its end leaves references handed out by `NameOf` valid.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

int Layers::Named(std::string_view name) {
  const auto index = static_cast<std::size_t>(std::ranges::find(Names(), name) - Names().begin());
  // An unknown name gets the index one past the end, so this is reached only by a new name when
  // all 32 bits are taken.
  if (index == MaxLayers) throw std::length_error(fmt::format("No room for the layer \"{}\"", name));
  if (index == Names().size()) Names().emplace_back(name);
  return static_cast<int>(index);
}

const std::string& Layers::NameOf(int layer) {
  return Names().at(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (const std::string_view name : names) mask.Bits |= 1U << Layers::Named(name);
  return mask;
}

void Codec<LayerMask>::Read(const Data& data, LayerMask& value, const ReadContext& /*context*/) {
  if (data.IsString()) {
    value = data.AsString() == "all" ? LayerMask::All() : LayerMask::Of({data.AsString()});
    return;
  }
  value.Bits = 0;
  // Only a lone string can mean every layer; inside a list, "all" is a layer name like the others.
  // An empty list selects nothing.
  for (const Data& name : data.Items()) value.Bits |= LayerMask::Of({name.AsString()}).Bits;
}

Data Codec<LayerMask>::Write(const LayerMask& value) {
  if (value == LayerMask::All()) return "all";
  Data names = Data::List();
  for (int layer = 0; std::cmp_less(layer, Names().size()); ++layer) {
    // Bits that have no name yet are not written.
    if (value.Has(layer)) names.Push(Names()[layer]);
  }
  return names;
}

}  // namespace Pellmar::Engine
