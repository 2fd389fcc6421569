#pragma once

#include "engine/canvas/controls.h"
#include "types/reward.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::Rewards {
class RewardView;
}  // namespace Pellmar::Rewards

namespace Pellmar::PopUps {

/// Presents rewards as a box that one tap opens and another puts away. It grants nothing: the caller does, and then
/// calls `PopUpsManager::ShowPopUp<GiftPopUp>()->Init(rewards, reason)`.
class GiftPopUp : public PopUp {
  PELLMAR_CLASS(GiftPopUp, PopUp)

 public:
  enum class State { Closed, Opening, Opened };

  static constexpr const char* GIFT_OPEN = "Giftbox_Open";
  static constexpr const char* GIFT_OPENED = "Giftbox_Opened";
  static constexpr const char* GIFT_HIDE = "Giftbox_Hide";

  std::vector<Reward> Rewards;
  std::string Reason;
  State CurrentState = State::Closed;

  Ref<GiftPopUp> Init(std::vector<Reward> tier_rewards, std::string reason);
  /// Tints the box; call it after `Init`.
  Ref<GiftPopUp> Color(Engine::Color color);

  void OnTapped();
  void GiftOpened() { CurrentState = State::Opened; }
  void ResetGift();
  void Close() override;

  void AppearSound() override;
  void OpenSound();
  void RewardCollectedSound();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Button> TapButton;
  Ref<Node> RewardedPowerUpsTransform;
  std::vector<Ref<Image>> ColoredImages;
  Engine::Color DefaultColor;

  std::vector<Ref<Pellmar::Rewards::RewardView>> RewardViews;
  bool hiding_ = false;

  PELLMAR_FIELDS(TapButton, RewardedPowerUpsTransform, ColoredImages, DefaultColor)
  PELLMAR_OPERATIONS(GiftOpened, OpenSound, RewardCollectedSound)
};

}  // namespace Pellmar::PopUps
