/*
 * Declares the in-level power-up buttons, each of which adds its type and effect to `PowerUp`.
 * Those that change the tray go through `TrayPowerUp`, which narrows `CanUse`; freeze and shuffle
 * keep the base rule. An override of `OnEnable` has to call its base, or the shared listeners are
 * lost.
 */
#pragma once

#include "gameplay/powerups/power_up.h"

namespace Pellmar::Gameplay {

/// A power-up that changes the tray, and so works only while the countdown runs or its own tutorial holds it.
class TrayPowerUp : public PowerUp {
  PELLMAR_CLASS(TrayPowerUp, PowerUp)

 public:
  bool CanUse() const override;

 protected:
  void OnEnable() override;
};

class PowerUpUndo : public TrayPowerUp {
  PELLMAR_CLASS(PowerUpUndo, TrayPowerUp)

 public:
  PowerUpType Type() const override { return PowerUpType::Undo; }
  // Null until `InitFTUE` has been given a view.
  Ref<FTUE::FTUEView> UndoFTUEView() const { return ftue_view_; }
  /// An empty tray only shakes, which costs nothing.
  bool TryUsePowerUp() override;
  void UsePowerUp() override;

 private:
  void OnEnable() override;
};

class PowerUpMagnet : public TrayPowerUp {
  PELLMAR_CLASS(PowerUpMagnet, TrayPowerUp)

 public:
  PowerUpType Type() const override { return PowerUpType::Magnet; }
  Ref<FTUE::FTUEView> MagnetFTUEView() const { return ftue_view_; }
  // Also false while there is nothing to pull, so a tap then costs nothing.
  bool CanUse() const override;
  void UsePowerUp() override;

 private:
  void OnEnable() override;
};

// `CanUse` is not overridden, so only a lock or a use still running makes it false.
class PowerUpFreeze : public PowerUp {
  PELLMAR_CLASS(PowerUpFreeze, PowerUp)

 public:
  PowerUpType Type() const override { return PowerUpType::Freeze; }
  Ref<FTUE::FTUEView> FreezeFTUEView() const { return ftue_view_; }
  void UsePowerUp() override;

 private:
  void OnEnable() override;
};

class PowerUpShuffle : public PowerUp {
  PELLMAR_CLASS(PowerUpShuffle, PowerUp)

 public:
  PowerUpType Type() const override { return PowerUpType::Shuffle; }
  Ref<FTUE::FTUEView> ShuffleFTUEView() const { return ftue_view_; }
  void UsePowerUp() override;

 private:
  void OnEnable() override;
};

}  // namespace Pellmar::Gameplay
