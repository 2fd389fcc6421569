#pragma once

#include "economy/rewards/gain_counter.h"
#include "economy/rewards/simple_reward_view.h"
#include "effects/particles_controller.h"
#include "offers/bundles/take_bundle_button.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::Economy {
class EconomySystemVFX;
}  // namespace Pellmar::Economy

namespace Pellmar::PopUps {

/// Offers a bundle of coins to a player who is short of them. Its opener calls `Initialize`.
class ExtraCoinsPopUp : public PopUp {
  PELLMAR_CLASS(ExtraCoinsPopUp, PopUp)

 public:
  /// Without the offer's bundle there is nothing to take, and the button is hidden.
  void Initialize() override;

 private:
  void OnEnable() override;
  void OnBundleGranted();

  Ref<Offers::TakeBundleButton> TakeButton;
  Ref<CvMultipleText> CoinsText;

  PELLMAR_FIELDS(TakeButton, CoinsText)
};

/// Confirms the bundle that was granted last, and leads on to its chest when it has one.
class StoreSuccessPopUp : public PopUp {
  PELLMAR_CLASS(StoreSuccessPopUp, PopUp)

 public:
  void ClaimPressed();
  void OnSystemBackHandler() override;

  PELLMAR_OPERATIONS(ClaimPressed)

 protected:
  void OnEnable() override;

 private:
  /// One tile for each line of the bundle, in `Contents`; `Box` stands in for a bundle that shows none.
  Template<Rewards::SimpleRewardView> RewardTile;
  Ref<Node> Contents;
  Ref<Node> Box;

  PELLMAR_FIELDS(RewardTile, Contents, Box)
};

/// Shows a bundle that is already granted bursting out of a chest. Its animation runs by itself, and ends it.
class StoreChestPopUp : public PopUp {
  PELLMAR_CLASS(StoreChestPopUp, PopUp)

 public:
  using PopUp::Initialize;
  void Initialize(const Offers::IAPData& data);
  /// Only brings the coin counter up to the balance.
  void Close() override;

  void AppearSound() override;
  void OnChestShown();
  void OnKeyHitChest();
  void OpenSound();
  void RewardCollectedSound();
  /// As the bursts leave the chest: each power-up counter comes in to take its burst.
  void ShowGains() const;

 private:
  void OnDisable() override;
  void ShowCoins(const Offers::IAPReward* line) const;
  /// The next free counter takes the burst of a power-up line, which then flies to it.
  void AimAtCounter(ParticlesController& burst, const Offers::IAPReward& line);

  Ref<Economy::EconomySystemVFX> CoinsVFX;
  Ref<CvMultipleText> CoinsCountText;
  /// By `PowerUpType`.
  std::vector<Ref<ParticlesController>> PowerUpsVFX;
  Ref<ParticlesController> LivesVFX;
  /// No page shows how many power-ups the player holds, so the chest counts them itself; each has a target of its
  /// own. Those not needed hide.
  std::vector<Ref<Rewards::GainCounter>> PowerUpCounters;
  std::vector<std::pair<Ref<Rewards::GainCounter>, Reward>> gains_;

  PELLMAR_FIELDS(CoinsVFX, CoinsCountText, PowerUpsVFX, LivesVFX, PowerUpCounters)
  PELLMAR_OPERATIONS(OnChestShown, OnKeyHitChest, OpenSound, RewardCollectedSound, ShowGains)
};

}  // namespace Pellmar::PopUps
