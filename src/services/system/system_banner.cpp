/*
 * Queues messages and shows them one banner at a time. On each update `SystemBanners` checks
 * whether something holds banners back; if so, `MakeWay` sends the current one out and its message
 * returns to the front of the queue. Otherwise the next message comes in after a calm spell.
 */
#include "services/system/system_banner.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/core/clock.h"
#include "tutorial/ftue_controller.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::SystemUI {

void SystemBanner::Fill(Message message) {
  message_ = std::move(message);
  Icon->Sprite = message_.Icon;
  Title->SetText(message_.Title);
  Body->SetText(message_.Body);
  Get<CanvasGroup>()->TakesInput = static_cast<bool>(message_.OnTap);
}

std::optional<SystemBanner::Message> SystemBanner::MakeWay() {
  // This is asked on each held update while the banner slides out, so without the check its
  // message would be queued again and again. A banner already leaving by itself has had its time
  // and is not repeated.
  if (leaving_ || Get<Animator>()->CurrentState() == "Leaving") return std::nullopt;
  Leave();
  return message_;
}

void SystemBanner::Leave() {
  leaving_ = true;
  Get<Animator>()->SetTrigger("Leave");
}

void SystemBanner::Tap() {
  if (!message_.OnTap || leaving_) return;
  // Leaving starts before the action runs, so a second tap is ignored.
  Leave();
  std::exchange(message_.OnTap, nullptr)();
}

bool SystemBanners::InPlayOrTutorial() {
  // Looked up rather than asked for: before the main scene neither exists, and asking would make one. Kept until the
  // scene that holds them goes.
  if (!tabs_) tabs_ = Scenes::Find<TabController>();
  if (tabs_ && tabs_->CurrentTabType() == TabType::Game) return true;
  if (!tutorial_) tutorial_ = Scenes::Find<FTUE::FTUEController>();
  return tutorial_ && tutorial_->IsAnyFTUEShowing();
}

void SystemBanners::OnUpdate() {
  // The scene lookups are skipped when there is no banner to show or hold back.
  const bool held = PopUpsManager::PopUpOpen() || ((showing_ || !waiting_.empty()) && InPlayOrTutorial());
  if (showing_ && held) {
    if (std::optional<SystemBanner::Message> cut_short = showing_->MakeWay())
      waiting_.push_front(*std::move(cut_short));
  }
  // A single held frame restarts the wait from 0. Unscaled time keeps it running when the game's
  // time is slowed or stopped.
  calm_ = held ? 0 : calm_ + Clock::UnscaledDelta();
  if (showing_ || waiting_.empty() || calm_ < CalmSeconds) return;
  SystemBanner::Message message = std::move(waiting_.front());
  waiting_.pop_front();
  showing_ = SystemCanvas::Show(Banner);
  showing_->Fill(std::move(message));
}

PELLMAR_REGISTER(SystemBanner)
PELLMAR_REGISTER(SystemBanners)

}  // namespace Pellmar::SystemUI
