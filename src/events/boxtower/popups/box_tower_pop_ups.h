#pragma once

#include "economy/rewards/reward_view.h"
#include "engine/text/text.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::BoxTower {

/// Presents a milestone's rewards, which have been granted. The first one leads on to the free support.
class BoxTowerMilestonePopUp : public Rewards::RewardsOverlay {
  PELLMAR_CLASS(BoxTowerMilestonePopUp, Rewards::RewardsOverlay)

 public:
  void Close() override;
};

class BuildSupportButton : public CorvaneButton {
  PELLMAR_CLASS(BuildSupportButton, CorvaneButton)
};

class CraftSupportInfoButton : public CorvaneButton {
  PELLMAR_CLASS(CraftSupportInfoButton, CorvaneButton)

 public:
  void OnButtonClick() override;
};

/// What the next support costs, and the button that builds it. A free one can be left only by building.
class SupportCraftingPopUp : public PopUp {
  PELLMAR_CLASS(SupportCraftingPopUp, PopUp)

 public:
  using PopUp::Initialize;
  void Initialize(bool free);
  void OnBuildSupportButtonClicked();
  /// 0 when a support can be built, else 1.
  void UpdateButtonState(int state) const;
  void AppearSound() override;

 private:
  void OnEnable() override;
  void Refresh() const;

  Ref<BoxTower::BuildSupportButton> BuildSupportButton;
  std::vector<Ref<Text>> Cost;
  /// The first shows when paying, the second when it is free.
  std::vector<Ref<Node>> CostGos;
  std::vector<Ref<Image>> ProgressBars;
  std::vector<Ref<Text>> ProgressTextMeshes;
  std::vector<Ref<Node>> ButtonStates;

  bool Free = false;

  PELLMAR_FIELDS(BuildSupportButton, Cost, CostGos, ProgressBars, ProgressTextMeshes, ButtonStates)
};

/// However it is closed, it leads to the tower and its introduction.
class BoxTowerUnlockedPopUp : public PopUp {
  PELLMAR_CLASS(BoxTowerUnlockedPopUp, PopUp)

 public:
  void OnLetsGoClicked();
  void Close() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  PELLMAR_OPERATIONS(OnLetsGoClicked)
};

/// Says what the tower is, to a player who has not reached it.
class BoxTowerLockedPopUp : public PopUp {
  PELLMAR_CLASS(BoxTowerLockedPopUp, PopUp)

 public:
  void OnClickPlay();

 private:
  void OnEnable() override;

  Ref<CorvaneButton> PlayButton;

  PELLMAR_FIELDS(PlayButton)
};

class NewChallengePopUp : public PopUp {
  PELLMAR_CLASS(NewChallengePopUp, PopUp)

 public:
  /// Shows it for the contest that has just started, and lets the tower's views start over.
  static void Announce();
  void PlayPressed();

  PELLMAR_OPERATIONS(PlayPressed)
};

}  // namespace Pellmar::BoxTower
