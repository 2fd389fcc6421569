#pragma once

#include "progression/upgrades/upgrade_views.h"
#include "ui/popups/pop_up.h"

namespace Pellmar::PopUps {

/// One book's progress, and its upgrade for coins. Only `DisabledUpgradeButton`, which covers the button, keeps a book
/// that is not full from being upgraded.
class UpgradePopUp : public PopUp {
  PELLMAR_CLASS(UpgradePopUp, PopUp)

 public:
  static constexpr const char* UPGRADABLE_KEY = "Upgradble";
  static constexpr const char* UPGRADED_KEY = "Upgraded";

  using PopUp::Initialize;
  /// A record of the save.
  void Initialize(const Save::UpgradeData& upgrade_data) { UpgradeData = &upgrade_data; }
  void RefreshView();
  void OnTapped();

 private:
  /// In place of the hint: the book's new level and what each copy now scores.
  void ShowUpgraded() const;
  void OnEnable() override;
  void ShowBook() const;
  void ShowProgress(int target_count, bool upgradable) const;
  void ShowLevels(bool at_last_step) const;

  Ref<Button> TapButton;
  Ref<Node> DisabledUpgradeButton;
  Ref<Text> BookCharacter;
  Ref<Text> BookTitle;
  Ref<Text> BookDescription;
  Ref<Text> UpgradeDescription;
  Ref<Text> Progress;
  Ref<Text> CurrentXPLevel;
  Ref<Text> UpgradeXPLevel;
  std::vector<Ref<Text>> Costs;
  Ref<Image> Icon;
  Ref<Image> ProgressBar;
  Ref<Progression::BookSectionView> BookSectionView;
  /// All that tells of the next upgrade, and is hidden when there is none.
  std::vector<Ref<Node>> NextStep;

  const Save::UpgradeData* UpgradeData = nullptr;

  PELLMAR_FIELDS(TapButton, DisabledUpgradeButton, BookCharacter, BookTitle, BookDescription, UpgradeDescription,
                 Progress, CurrentXPLevel, UpgradeXPLevel, Costs, Icon, ProgressBar, BookSectionView, NextStep)
};

}  // namespace Pellmar::PopUps
