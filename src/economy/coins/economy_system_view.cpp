/*
 * Keeps a shown number apart from the real balance and brings the two together in three ways. An
 * update with `update_text` writes the balance at once; landing particles add their shares, and
 * the last one settles the rest; and a counter that stays behind for PatienceSeconds counts up by
 * itself. Settling and counting are announced through the controller, so that other counters
 * follow. Every path ends in Write, which also restarts the wait.
 */
#include "economy/coins/economy_system_view.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "economy/coins/economy_system_vfx.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Economy {
namespace {

constexpr float CatchUpSeconds = 0.1F;
/// Longer than a flight of coins, and than the wait between a win and its popup.
constexpr float PatienceSeconds = 2;

}  // namespace

PELLMAR_REGISTER(EconomySystemView)

void EconomySystemView::OnCreate() {
  // Also while it is switched off, or it would come back with coins that have been spent since.
  EconomySystemController::OnEconomySystemUpdate.Subscribe(this, &Self::Refresh);
  EconomySystemController::OnEconomySystemViewUpdated.Subscribe(this, &Self::UpdateView);
}

void EconomySystemView::OnEnable() {
  Listen(CurrencyParticlesColliderController->OnParticlesEntered, &Self::OnCurrencyHit);
  Listen(CurrencyParticlesColliderController->OnLastParticle, &Self::OnFinalCurrencyHit);
  // Only the first time: a counter that is enabled again keeps its number, even one that still
  // lags behind the balance.
  if (!initialized_ && EconomySystemController::Instance()->Initialized()) Write(TotalCurrency());
}

void EconomySystemView::OnUpdate() {
  const bool behind = CurrentCurrency() != TotalCurrency() && !PopUpsManager::PopUpOpen();
  // An open popup sets the wait back to 0 instead of pausing it, so the full time runs again after
  // it closes.
  seconds_behind_ = behind ? seconds_behind_ + Clock::Delta() : 0;
  if (seconds_behind_ < PatienceSeconds) return;
  seconds_behind_ = 0;
  Get<Animator>()->Play("Final");
  ForceUpdate();
}

void EconomySystemView::Write(int number) {
  seconds_behind_ = 0;
  shown_ = number;
  initialized_ = true;
  CurrencyText->SetNumber(number);
}

void EconomySystemView::Refresh(const EconomySystemModel& model, bool update_text) {
  if (!update_text) return;
  // A count still running from ForceUpdate would otherwise write its older numbers over this one.
  Tweens::Kill(this);
  Write(model.GetCurrency(Currency));
}

void EconomySystemView::UpdateView(const Ref<EconomySystemView>& view, int current_currency) {
  // The announcing counter has already written this number itself.
  if (view != this) Write(current_currency);
}

void EconomySystemView::ForceUpdate() {
  const auto show = [this](int number) {
    Write(number);
    EconomySystemController::OnViewUpdated(this, number);
  };
  Tweens::Kill(this);
  // The balance is read again at the end, because it can change while the count towards the
  // earlier total is running.
  Tweens::Number(this, CurrentCurrency(), TotalCurrency(), CatchUpSeconds, show).OnComplete([this, show] {
    show(TotalCurrency());
  });
}

void EconomySystemView::CatchUp(Pellmar::Currency currency) {
  if (const auto counter = EconomySystemController::CurrencyEcnonmyView(currency)) counter->ForceUpdate();
}

Ref<EconomySystemVFX> EconomySystemView::FlyInOf(const Ref<Node>& particles) const {
  const Ref<EconomySystemVFX> fly_in = particles ? particles->GetInParents<EconomySystemVFX>() : nullptr;
  return fly_in && fly_in->Currency == Currency ? fly_in : nullptr;
}

int EconomySystemView::LimitOf(const EconomySystemVFX& fly_in) const {
  // Coins spent during the flight lower the limit. A counter at 100 with a fly-in of 50 aims at
  // 150, but if 30 are spent meanwhile the balance is 120, and so is the limit.
  return std::max(0, std::min(fly_in.TotalCurreny, TotalCurrency()));
}

void EconomySystemView::OnCurrencyHit(int number, const Ref<Node>& particles) {
  const Ref<EconomySystemVFX> fly_in = FlyInOf(particles);
  if (!fly_in) return;
  PlayAddAnimation();
  Write(std::clamp(CurrentCurrency() + fly_in->ReceiveParticleValue(number), 0, LimitOf(*fly_in)));
  PlaySound(Currency);
  PlayVibration(Currency);
}

void EconomySystemView::OnFinalCurrencyHit(const Ref<Node>& particles) {
  const Ref<EconomySystemVFX> fly_in = FlyInOf(particles);
  if (!fly_in) return;
  Get<Animator>()->Play("Final");
  // Adds what rounding left out of the shares: from 100, four particles with 2 of 10 coins each
  // reach 108, and this writes 110.
  Write(LimitOf(*fly_in));
  EconomySystemController::OnViewUpdated(this, shown_);
}

void EconomySystemView::PlaySound(Pellmar::Currency currency) {
  if (currency == Pellmar::Currency::Coins) AudioManager::PlaySFX(AudioConsts::ECONOMY_ADDED_COINS);
}

void EconomySystemView::PlayVibration(Pellmar::Currency currency) {
  if (currency == Pellmar::Currency::Coins) HapticsController::PlayVibration(HapticPreset::SoftImpact);
}

void EconomySystemView::PlayAddAnimation() const {
  Get<Animator>()->Play("Added");
}

}  // namespace Pellmar::Economy
