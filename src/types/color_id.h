#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// Names a colour in the palette of a pack.
PELLMAR_ENUM(ColorID, Default)

struct ColorData {
  Pellmar::ColorID ColorID = Pellmar::ColorID::Default;
  Engine::Color Color;

  PELLMAR_FIELDS(ColorID, Color)
};

}  // namespace Pellmar
