#pragma once

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"
#include "types/reward.h"

namespace Pellmar {

struct ChapterReward {
  RewardType Type{};
  Asset<Engine::Sprite> Sprite;

  PELLMAR_FIELDS(Type, Sprite)
};

/// The icons of a chapter's rewards, at most one for each type.
struct ChapterRewardConfigs : AbstractConfig {
  PELLMAR_CLASS(ChapterRewardConfigs, AbstractConfig)

  std::vector<ChapterReward> ChapterRewards;

  /// Empty when the type has none.
  Asset<Sprite> GetSprite(RewardType type) const {
    const auto reward = std::ranges::find(ChapterRewards, type, &ChapterReward::Type);
    return reward != ChapterRewards.end() ? reward->Sprite : nullptr;
  }

  PELLMAR_FIELDS(ChapterRewards)
};

}  // namespace Pellmar
