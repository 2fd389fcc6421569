#pragma once

#include "effects/feedback_effects.h"
#include "effects/particles_controller.h"
#include "types/currency.h"

namespace Pellmar::Economy {

/// Coins that fly to the counter, each carrying its share of an amount that has been granted already.
class EconomySystemVFX : public Effect {
  PELLMAR_CLASS(EconomySystemVFX, Effect)

 public:
  Pellmar::Currency Currency = Pellmar::Currency::Coins;
  /// Shows the figure and plays the sound when it is enabled.
  bool PlayOnAwake = true;
  /// The coins for one particle; or, with `Logarithmic`, at least 2.
  int Multiplier = 1;
  bool Logarithmic = false;
  /// Shows a floating "+120".
  bool NumberFeedback = false;
  bool PlaysSound = false;

  int Value = 0;
  /// What the particles that are still flying carry.
  int TempValue = 0;
  int ParticlesToSpawn = 0;
  /// What the counter will show in the end.
  int TotalCurreny = 0;

  /// These prepare the particles for their next play.
  void SetValue(int value);
  void Setup(int value, int mult, int interval, bool logarithmic);
  /// These play them too, `interval` seconds apart.
  void SpawnCurrencyParticles(int value);
  void SpawnCurrencyParticles(int value, float interval);
  void SpawnCurrencyParticles(int value, int mult, float interval, bool logarithmic);

  static int CalculatePaticlesToSpawn(int value, int multiplier, bool log);
  int PerParticleValue() const { return ParticlesToSpawn > 0 ? Value / ParticlesToSpawn : 0; }
  /// Hands out the coins of so many particles.
  int ReceiveParticleValue(int particles);
  void PlaySound() const;

 private:
  void OnEnable() override;

  void Load(int value);
  void AimAtTotal();
  void ShowFigure();

  Ref<ParticlesController> CurrencyParticleController;
  /// Without one, the figure comes from the pool and shows at `PositionOffset`.
  Ref<VFX::AmmountFeedbackEffect> AmmountFeedbackEffect;
  Vec3 PositionOffset{0};

  PELLMAR_FIELDS(Currency, PlayOnAwake, Multiplier, Logarithmic, NumberFeedback, PlaysSound, CurrencyParticleController,
                 AmmountFeedbackEffect, PositionOffset)
  PELLMAR_OPERATIONS(PlaySound)
};

}  // namespace Pellmar::Economy
