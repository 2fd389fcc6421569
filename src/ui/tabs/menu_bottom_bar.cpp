/*
 * Keeps the selected page button in step with the tab that is shown. Taps and tab changes both
 * arrive at SelectButton, which marks the button, locks the bar and starts WaitForTransition. That
 * routine unlocks the bar once the button animations are done, and after a delay marks the current
 * tab again. MakeCurrent does the marking alone, without a lock, for use when no switch has to be
 * awaited.
 */
#include "ui/tabs/menu_bottom_bar.h"

#include "core/coroutine_manager.h"
#include "core/device_detector.h"
#include "ui/input/system_back.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace CorvaneGames::UI {
namespace {

// Tabs and buttons are matched by enumerator name, so renaming one in only one enum breaks the
// link. Callers accept an empty result.
std::optional<MenuBottomBarButtonType> ButtonTypeOf(TabType tab) {
  return ParseEnum<MenuBottomBarButtonType>(EnumName(tab));
}

void LogStep(std::string_view message) {
  Log::Info("<{0}> {1}", "MenuBottomBar", message);
}

}  // namespace

void MenuBottomBar::OnCreate() {
  Base::OnCreate();
  for (const Ref<MenuBottomBarButton>& button : GetAllInChildren<MenuBottomBarButton>()) {
    ButtonsMap[button->ButtonType] = button;
    button->Deselect();
    button->OnBottomBarButtonClicked.Subscribe(this, &MenuBottomBar::SelectButton);
  }
  if (DeviceDetector::GetDeviceType() != DeviceType::Phone) FitTablet();
  TabController::TabShowing.Subscribe(this, &MenuBottomBar::FollowTab);
}

void MenuBottomBar::OnEnable() {
  MarkCurrentTab();
  // This is read only on enabling, so a later change of the pack shows at the next one.
  InfiniteBG->SetActive(IsInfinitePack());
  Listen(Get<SystemBackHandler>()->OnSystemBack, &MenuBottomBar::OnSystemBack);
}

void MenuBottomBar::FitTablet() const {
  // The row must give up control of the widths, or its layout would compete with the fixed
  // itemWidth set below. Heights are kept.
  buttonsGroup->ExpandWidth = buttonsGroup->ControlWidth = false;
  for (const auto& [type, button] : ButtonsMap) {
    if (const Ref<LayoutElement> share = button->Get<LayoutElement>()) share->SetEnabled(false);
    button->Box().SetSize({itemWidth, button->Box().Size().y});
  }
}

void MenuBottomBar::MarkCurrentTab() {
  const std::optional<MenuBottomBarButtonType> type = ButtonTypeOf(TabController::Instance()->CurrentTabType());
  // A tab without a button leaves the present marking as it is.
  if (type && ButtonsMap.Contains(*type)) MakeCurrent(ButtonsMap.At(*type));
}

void MenuBottomBar::FollowTab(TabType tab) {
  if (const std::optional<MenuBottomBarButtonType> type = ButtonTypeOf(tab)) SelectButton(*type);
}

void MenuBottomBar::OnSystemBack() const {
  if (InputEnabled) PopUpsManager::ShowPopUp(PopUpType::Quit);
}

void MenuBottomBar::SelectButton(MenuBottomBarButtonType type) {
  // This also drops tab changes that arrive through FollowTab during a lock; the last step of
  // WaitForTransition makes up for them.
  if (!InputEnabled || TabController::Instance()->IsCollectingGift) return;
  if (!ButtonsMap.Contains(type)) return Fault("The bottom bar has no {} button", type);
  LogStep(fmt::format("SelectButton({0})", type));
  const Ref<MenuBottomBarButton> button = ButtonsMap.At(type);
  // Tapping the current button again must not overwrite previous_ with that same button.
  if (current_ && current_ != button) {
    LogStep(fmt::format("{0}.Deselect()", current_->ButtonType));
    previous_ = current_;
  }
  // This has to be read before MakeCurrent, which selects the button; read afterwards it would be
  // true each time and the bar would never lock.
  const bool was_selected = button->IsSelected();
  MakeCurrent(button);
  if (was_selected) return;
  SetInput(false);
  unlock_.Stop();
  unlock_ = CoroutineManager::StartCoroutine(WaitForTransition(), this);
}

void MenuBottomBar::MakeCurrent(const Ref<MenuBottomBarButton>& button) {
  current_ = button;
  if (!button->IsSelected()) {
    LogStep(fmt::format("{0}.Select()", button->ButtonType));
    button->Select();
  }
  // All others are deselected, not just the previous one, so a single button stays selected
  // whichever path led here.
  for (const auto& [type, other] : ButtonsMap) {
    if (other == button) continue;
    other->Deselect();
    // Its selection animation was cut short, and would never report.
    other->ActionTransitionFinished();
  }
}

// Goes back without locking the bar. If A was left for B, B is deselected and A becomes current,
// while previous_ stays A. With no previous button it falls back to Home through SelectButton,
// which ignores the call during a lock. Without waiting, the transitions are reported as finished
// at once.
void MenuBottomBar::SelectPreviousButton(bool wait_for_transition) {
  if (current_) {
    current_->Deselect();
    if (!wait_for_transition) current_->ActionTransitionFinished();
  }
  if (previous_) {
    current_ = previous_;
    if (current_->IsSelected()) return;
    current_->Select();
  } else {
    SelectButton(MenuBottomBarButtonType::Home);
  }
  if (current_ && !wait_for_transition) current_->ActionTransitionFinished();
}

Routine MenuBottomBar::WaitForTransition() {
  // Both the arriving and the leaving button must be done; until a first switch there is no
  // previous one to wait for.
  co_await Until([this] { return current_->TransitionFinished && (!previous_ || previous_->TransitionFinished); });
  LogStep(fmt::format("{0}.OnActionTransitionFinished -= EnableInput", current_->ButtonType));
  // The page has arrived, so the bar takes taps again at once; a tap meanwhile starts this wait anew.
  SetInput(true);
  co_await Seconds(UnlockDelay);
  // The game may have switched again during the wait.
  MarkCurrentTab();
}

void MenuBottomBar::SetInput(bool state) {
  Get<CanvasGroup>()->TakesInput = state;
  // The canvas group and the buttons stop taps, while this flag also stops calls from code and the
  // back key.
  InputEnabled = state;
  for (const auto& [type, button] : ButtonsMap) button->SetButtonEnabled(state, false);
  LogStep(fmt::format("InputEnabled = {0}", state ? "True" : "False"));
}

void MenuBottomBar::Shown() {
  Base::Shown();
  // The flag starts false, so selections and the back key are ignored until the bar has been shown
  // or SetInput(true) is called.
  InputEnabled = true;
}

PELLMAR_REGISTER(MenuBottomBar)

}  // namespace CorvaneGames::UI
