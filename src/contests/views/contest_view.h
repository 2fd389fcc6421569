#pragma once

#include "contests/system/contest_configs.h"
#include "contests/views/player_data_view.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::Contest {

class ContestRewardView : public Component {
  PELLMAR_CLASS(ContestRewardView, Component)

 public:
  void Initialize(const Reward& reward);

 private:
  Ref<Image> Icon;
  Ref<CvMultipleText> Quantity;

  PELLMAR_FIELDS(Icon, Quantity)
};

/// A place's rewards in fixed slots. Spare slots stay as they are.
class ContestRewardsView : public Component {
  PELLMAR_CLASS(ContestRewardsView, Component)

 public:
  void Initialize(const Contest::ContestRewards& contest_rewards);

 private:
  std::vector<Ref<ContestRewardView>> ContestRewards;

  PELLMAR_FIELDS(ContestRewards)
};

/// One contestant, on the podium or in the list. Its animator has the integer "Place" and the bool "Self".
/// Only the player's own takes taps, and opens the profile.
class ContestView : public CorvaneButton {
  PELLMAR_CLASS(ContestView, CorvaneButton)

 public:
  Event<Ref<ContestView>, bool> OnDropdownActivate;

  /// `place` counts from 0, and `rewards` is null for a place that has none. True for the player's own row.
  bool Initialize(const PlayerData& player_data, float score, int place, const ContestRewards* rewards);
  void SetPlace(int place) const;
  void SetSetlf(bool self);
  void OnRewardViewClicked();
  void SetRewardsDropdown(bool active);
  void OnButtonClick() override;

 private:
  void OnDisable() override;
  void OnSelfUpdate();

  // Any of these may be missing.
  Ref<CvMultipleText> ScoreText;
  Ref<CvMultipleText> PlaceText;
  Ref<Player::PlayerDataView> PlayerDataView;
  Ref<ContestRewardsView> ContestRewardView;
  bool has_rewards_ = false;

  PELLMAR_FIELDS(ScoreText, PlaceText, PlayerDataView, ContestRewardView)
  PELLMAR_OPERATIONS(OnRewardViewClicked)
};

}  // namespace Pellmar::Contest
