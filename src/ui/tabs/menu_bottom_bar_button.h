#pragma once

#include "ui/buttons/corvane_button.h"
#include "ui/tabs/tab_type.h"

namespace CorvaneGames::UI {

/// A button belongs to the page whose `TabType` has the same name.
PELLMAR_ENUM(MenuBottomBarButtonType, Store, Upgrades, Home, BoxTower, Awards)

/// A button of the bottom bar. Its animator has the bool "Selected", whose animation calls `OnSelected` at its end.
class MenuBottomBarButton : public CorvaneButton {
  PELLMAR_CLASS(MenuBottomBarButton, CorvaneButton)

 public:
  /// Above the bar, so that the raised button covers its neighbours.
  static constexpr int SelectedSortingOrder = 8;

  MenuBottomBarButtonType ButtonType = MenuBottomBarButtonType::Home;
  /// Active only while the endless pack is played.
  std::vector<Ref<Node>> InfiniteToggles;

  bool Enabled = true;
  bool TransitionFinished = false;
  Event<MenuBottomBarButtonType> OnBottomBarButtonClicked;

  bool IsSelected() const { return AnimatorFlag("Selected"); }
  void Select();
  void Deselect();
  virtual void OnSelected() { ActionTransitionFinished(); }
  void ActionTransitionFinished() { TransitionFinished = true; }

  void OnButtonClick() override;
  void SetButtonEnabled(bool enabled, bool update) override;

  PELLMAR_FIELDS(ButtonType, InfiniteToggles)
  PELLMAR_OPERATIONS(OnSelected)

 protected:
  virtual void Selected() {}
  virtual void Deselected() {}
  void OnEnable() override;
};

/// Switches to its page.
class MenuBottomBarTabButton : public MenuBottomBarButton {
  PELLMAR_CLASS(MenuBottomBarTabButton, MenuBottomBarButton)

 public:
  Tab::TabType TabType = Tab::TabType::Home;

  void OnButtonClick() override;

  PELLMAR_FIELDS(TabType)

 protected:
  void Selected() override;
};

/// These two only announce that their page is coming soon.
class CollectionTabButton : public MenuBottomBarTabButton {
  PELLMAR_CLASS(CollectionTabButton, MenuBottomBarTabButton)

 public:
  void OnButtonClick() override;
};

class UpgradeTabButton : public MenuBottomBarTabButton {
  PELLMAR_CLASS(UpgradeTabButton, MenuBottomBarTabButton)

 public:
  void OnButtonClick() override;
};

}  // namespace CorvaneGames::UI
