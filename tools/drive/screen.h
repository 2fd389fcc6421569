#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace Pellmar::Drive {

/// A control that a tap would reach now.
struct VisibleControl {
  Ref<Node> Target;
  /// The visible texts on it, joined by spaces.
  std::string Text;
  Vec2 Point{0};
};

std::vector<VisibleControl> VisibleControls();
/// Each visible text, as `ui` gives it.
Data VisibleTextsData();
/// Each visible image that fills along its width (a bar), with the end it fills from.
Data VisibleBarsData();
/// Each visible row of two things or more with words among them, and whether it runs from the right.
Data VisibleRowsData();
/// By its node's name, the end of its path or its text; the frontmost when several fit.
std::optional<VisibleControl> FindControl(const std::string& name);

}  // namespace Pellmar::Drive
