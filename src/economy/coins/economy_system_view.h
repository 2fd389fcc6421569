#pragma once

#include "economy/coins/economy_system_controller.h"
#include "effects/particle_receivers.h"
#include "engine/text/text.h"

namespace Pellmar::Economy {

class EconomySystemVFX;

/// A coin counter. It may lag behind the balance, to count up as the coins of a fly-in land on it; coins
/// that no fly-in brings are added once no popup has been open for a moment.
class EconomySystemView : public Component {
  PELLMAR_CLASS(EconomySystemView, Component)

 public:
  Pellmar::Currency Currency = Pellmar::Currency::Coins;

  /// It has written its first value.
  bool Initialized() const { return initialized_; }
  int TotalCurrency() const { return EconomySystemController::Instance()->GetCurrency(Currency); }
  /// The number that it shows; the balance until it has shown one.
  int CurrentCurrency() const { return initialized_ ? shown_ : TotalCurrency(); }

  void Refresh(const EconomySystemModel& model, bool update_text);
  void UpdateView(const Ref<EconomySystemView>& view, int current_currency);
  /// Counts quickly to the balance, and takes the other counters along.
  void ForceUpdate();
  /// The same on any counter of that currency.
  static void CatchUp(Pellmar::Currency currency);

  void OnCurrencyHit(int number, const Ref<Node>& particles);
  void OnFinalCurrencyHit(const Ref<Node>& particles);
  static void PlaySound(Pellmar::Currency currency);
  static void PlayVibration(Pellmar::Currency currency);
  void PlayAddAnimation() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void Write(int number);
  Ref<EconomySystemVFX> FlyInOf(const Ref<Node>& particles) const;
  int LimitOf(const EconomySystemVFX& fly_in) const;

  Ref<Text> CurrencyText;
  Ref<ParticlesColliderController> CurrencyParticlesColliderController;
  int shown_ = 0;
  float seconds_behind_ = 0;
  bool initialized_ = false;

  PELLMAR_FIELDS(Currency, CurrencyText, CurrencyParticlesColliderController)
  PELLMAR_OPERATIONS(ForceUpdate)
};

}  // namespace Pellmar::Economy
