#pragma once

#include <utility>

#include "core/namespaces.h"
#include "engine/animation/animator.h"

namespace CorvaneGames::UI {

/// A bar that slides in and out: its animator has the bools "Show" and "Instant", and its animations call `Shown` and
/// `Hidden` when they end. An instant change reports at once. A hidden bar is switched off. A subclass that overrides
/// `Shown` or `Hidden` calls the base's.
template <class BaseComponent = Component>
class SlidingBar : public BaseComponent {
  PELLMAR_CLASS(SlidingBar, BaseComponent)

 public:
  bool IsShown = false;
  Event<> OnShown;
  Event<> OnHidden;

  void Show(bool instant) {
    this->SetActive(true);
    Showing();
    if (instant) Shown();
    Animate(true, instant);
  }

  void Hide(bool instant) { instant ? Hidden() : Animate(false, false); }

  virtual void Shown() {
    if (!std::exchange(IsShown, true)) OnShown();
  }

  virtual void Hidden() {
    if (!std::exchange(IsShown, false)) return;
    OnHidden();
    this->SetActive(false);
  }

  PELLMAR_OPERATIONS(Show, Hide, Shown, Hidden)

 protected:
  using BaseComponent::BaseComponent;

  /// Once the bar is active, before it reports or moves.
  virtual void Showing() {}

 private:
  void Animate(bool show, bool instant) const {
    const Ref<Animator> animator = this->template Get<Animator>();
    if (!animator) return;
    animator->SetBool("Show", show);
    animator->SetBool("Instant", instant);
  }
};

}  // namespace CorvaneGames::UI
