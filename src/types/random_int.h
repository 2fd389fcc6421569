#pragma once

#include <cmath>

#include "core/namespaces.h"

namespace Pellmar {

/// A range, both ends included, whose `Value` is a fresh draw from the shared generator.
struct RandomInt {
  int Min = 0;
  int Max = 0;

  int Value() const { return Random::Range(Min, std::min(Max, std::numeric_limits<int>::max() - 1) + 1); }

  PELLMAR_FIELDS(Min, Max)
};

/// The same, rounded to a multiple with halves to even.
struct RandomIntMultiple : RandomInt {
  int Multiple = 1;

  int Value() const {
    const int drawn = RandomInt::Value();
    if (Multiple != 0)
      return static_cast<int>(std::nearbyint(static_cast<float>(drawn) / static_cast<float>(Multiple))) * Multiple;
    Log::Error("The range from {} to {} has the multiple 0", Min, Max);
    return drawn;
  }

  PELLMAR_FIELDS(Min, Max, Multiple)
};

}  // namespace Pellmar
