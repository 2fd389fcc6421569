#pragma once

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "progression/upgrades/upgrade_progression_system_controller.h"
#include "ui/buttons/corvane_button.h"
#include "ui/tabs/tab_view.h"

namespace Pellmar::Progression {

/// One book of the library; a tap opens its upgrade popup.
class BookUpgradeView : public Component {
  PELLMAR_CLASS(BookUpgradeView, Component)

 public:
  PELLMAR_NESTED_ENUM(OverlayState, Locked, Unlocked, Upgradable)

  /// A record of the save, or null for an empty place.
  void Initialize(const Save::UpgradeData* upgrade_data);
  bool Initialized() const { return initialized_; }
  void Refresh();

  static OverlayState GetOverlayState(const Save::UpgradeData& record);
  static float GetProgress(const Save::UpgradeData& record, const UpgradeProgression& row);
  /// Shows the overlays up to that of `state`.
  void SetOverlay(OverlayState state);

 private:
  void OnEnable() override;
  void OnClick();

  const Save::UpgradeData* UpgradeData = nullptr;
  Ref<Text> CurrentLevel;
  std::vector<Ref<Image>> Icons;
  Ref<Image> ProgressBar;
  std::vector<Ref<CorvaneButton>> UpgradeButtons;
  std::vector<Ref<Node>> Overlays;
  bool initialized_ = false;

  PELLMAR_FIELDS(CurrentLevel, Icons, ProgressBar, UpgradeButtons, Overlays)
};

/// The Upgrades page: the saved books, in their order.
class UpgradeProgressionSystemView : public TabView {
  PELLMAR_CLASS(UpgradeProgressionSystemView, TabView)

 public:
  using TabView::Initialize;
  void Initialize(const UpgradeProgressionSystemModel& model);
  void Refresh(const UpgradeProgressionSystemModel& model);

 private:
  std::vector<Ref<BookUpgradeView>> BookUpgradeViews;

  PELLMAR_FIELDS(BookUpgradeViews)
};

/// A book's level now and after its upgrade. The triggers are "Upgradble" and "Upgraded".
class BookSectionView : public Component {
  PELLMAR_CLASS(BookSectionView, Component)

 public:
  void UpdateText(const std::string& book_level, const std::string& upgraded_book_level);
  void SetState(const std::string& trigger) { Animator->SetTrigger(trigger); }

 private:
  Ref<Text> BookLevel;
  Ref<Text> UpgradedBookLevel;
  Ref<Engine::Animator> Animator;

  PELLMAR_FIELDS(BookLevel, UpgradedBookLevel, Animator)
};

}  // namespace Pellmar::Progression
