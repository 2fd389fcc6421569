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

/// The same, rounded to a multiple with halves to even; the result may leave the range. A multiple of 0 gives 0, and
/// still takes its draw so that the draws after it stay the same.
struct RandomIntMultiple : RandomInt {
  int Multiple = 1;

  int Value() const {
    const int drawn = RandomInt::Value();
    if (Multiple == 0) return 0;
    return static_cast<int>(std::nearbyint(static_cast<float>(drawn) / static_cast<float>(Multiple))) * Multiple;
  }

  PELLMAR_FIELDS(Min, Max, Multiple)
};

}  // namespace Pellmar
