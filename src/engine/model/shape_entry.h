#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/paints.h"
#include "engine/model/shapes.h"

namespace Pellmar::Engine::Modelling {

/// Paints at levels along one of a part's own axes.
struct Layering {
  struct Stop {
    float Level = 0;
    std::string Paint;
  };
  int Axis = 1;
  std::vector<Stop> Stops;
};

/// One entry of a model's `parts`: a shape or a group, and the places where copies of it go.
struct ShapeEntry {
  std::optional<Shape> Form;
  std::vector<ShapeEntry> Group;
  std::vector<Mat4> Placements;
  /// Given to the copies in turn; empty to take the group's.
  std::vector<std::string> Paints;
  std::optional<float> Gloss;
  Layering Bands;
  Layering Fade;
};

/// Throws `DataError`.
std::vector<ShapeEntry> ReadParts(const Data& list, const Palette& palette);

}  // namespace Pellmar::Engine::Modelling
