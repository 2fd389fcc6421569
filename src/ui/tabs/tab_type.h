#pragma once

#include "core/namespaces.h"

namespace CorvaneGames::Tab {

PELLMAR_ENUM(TabType, None = -1, Game, Store, Upgrades, Home, BoxTower, Awards)
/// How pages are swapped. Only `Animation` calls a page's `Show` and `Hide`.
PELLMAR_ENUM(TabTransition, Animation, Scroll, Toggle)
PELLMAR_ENUM(TabOrientation, Horizontal, Vertical)
/// Where the new page lies, seen from the old one.
PELLMAR_ENUM(TabDirection, Auto = 0, Up = 1, Right = 2, Down = -1, Left = -2)

namespace TabHelper {

constexpr bool IsGameplayTab(TabType type) {
  return type == TabType::Game;
}
constexpr bool IsMainMenuTab(TabType type) {
  return type == TabType::Home || type == TabType::BoxTower;
}

}  // namespace TabHelper
}  // namespace CorvaneGames::Tab
