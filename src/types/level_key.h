#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// Names a level: its pack, and its number within that pack.
struct LevelKey {
  std::string PackID;
  int LevelID = 0;

  bool operator==(const LevelKey&) const = default;

  PELLMAR_FIELDS(PackID, LevelID)
};

}  // namespace Pellmar
