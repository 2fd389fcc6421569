#pragma once

#include "core/scene_singleton.h"
#include "engine/time/date_time.h"
#include "gameplay/powerups/power_up_configs.h"
#include "types/level_key.h"

namespace Pellmar {
struct PurchaseData;
}  // namespace Pellmar

namespace Pellmar::Gameplay {

class PowerUp;

/// The one owner of the power-ups' inventories and unlimited windows, and of what a use costs.
class PowerUpsController : public SceneSingleton<PowerUpsController> {
  PELLMAR_CLASS(PowerUpsController, SceneSingleton<PowerUpsController>)

 public:
  /// With the new inventory, or with -1 when an unlimited window was set.
  static inline Event<PowerUpType, int> OnPowerUpUsesSet;
  /// Items picked up from the board raise nothing.
  static inline Event<PowerUpType> OnPowerUpUsed;

  bool IsAddingExtraTime = false;

  /// Gives the starting inventory of every type that the save does not know yet.
  void Initialize();
  static const Pellmar::PowerUpConfigs& PowerUpConfigs();

  int NumberOfUses(PowerUpType type) const { return GetPowerUpInventory(type); }
  int GetPowerUpInventory(PowerUpType type) const;
  void SetNumberOfPowerUpInventory(PowerUpType type, int inventory);
  void AddToInventory(PowerUpType type, int add) { SetNumberOfPowerUpInventory(type, NumberOfUses(type) + add); }
  /// The inventory may go below zero.
  void SinkFromInventory(PowerUpType type, int sink) { AddToInventory(type, -sink); }
  void PowerUpsReward(const OrderedMap<PowerUpType, int>& power_up_rewards);

  bool Locked(PowerUpType type) const;
  int UnlockLevel(PowerUpType type) const;
  bool IsUnlockLevel(PowerUpType type) const;

  /// Whether an unlimited window runs, in which uses cost nothing.
  bool Infinite(PowerUpType type, TimeSpan& remaining_time) const;
  bool Infinite(PowerUpType type) const;
  /// Starts a window, or adds to the running one.
  void SetPowerUpInfinite(PowerUpType type, float minutes);

  /// False when there is nothing to spend.
  bool TryUsePowerUp(PowerUp& power_up, bool free);
  void PowerUpUsed(PowerUpType type);
  int GetPowerUpUses(PowerUpType type) const;
  int GetPowerUpDayStreak(PowerUpType type) const;

  // Since the level began to load.
  int GetPowerUpLevelUses(PowerUpType type) const;
  bool IsBoosterUsed() const { return booster_used_; }
  bool IsPowerUpUsed() const { return power_up_used_; }

  static LevelKey CurrentLevel();
  static std::string CurrentPack() { return CurrentLevel().PackID; }
  static int CurrentChapter();

 private:
  void OnEnable() override;
  void OnLevelBeginLoad();
  void OnPurchased(const PurchaseData& data);
  void CreateSave();
  static void Log(std::string_view message);
  static void LogError(std::string_view message);

  /// A free use waits this long, for its tutorial to get out of the way.
  float PowerUpFTUEDelay = 0.25F;

  OrderedMap<PowerUpType, int> LevelUses;
  bool booster_used_ = false;
  bool power_up_used_ = false;

  PELLMAR_FIELDS(PowerUpFTUEDelay)
};

}  // namespace Pellmar::Gameplay
