#pragma once

#include "economy/rewards/simple_reward_view.h"
#include "types/power_up_type.h"

namespace Pellmar {

/// A reward tile that shows how many of its power-up the player has. The parents of its first three icons are the
/// enabled, the disabled and the empty look.
class PowerUpRewardView : public Rewards::SimpleRewardView {
  PELLMAR_CLASS(PowerUpRewardView, Rewards::SimpleRewardView)

 public:
  void Initialize(const Reward& reward) override;
  void InitializePowerUpView(PowerUpType type);

 private:
  void ShowIcon(std::size_t index, const Asset<Sprite>& sprite, bool shown) const;

  /// With none in stock: the disabled look, else the empty one.
  bool ShowDisabled = true;

  PELLMAR_FIELDS(ShowDisabled)
};

}  // namespace Pellmar
