#pragma once

#include "menus/overlay/main_menu_play_button.h"
#include "ui/tabs/tab_view.h"

namespace Pellmar::BoxTower {
class BoxTowerContestButton;
}  // namespace Pellmar::BoxTower

namespace Pellmar {

/// The play button and the floating buttons, over the Home and Box Tower pages.
class MenuOverlay : public TabOverlay {
  PELLMAR_CLASS(MenuOverlay, TabOverlay)

 public:
  using TabOverlay::Initialize;
  void Initialize(TabType tab_type);
  void Hide(bool instant) override;
  void ShowFloatingButtons(bool instant) const { FloatingButtons->Show(instant); }
  void HideFloatingButtons(bool instant) const { FloatingButtons->Hide(instant); }

 private:
  Ref<UI::MainMenuPlayButton> PlayButton;
  Ref<BoxTower::BoxTowerContestButton> BoxTowerContestButton;
  /// Its bool "BoxTower" makes room beside the play button.
  Ref<Engine::Animator> ButtonsAnimator;
  Ref<TabOverlay> FloatingButtons;

  PELLMAR_FIELDS(PlayButton, BoxTowerContestButton, ButtonsAnimator, FloatingButtons)
};

}  // namespace Pellmar
