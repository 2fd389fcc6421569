#pragma once

#include "gameplay/powerups/power_up.h"

namespace Pellmar::Engine {
class Toggle;
}  // namespace Pellmar::Engine

namespace Pellmar::Gameplay {

/// A power-up that is ticked before a level and fired by the reveal at its start, when the popup that holds it has
/// long closed. Its toggle starts off whenever it is shown.
class Booster : public PowerUp {
  PELLMAR_CLASS(Booster, PowerUp)

 public:
  static inline Event<PowerUpType, bool> OnBoosterToggled;

  bool GameplayPowerUp() const override { return false; }
  /// Ticked, or in an unlimited window.
  bool IsSelected() const;
  Ref<Node> ToggleObject() const;
  void ToggleClicked(bool state);
  /// False unless it is selected.
  bool TryUseBooster();
  void UpdateOverlay() override;

  /// The toggle's last state, on this device.
  virtual bool BoosterSave() const = 0;
  virtual void SetBoosterSave(bool state) = 0;

 protected:
  void OnEnable() override;
  /// A booster forgets its lesson when it hides.
  void OnDisable() override { ftue_view_ = nullptr; }

 private:
  void Untick() const;

  Ref<Toggle> BoosterToggle;
  Ref<Node> TickBase;

  PELLMAR_FIELDS(BoosterToggle, TickBase)
};

class PowerUpExtraTime : public Booster {
  PELLMAR_CLASS(PowerUpExtraTime, Booster)

 public:
  /// Before and after the seconds are added.
  static inline Event<> OnExtraTimeUsed;
  static inline Event<> OnExtraTimeAdded;

  PowerUpType Type() const override { return PowerUpType::ExtraTime; }
  Ref<FTUE::FTUEView> ExtraTimeFTUEView() const { return ftue_view_; }
  void UsePowerUp() override { ActivateExtraTimeBooster(); }
  void ActivateExtraTimeBooster();
  /// The chapter screen is not in the way.
  static bool IsPrologueShowing();
  bool BoosterSave() const override;
  void SetBoosterSave(bool state) override;

  // For testers. The spelling must stay.
  void TestAdd1HourInfinite() const { AddWindow(60); }
  void TestRemove1HourInfinite() const { AddWindow(-60); }
  void TestAdd30SecInfinte() const { AddWindow(0.5F); }
  void TestRemove30SecInfinte() const { AddWindow(-0.5F); }

 private:
  void AddWindow(float minutes) const;

  int ExtraTime = 60;

  PELLMAR_FIELDS(ExtraTime)
};

class PowerUpRemoveItems : public Booster {
  PELLMAR_CLASS(PowerUpRemoveItems, Booster)

 public:
  PowerUpType Type() const override { return PowerUpType::RemoveItems; }
  Ref<FTUE::FTUEView> RemoveItemsFTUEView() const { return ftue_view_; }
  void UsePowerUp() override;
  /// Strikes from a world position, as soon as no extra time is being added.
  void ActivateRemoveItemBooster(Vec3 center);
  /// Plays the reveal of this booster alone, and strikes without spending anything.
  void EnableRemoveItemPopUp();
  static bool IsExtraTimePowerUpUnused();
  /// The chapter screen is not in the way.
  static bool CanShowPopUp() { return PowerUpExtraTime::IsPrologueShowing(); }
  bool BoosterSave() const override;
  void SetBoosterSave(bool state) override;

 private:
  float InitialDelay = 1;
  float ItemsToDeleteCount = 6;

  PELLMAR_FIELDS(InitialDelay, ItemsToDeleteCount)
};

}  // namespace Pellmar::Gameplay
