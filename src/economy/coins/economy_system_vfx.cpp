/*
 * Splits an amount of coins over a burst of particles and hands each share out as they land. Load
 * stores the amount, works out the particle count and sets the total the counter is to reach, so
 * it has to run before the burst size is passed on. ReceiveParticleValue then drains TempValue,
 * while Value stays whole for the figure and the size of a share.
 */
#include "economy/coins/economy_system_vfx.h"

#include "audio/audio_manager.h"
#include "economy/coins/economy_system_view.h"
#include "effects/effects_controller.h"

namespace Pellmar::Economy {

PELLMAR_REGISTER(EconomySystemVFX)

void EconomySystemVFX::OnEnable() {
  // Comes before the early return, so the target follows the counter's present number even when no
  // figure is shown.
  AimAtTotal();
  if (!PlayOnAwake || Value <= 0 || !NumberFeedback) return;
  ShowFigure();
  PlaySound();
}

void EconomySystemVFX::Load(int value) {
  TempValue = Value = value;
  ParticlesToSpawn = CalculatePaticlesToSpawn(value, Multiplier, Logarithmic);
  AimAtTotal();
}

void EconomySystemVFX::AimAtTotal() {
  const Ref<EconomySystemView> counter = EconomySystemController::CurrencyEcnonmyView(Currency);
  TotalCurreny = (counter ? counter->CurrentCurrency() : 0) + Value;
}

void EconomySystemVFX::SetValue(int value) {
  Load(value);
  CurrencyParticleController->SetBurst(ParticlesToSpawn);
  if (NumberFeedback && AmmountFeedbackEffect) AmmountFeedbackEffect->Init(static_cast<float>(value), 1);
}

void EconomySystemVFX::Setup(int value, int mult, int interval, bool logarithmic) {
  Multiplier = mult;
  Logarithmic = logarithmic;
  SetValue(value);
  CurrencyParticleController->SetBurst(ParticlesToSpawn, static_cast<float>(interval));
}

void EconomySystemVFX::SpawnCurrencyParticles(int value) {
  SetValue(value);
  CurrencyParticleController->PlayOneShot();
  PlaySound();
}

void EconomySystemVFX::SpawnCurrencyParticles(int value, float interval) {
  Load(value);
  CurrencyParticleController->SetBurst(ParticlesToSpawn, interval);
  CurrencyParticleController->PlayOneShot();
  PlaySound();
}

void EconomySystemVFX::SpawnCurrencyParticles(int value, int mult, float interval, bool logarithmic) {
  Multiplier = mult;
  Logarithmic = logarithmic;
  SpawnCurrencyParticles(value, interval);
  if (NumberFeedback && value > 0) ShowFigure();
}

int EconomySystemVFX::CalculatePaticlesToSpawn(int value, int multiplier, bool log) {
  // The logarithmic mode uses the multiplier only in this check. There 10 coins give log2(10) + 1
  // = 4.32, so 4 particles; the linear mode with a multiplier of 5 gives 10 / 5 = 2.
  if (value < 1 || multiplier < (log ? 2 : 1)) return 0;
  return log ? static_cast<int>(std::nearbyint(std::log2(static_cast<float>(value)) + 1)) : value / multiplier;
}

int EconomySystemVFX::ReceiveParticleValue(int particles) {
  // A share is rounded down: 10 coins on 4 particles are 2 each, so 8 are handed out and 2 stay in
  // TempValue.
  const int coins = std::min(TempValue, particles * PerParticleValue());
  TempValue -= coins;
  return coins;
}

void EconomySystemVFX::ShowFigure() {
  Ref<VFX::AmmountFeedbackEffect> figure = AmmountFeedbackEffect;
  if (figure) {
    figure->StartEffect();
  } else {
    figure = EffectsController::Instance()->ShowEffect<VFX::AmmountFeedbackEffect>(
        GetNode().Position() + PositionOffset, {.Placing = EffectPlacing::UI});
  }
  if (figure) figure->Init(static_cast<float>(Value), 1);
}

void EconomySystemVFX::PlaySound() const {
  if (PlaysSound && Currency == Pellmar::Currency::Coins) AudioManager::PlaySFX(AudioConsts::ECONOMY_VFX_COINS);
}

}  // namespace Pellmar::Economy
