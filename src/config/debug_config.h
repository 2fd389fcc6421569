#pragma once

#include "config/abstract_config.h"

namespace Pellmar {

struct DebugConfig : AbstractConfig {
  PELLMAR_CLASS(DebugConfig, AbstractConfig)

  bool _IsTesting = false;

  /// A testers' build: the log stays on after launch and the debug panel shows.
  bool IsTesting() const { return _IsTesting; }

  PELLMAR_FIELDS(_IsTesting)
};

}  // namespace Pellmar
