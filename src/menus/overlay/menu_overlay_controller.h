#pragma once

#include "core/scene_singleton.h"
#include "menus/overlay/menu_overlay.h"
#include "menus/overlay/top_bar.h"

namespace Pellmar {

struct TopBarTheme;

/// Owns what stays in place while pages change: the two top bars, the bottom bar, and the menu overlay with the play
/// button and the floating buttons.
class MenuOverlayController : public SceneSingleton<MenuOverlayController> {
  PELLMAR_CLASS(MenuOverlayController, SceneSingleton<MenuOverlayController>)

 public:
  static bool InputEnabled() { return input_enabled_; }
  /// A page that is busy but lets the player leave passes `tabs`: the bottom bar then stays live alone.
  void EnableInput(bool enabled, bool tabs = false);

  /// Replaces both top bars; the new ones appear with the next switch of page, or `Refresh`.
  void LoadTheme(const TopBarTheme& theme);
  void TabChanged(TabType type);
  /// Sets everything up again for the current page.
  void Refresh();

  /// The gameplay bar on the Game page, else the menu's.
  Ref<TopBar> CurrentTopBar() const;
  Pellmar::TopBarTransition CurrentState() const { return CurrentTopBar()->CurrentState(); }
  Pellmar::TopBarTransition PreviousState() const { return CurrentTopBar()->PreviousState(); }
  void TopBarTransition(Pellmar::TopBarTransition transition) const;
  /// Puts the current bar over or under the popups.
  void BringTopBarUp(bool up) const;
  void BringTopBarBackToPreviousState() const;

  void ShowOverlay(bool instant) const;
  void HideOverlay(bool instant) const;
  void ShowFloatingButtons(bool instant) const;
  void HideFloatingButtons(bool instant) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowGameBars() const;
  void ShowMenuBars() const;

  static inline bool input_enabled_ = true;

  Ref<Pellmar::MenuOverlay> MenuOverlay;
  Ref<Node> TopBarParent;

  Ref<TopBar> MenuTopBar;
  Ref<TopBar> GameplayTopBar;

  PELLMAR_FIELDS(MenuOverlay, TopBarParent)
};

}  // namespace Pellmar
