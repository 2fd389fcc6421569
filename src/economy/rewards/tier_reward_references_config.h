#pragma once

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"
#include "types/reward.h"

namespace Pellmar::Rewards {

class RewardView;

/// How one type of reward looks.
struct RewardAssets {
  RewardType Type = RewardType::None;
  Asset<Sprite> Icon;
  Asset<Sprite> SmallIcon;
  Template<Rewards::RewardView> RewardView;
  Engine::Color Color{0, 0, 0, 0};

  PELLMAR_FIELDS(Type, Icon, SmallIcon, RewardView, Color)
};

struct TierRewardReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(TierRewardReferencesConfig, AbstractConfig)

  std::vector<RewardAssets> RewardsAssets;

  /// Empty and transparent for a type that is not listed.
  RewardAssets AssetsOf(RewardType type) const {
    const auto entry = std::ranges::find(RewardsAssets, type, &RewardAssets::Type);
    return entry != RewardsAssets.end() ? *entry : RewardAssets();
  }

  PELLMAR_FIELDS(RewardsAssets)
};

}  // namespace Pellmar::Rewards
