#pragma once

#include "engine/animation/animator.h"
#include "ui/tabs/tab_type.h"

namespace CorvaneGames::Tab {

/// Decoration over a page. Its animator has the bools "Show" and "Instant", and calls `Shown` and `Hidden`.
class TabOverlay : public Component {
  PELLMAR_CLASS(TabOverlay, Component)

 public:
  static constexpr std::string_view SHOW_KEY = "Show";

  Ref<Engine::Animator> Animator() const { return Get<Engine::Animator>(); }

  virtual void Initialize() {}
  virtual void Show(bool instant);
  virtual void Hide(bool instant);
  virtual void Shown() {}
  virtual void Hidden() { SetActive(false); }
  void SetInstant(bool instant) const { Animator()->SetBool("Instant", instant); }

  PELLMAR_OPERATIONS(Show, Hide, Shown, Hidden)
};

/// One full-screen page of the menu; its template extends "UI/Page". Its animations call `OnShown` and `OnHidden`.
class TabView : public Component {
  PELLMAR_CLASS(TabView, Component)

 public:
  static constexpr std::string_view SHOW_KEY = "Show";

  Tab::TabType TabType = Tab::TabType::None;
  Ref<TabOverlay> Overlay;
  /// The overlay appears with the page.
  bool ShowOverlayTabShown = false;

  /// The page is in place.
  bool Shown = false;
  Event<Tab::TabType> OnTabShown;
  Event<Tab::TabType> OnTabHidden;

  int Index() const { return GetNode().SiblingIndex(); }
  Ref<Engine::Animator> Animator() const { return Get<Engine::Animator>(); }

  virtual void Activate();
  virtual void Deactivate();
  /// With every activation.
  virtual void Initialize();
  virtual void Show(bool instant, TabDirection direction);
  virtual void Hide(bool instant, TabDirection direction);
  virtual void OnShown();
  virtual void OnHidden();
  virtual void SetInputEnabled(bool enabled);

  PELLMAR_FIELDS(TabType, Overlay, ShowOverlayTabShown)
  PELLMAR_OPERATIONS(OnShown, OnHidden, SetInputEnabled)

 private:
  void Animate(bool show, bool instant, TabDirection direction) const;
  void EnableCanvas(bool enabled) const;
};

}  // namespace CorvaneGames::Tab
