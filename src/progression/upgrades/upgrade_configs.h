#pragma once

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Progression {

/// One book.
struct UpgradeConfigsData {
  /// Also its item's id; what follows "_" is its title.
  std::string BookID;
  /// Both are text keys.
  std::string BookCharacter;
  std::string BookDescription;
  Asset<Engine::Sprite> Sprite;

  PELLMAR_FIELDS(BookID, BookCharacter, BookDescription, Sprite)
};

/// The books, in the order of the packs that bring them. Without any, a draw is empty.
struct UpgradeConfigs : AbstractConfig {
  PELLMAR_CLASS(UpgradeConfigs, AbstractConfig)

  std::vector<UpgradeConfigsData> UpgradesData;

  std::string RandomSpecialItemID() const { return GetRandomUpgradeConfigsData().BookID; }
  /// Among the books up to the index `range`, and always at least the first.
  std::string RandomSpecialItemIDInRange(int range) const { return RandomAmong(range + 1).BookID; }
  UpgradeConfigsData GetRandomUpgradeConfigsData() const { return RandomAmong(static_cast<int>(UpgradesData.size())); }
  /// Null when there is none.
  const UpgradeConfigsData* GetUpgradeConfigsData(const std::string& id) const;

  PELLMAR_FIELDS(UpgradesData)

 private:
  UpgradeConfigsData RandomAmong(int count) const;
};

/// One row of the upgrade table.
struct UpgradeProgression {
  /// For authors.
  int UpgradeLevel = 0;
  int TargetCount = 0;
  int Cost = 0;
  /// The score of one collected book.
  int XP = 0;

  PELLMAR_FIELDS(UpgradeLevel, TargetCount, Cost, XP)
};

struct UpgradeProgressionData : AbstractConfig {
  PELLMAR_CLASS(UpgradeProgressionData, AbstractConfig)

  std::vector<UpgradeProgression> UpgradeProgressions;

  PELLMAR_FIELDS(UpgradeProgressions)
};

}  // namespace Pellmar::Progression
