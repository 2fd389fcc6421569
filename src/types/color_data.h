#pragma once

#include <span>

#include "core/namespaces.h"

namespace Pellmar {

PELLMAR_ENUM(ColorID, Default)

/// One entry of a palette.
struct ColorData {
  Pellmar::ColorID ColorID = Pellmar::ColorID::Default;
  Engine::Color Color;

  PELLMAR_FIELDS(ColorID, Color)
};

/// White, with an error logged, when the palette lacks the entry.
inline Color PaletteColor(std::span<const ColorData> palette, ColorID id) {
  const auto entry = std::ranges::find(palette, id, &ColorData::ColorID);
  if (entry != palette.end()) return entry->Color;
  Log::Error("The palette has no colour {}", id);
  return {};
}

}  // namespace Pellmar
