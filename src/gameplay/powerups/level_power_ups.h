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
  bool CanUse() const override;
  void UsePowerUp() override;

 private:
  void OnEnable() override;
};

class PowerUpFreeze : public PowerUp {
  PELLMAR_CLASS(PowerUpFreeze, PowerUp)

 public:
  PowerUpType Type() const override { return PowerUpType::Freeze; }
  void UsePowerUp() override;

 private:
  void OnEnable() override;
};

class PowerUpShuffle : public PowerUp {
  PELLMAR_CLASS(PowerUpShuffle, PowerUp)

 public:
  PowerUpType Type() const override { return PowerUpType::Shuffle; }
  void UsePowerUp() override;

 private:
  void OnEnable() override;
};

}  // namespace Pellmar::Gameplay
