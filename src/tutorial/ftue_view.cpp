/*
 * Runs one tutorial view from activation to deactivation. `OnEnable` starts the show animation,
 * and the closing calls end in `Hide`, which only stops the timer and clears the animator's flag;
 * the animation then calls `Closed`, which frees the touches, starts the next view and deactivates
 * this one. Views are pooled, so what one show sets up must be undone or survive being set up
 * again.
 */
#include "tutorial/ftue_view.h"

#include "localization/tessiv_text.h"
#include "tutorial/ftue_configs.h"
#include "tutorial/ftue_controller.h"
#include "ui/input/cv_input_module.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::FTUE {
namespace {

/// The fraction of the show animation that a skip jumps to; its events lie after it.
constexpr float SkipPoint = 0.85F;
constexpr float OverlayGrowth = 100;

void Place(const Ref<Node>& node, Vec2 position) {
  if (node) node->SetLocalPosition({position, node->LocalPosition().z});
}

}  // namespace

PELLMAR_REGISTER(FTUEView)
PELLMAR_REGISTER(CloseFTUEBTN)

void FTUEView::OnEnable() {
  Show();
  EnableSkipButtons(true);
  const std::string key = FTUEController::FTUEConfigs().FTUETextConfigs.KeyOf(Type);
  if (ABTestText && !key.empty()) ABTestText->SetTextByKey(key);
  if (CloseOnOtherAction) {
    Listen(PopUpsManager::OnPopupShow, &Self::Close);
    Listen(TabController::TabShowing, &Self::Close);
  }
  if (const Ref<SystemBackHandler> back = BackHandler()) Listen(back->OnSystemBack, &Self::BackPressed);
}

void FTUEView::OnDisable() {
  // A reused view would otherwise follow the old target until given a new one.
  target_ = nullptr;
  if (const Ref<SystemBackHandler> back = BackHandler()) back->PassesOn = false;
}

void FTUEView::BackPressed() {
  // A close button that is also the view's action stands for the action, which the key does not take.
  for (const Ref<CloseFTUEBTN>& close : GetAllInChildren<CloseFTUEBTN>()) {
    if (close->IsInteractable() && &close->GetNode() != (FTUECloseButton ? &FTUECloseButton->GetNode() : nullptr))
      return close->OnButtonClick();
  }
}

void FTUEView::Show() {
  Get<Animator>()->SetBool("Show", true);
}

void FTUEView::Hide() {
  // A view closed early must not have its timer fire later.
  FTUETimer.Stop();
  Get<Animator>()->SetBool("Show", false);
}

void FTUEView::SetTarget(const Ref<Node>& target) {
  // Grows only once, because a pooled view may get a target many times.
  if (Overlay && !std::exchange(overlay_grown_, true)) {
    Overlay->Box().SetSize(Overlay->Box().Size() + Vec2(0, OverlayGrowth));
  }
  target_ = target;
  FollowTarget();
}

void FTUEView::FollowTarget() {
  if (!target_) return;
  const Vec2 center = GetNode().WorldToLocal(target_->Box().WorldCenter());
  // Half the growth moves the box down and keeps its top edge: a height of 400 around 300 spans
  // 100 to 500, and 500 around 250 spans 0 to 500.
  Place(Overlay, center - Vec2(0, OverlayGrowth / 2));
  Place(Icon, center);
  if (const auto finger = Finger()) Place(&finger->GetNode(), center + Vec2(0, target_->Box().Size().y / 2));
}

FTUEView& FTUEView::SetOverlayPosition(Vec3 position) {
  if (Overlay) Overlay->SetPosition(position);
  return *this;
}

FTUEView& FTUEView::SetFingerPosition(Vec3 position) {
  if (const auto finger = Finger()) finger->SetScreenPosition(position);
  return *this;
}

void FTUEView::HideFTUEFinger() {
  if (const auto finger = Finger()) finger->SetActive(false);
}

void FTUEView::RestrictInputTo(const Ref<Node>& control) const {
  std::vector<Ref<Node>> targets{control};
  for (const Ref<CorvaneButton>& button : SkipButtons) targets.emplace_back(&button->GetNode());
  CvInputModule::Instance()->RestrictInput(targets);
}

void FTUEView::SetFTUECloseAction(Event<>& action) {
  action.Once(WhileEnabled(), [this] { FTUEActionComplete(); });
  if (const Ref<SystemBackHandler> back = BackHandler()) back->PassesOn = true;
}

void FTUEView::FTUEActionClicked() {
  OnFTUEAction.Raise(this);
  if (FTUECloseButton) FTUECloseButton->OnButtonClick();
}

void FTUEView::SkipAnimation() {
  EnableSkipButtons(false);
  Animator& animator = *Get<Animator>();
  // At 0.4 the animation jumps to 0.85; at 0.9 it is left alone, since a jump would go back and
  // could repeat events.
  if (animator.CurrentState() == FTUE_BUBBLE_SHOW && animator.NormalizedTime() < SkipPoint) {
    animator.PlayAt(FTUE_BUBBLE_SHOW, SkipPoint);
  }
}

void FTUEView::EnableSkipButtons(bool enabled) {
  for (const Ref<CorvaneButton>& button : SkipButtons) {
    // Dropped first, so enabling twice does not leave two listeners.
    button->OnClicked.Unsubscribe(this);
    if (enabled) Listen(button->OnClicked, &Self::SkipAnimation);
    if (const Ref<CanvasGroup> group = button->CanvasGroup()) group->Interactable = group->TakesInput = enabled;
  }
}

void FTUEView::Opened() {
  EnableSkipButtons(false);
  OnOpen.Raise();
  if (Timed) FTUETimer = After(FTUETime, [this] { TimeUp(); });
}

void FTUEView::TimeUp() {
  // `Close` leads to `Hide`, which stops this handle; it is emptied first so the running routine
  // does not stop itself.
  FTUETimer = {};
  Close();
  FTUEController::Instance()->HideCurrentFTUE();
}

void FTUEView::Closed() {
  if (const Ref<CvInputModule> input = CvInputModule::Instance()) input->ResetRestriction();
  // After the reset, which would wipe the next view's own restriction, and before `OnClosed`, so
  // the controller already has a new current view when it hears of this one.
  if (NextFTUE) FTUEController::Instance()->ShowFTUE(NextFTUE);
  OnClosed.Raise(this);
  SetActive(false);
}

void CloseFTUEBTN::OnButtonClick() {
  Base::OnButtonClick();
  FTUEController::Instance()->HideCurrentFTUE();
}

}  // namespace Pellmar::FTUE
