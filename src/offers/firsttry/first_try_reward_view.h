#pragma once

#include "economy/coins/economy_system_vfx.h"
#include "engine/canvas/image.h"

namespace Pellmar::Offers {

/// The tag with a level's first-try bonus. What it is told while inactive, or while a claim plays, shows afterwards.
/// Its animator has the triggers "Show", "Hide" and "Claim", whose animation ends in `Claimed`. A claim holds still
/// while a tip shows: its coins and their figure would rise through the tip's words.
class FirstTryRewardView : public Component {
  PELLMAR_CLASS(FirstTryRewardView, Component)

 public:
  void Refresh(int reward_amount, Color background_color, bool is_active, bool initialize_coins_vfx);
  void InitializeCoinsVFX(int count) const { EconomySystemVFX->SetValue(count); }
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void Claim();
  void Claimed();
  void ResetAllTriggers();

 private:
  void OnEnable() override { Animate(); }
  void OnUpdate() override;
  void SetShown(bool shown);
  void Animate() const;

  Ref<Image> BackgroundColor;
  std::vector<Ref<Text>> RewardAmountTextMeshes;
  Ref<Economy::EconomySystemVFX> EconomySystemVFX;

  bool shown_ = false;
  bool claiming_ = false;
  /// The animator's speed is nought.
  bool held_ = false;
  Action after_claim_;

  PELLMAR_FIELDS(BackgroundColor, RewardAmountTextMeshes, EconomySystemVFX)
  PELLMAR_OPERATIONS(Claimed)
};

}  // namespace Pellmar::Offers
