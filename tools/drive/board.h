#pragma once

#include <optional>

#include "drive/driver.h"
#include "gameplay/items/select.h"

namespace Pellmar::Drive {

/// A screen point at which a tap would pick it; none when it is buried or may not be touched now.
std::optional<Vec2> TapPoint(const Ref<Gameplay::ISelect>& selectable);

/// Adds `playing`: whether the board takes taps.
void AddBoardState(Data& state);

}  // namespace Pellmar::Drive
