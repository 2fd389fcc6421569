#include "services/system/system_banner.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"

namespace Pellmar::SystemUI {

void SystemBanner::Fill(const Message& message) {
  Icon->Sprite = message.Icon;
  Title->SetText(message.Title);
  Body->SetText(message.Body);
  on_tap_ = message.OnTap;
  Get<CanvasGroup>()->TakesInput = static_cast<bool>(on_tap_);
}

void SystemBanner::Tap() {
  if (!on_tap_) return;
  Get<Animator>()->SetTrigger("Leave");
  std::exchange(on_tap_, nullptr)();
}

void SystemBanners::OnUpdate() {
  if (showing_ || waiting_.empty()) return;
  const SystemBanner::Message message = std::move(waiting_.front());
  waiting_.pop_front();
  showing_ = SystemCanvas::Show(Banner);
  showing_->Fill(message);
}

PELLMAR_REGISTER(SystemBanner)
PELLMAR_REGISTER(SystemBanners)

}  // namespace Pellmar::SystemUI
