#pragma once

#include "core/scene_singleton.h"
#include "engine/time/date_time.h"
#include "progression/combo/combo_system_configs.h"

namespace Pellmar {

struct ComboPigModel {
  /// Banked in this level, also beyond the capacity; never saved.
  int Coins = 0;
  int GoldenPigCoins = 0;
  int GoldenPigCapacity = 0;
  int StartingCapacity = 0;
  /// When the golden pig last broke, in UTC.
  DateTime LastGoldenPigUpgrade;
  /// How long the combo pig has no limit once the golden one is broken, as configured when the pig started.
  TimeSpan GoldenPigTime;
  /// How often the full golden pig has been presented.
  int GoldenPigFilledCount = 0;

  int CurrentCapacity() const { return StartingCapacity; }
  bool GoldenPigFull() const { return GoldenPigCoins >= GoldenPigCapacity; }

  /// Says whether the pig overflows.
  bool GainCoins(int coins);
  /// Says whether there were too few.
  bool RemoveCoins(int coins);
  void SetCoins(int coins) { Coins = coins; }
  void ResetCoins() { Coins = 0; }
  void AddCoinsGoldenPigCoins(int coins) { GoldenPigCoins = std::min(GoldenPigCoins + coins, GoldenPigCapacity); }
  void BreakGoldenPig();
  void DismissGoldenPig() { GoldenPigCoins = 0; }
  void SeenFullGoldenPig() { ++GoldenPigFilledCount; }
};

/// The two piggy banks. The combo pig banks coins with every match of a level and pays out up to its capacity. The
/// golden pig fills over many levels; breaking it pays out and lifts that capacity for a while, when it is "on".
/// An operation that does not apply just now does nothing.
class ComboPigController : public SceneSingleton<ComboPigController> {
  PELLMAR_CLASS(ComboPigController, SceneSingleton<ComboPigController>)

 public:
  static inline Event<ComboPigModel> OnInit;
  static inline Event<int> OnCoinsAdded;
  static inline Event<int> OnCoinsRemoved;
  static inline Event<int> OnCoinsSet;
  static inline Event<> OnGoldenPigOn;
  static inline Event<> OnGoldenPigDismissed;
  static inline Event<> OnTestGoldenPigCoins;

  void Initialize();
  bool Initialized() const { return initialized_; }
  const ComboPigModel& Model() const { return model_; }

  // The combo pig, which is locked in the game's first level.
  bool Locked() const;
  int Coins() const { return model_.Coins; }
  int PigCapacity() const { return GoldenPigOn() ? std::numeric_limits<int>::max() : model_.CurrentCapacity(); }
  int CollectedCoins() const { return std::min(Coins(), PigCapacity()); }
  /// Negative below the capacity.
  int ExtraCoins() const { return GoldenPigOn() ? 0 : Coins() - PigCapacity(); }
  bool Full() const { return !GoldenPigOn() && Coins() >= PigCapacity(); }
  bool CanWatchAd() const { return ExtraCoins() > Configs().MinExtraCoinsThreshold; }
  void GainCoins(int coins);
  void RemoveCoins(int coins);
  void SetCoins(int coins);
  void ResetCoins() { SetCoins(0); }

  // The golden pig.
  bool GoldenPigUnlocked() const;
  int StartLevel() const { return Configs().GoldenPigConfig.StartingLevel; }
  bool GoldenPigOn() const { return TimeUntilGoldenPigExpiration() > TimeSpan::Zero() && GoldenPigUnlocked(); }
  /// Negative once it is over.
  TimeSpan TimeUntilGoldenPigExpiration() const;
  int GoldenPigCoins() const { return model_.GoldenPigCoins; }
  int GoldenPigCapacity() const { return model_.GoldenPigCapacity; }
  int GoldenPigBaseCoins() const { return Configs().GoldenPigConfig.GoldenPigBaseCoins; }
  /// Minutes.
  int GoldenPigTime() const { return Configs().GoldenPigConfig.GoldenPigTime; }
  bool CanBreakGoldenPig() const { return GoldenPigUnlocked() && model_.GoldenPigFull(); }
  /// Its introduction has been shown.
  bool GoldenPigFTUE() const;
  void SetGoldenPigFTUE(bool seen);
  void AddGoldenPigBaseCoins() { AddGoldenPigCoins(GoldenPigBaseCoins()); }
  void AddGoldenPigCoins(int coins);
  bool TryBreakGoldenPig();
  /// Its coins are lost.
  void DismissGoldenPig();
  void SeenFullGoldenPig();
  void SavePigData() const;
  void TestAddGoldenPigCoins();

 private:
  static const ComboPigConfigs& Configs();
  void OnEnable() override;

  ComboPigModel model_;
  bool initialized_ = false;
};

}  // namespace Pellmar
