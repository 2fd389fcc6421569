/*
 * Shows and hides a page and its overlay through animator flags. Show and Hide start the
 * animation; OnShown and OnHidden finish the job, called by the animation or, when instant,
 * directly. Shown tells the two states apart, so a repeated call of either ending does nothing.
 */
#include "ui/tabs/tab_view.h"

#include "engine/canvas/canvas.h"

namespace CorvaneGames::Tab {

void TabOverlay::Show(bool instant) {
  SetActive(true);
  SetInstant(instant);
  Animator()->SetBool(SHOW_KEY, true);
}

void TabOverlay::Hide(bool instant) {
  if (instant) SetActive(false);
  SetInstant(instant);
  Animator()->SetBool(SHOW_KEY, false);
}

void TabView::Activate() {
  EnableCanvas(true);
  Initialize();
}

void TabView::Deactivate() {
  EnableCanvas(false);
  Shown = false;
}

void TabView::Initialize() {
  if (Overlay) Overlay->Initialize();
}

void TabView::Show(bool instant, TabDirection direction) {
  Activate();
  SetActive(true);
  Animate(true, instant, direction);
  if (Overlay && ShowOverlayTabShown) Overlay->Show(instant);
  if (instant) OnShown();
}

void TabView::Hide(bool instant, TabDirection direction) {
  Animate(false, instant, direction);
  if (Overlay) Overlay->Hide(instant);
  if (instant) OnHidden();
}

void TabView::OnShown() {
  if (Shown) return;
  OnTabShown(TabType);
  Shown = true;
}

void TabView::OnHidden() {
  // TabContainer clears Shown when it calls a page back on its way out, so a late end of the hide
  // animation cannot switch the page off.
  if (!Shown) return;
  Shown = false;
  OnTabHidden(TabType);
  Deactivate();
  SetActive(false);
}

void TabView::SetInputEnabled(bool enabled) {
  // The canvas stays enabled, unlike in EnableCanvas, so the page remains visible.
  Get<CanvasGroup>()->TakesInput = enabled;
  Get<Canvas>()->TakesInput = enabled;
}

void TabView::Animate(bool show, bool instant, TabDirection direction) const {
  if (!Animator()) return;
  Animator()->SetBool("Instant", instant);
  // Opposite directions differ in sign: Right arrives as 2 and Left as -2.
  Animator()->SetInteger("Direction", static_cast<int>(direction));
  Animator()->SetBool(SHOW_KEY, show);
}

void TabView::EnableCanvas(bool enabled) const {
  Get<Canvas>()->SetEnabled(enabled);
  Get<Canvas>()->TakesInput = enabled;
}

PELLMAR_REGISTER(TabOverlay)
PELLMAR_REGISTER(TabView)

}  // namespace CorvaneGames::Tab
