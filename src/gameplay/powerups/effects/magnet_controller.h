#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "gameplay/items/item.h"
#include "gameplay/powerups/effects/item_groups.h"

namespace Pellmar {

/// The ids that the magnet chooses among: one for each open goal card, each item in the tray and each on the board.
struct MagnetChoice {
  std::vector<std::string> Objectives;
  std::vector<std::string> Tray;
  std::vector<std::string> Board;
  int VacantHolders = 0;

  /// A goal triple that the tray has begun; else a fresh one; else whatever completes the tray's largest group.
  std::optional<Gameplay::IdCount> Choose() const;
  int GetObjectiveCount(const std::string& objective_id) const;
  int ObjectiveMatchAvailableOnBoard() const;
};

/// Pulls items from the board into the tray, so that they make a triple.
class PowerUpMagnetController : public SceneSingleton<PowerUpMagnetController> {
  PELLMAR_CLASS(PowerUpMagnetController, SceneSingleton<PowerUpMagnetController>)

 public:
  /// A second after a use, even one that found nothing to pull.
  Event<> OnFinished;

  static Gameplay::ItemList ItemsToCollect();
  static bool CanCollect() { return !ItemsToCollect().empty(); }
  /// How many items of the id lie on the board.
  static int GetObjectiveCount(const std::string& objective_id);
  /// The goal triples that the board still holds.
  static int ObjectiveMatchAvailableOnBoard();
  void UsePowerUp();

 private:
  float MagnetTweenTime = 1;

  PELLMAR_FIELDS(MagnetTweenTime)
};

}  // namespace Pellmar
