#pragma once

#include "core/scene_singleton.h"
#include "engine/canvas/layout.h"
#include "ui/tabs/menu_bottom_bar_button.h"
#include "ui/widgets/sliding_bar.h"

namespace CorvaneGames::UI {

/// The row of page buttons. It follows the shown page, locks itself during a switch, and hands the back key to the quit
/// popup. Its node also carries a canvas group and a back handler.
class MenuBottomBar : public SceneSingleton<MenuBottomBar, SlidingBar<>> {
  PELLMAR_CLASS(MenuBottomBar, SceneSingleton<MenuBottomBar, SlidingBar<>>)

 public:
  /// How long after a switch the bar makes sure that it marks the page shown; it takes taps meanwhile.
  static constexpr float UnlockDelay = 0.5F;

  /// Whether the endless pack is being played. The level packs lie above this layer, and so they set it.
  static inline std::function<bool()> IsInfinitePack = [] { return false; };

  bool InputEnabled = false;

  void Shown() override;

  /// Nothing while the bar is locked.
  void SelectButton(MenuBottomBarButtonType type);
  void SelectPreviousButton(bool wait_for_transition);
  void SetInput(bool state);
  Ref<MenuBottomBarButton> CurrentButton() const { return current_; }
  Ref<MenuBottomBarButton> PreviousButton() const { return previous_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void FitTablet() const;
  void MarkCurrentTab();
  void FollowTab(TabType tab);
  void OnSystemBack() const;
  void MakeCurrent(const Ref<MenuBottomBarButton>& button);
  Routine WaitForTransition();

  /// Active only while the endless pack is played.
  Ref<Node> InfiniteBG;
  Ref<Row> buttonsGroup;
  /// Of each button on a tablet.
  float itemWidth = 220;

  OrderedMap<MenuBottomBarButtonType, Ref<MenuBottomBarButton>> ButtonsMap;
  Ref<MenuBottomBarButton> current_;
  Ref<MenuBottomBarButton> previous_;
  RoutineHandle unlock_;

  PELLMAR_FIELDS(InfiniteBG, buttonsGroup, itemWidth)
};

}  // namespace CorvaneGames::UI
