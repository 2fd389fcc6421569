/*
 * Reads a loaded save through its getters and then checks its counts, for the targets that feed in
 * stored records. ReadEverything() throws the values away, since the point is that reading them
 * must not crash; RequireNoNegativeCounts() stops the run on a count that is too low.
 */
#pragma once

// What the fuzz targets of stored records require of whatever a launch has read.
#include "fuzz/fuzz_support.h"
#include "save/player_save.h"
#include "save/records/power_ups_save_data.h"
#include "types/currency.h"

namespace Pellmar::Fuzz {

inline void ReadEverything(PlayerSave& save) {
  (void)save.Session();
  (void)save.Day();
  (void)save.Lives();
  (void)save.LastGainedLifeTime();
  (void)save.InfiniteLivesStartTime();
  (void)save.InfiniteLivesTime();
  (void)save.LastClaimedLifeTime();
  (void)save.LastClaimedCoinTime();
  (void)save.LastClaimedPrizeTime();
  (void)save.LastGoldenPigUnlock();
  (void)save.StarterPackOfferedTime();
  (void)save.LastGainedPackageDay();
  (void)save.LastNeighborHelpUsedTime();
  // Not a plain read: it works on the streak from whatever claim data was loaded.
  save.UpdateDailyPrizeClaimStreak();
  for (const Currency currency : EnumValues<Currency>()) (void)save.GetCurrency(currency);
  for (const PowerUpType type : EnumValues<PowerUpType>()) {
    TimeSpan remaining;
    (void)save.PowerUpsSave().GetPowerUpInfinite(type, remaining);
  }
}

/// The counts that the game never lets fall below zero.
inline void RequireNoNegativeCounts(PlayerSave& save) {
  for (const Currency currency : EnumValues<Currency>()) Require(save.GetCurrency(currency) >= 0, "a negative balance");
  // Unlike the balances and power-up counts, lives may be -1; only -2 and below stop the run.
  Require(save.Lives() >= -1, "negative lives");
  for (const PowerUpType type : EnumValues<PowerUpType>())
    Require(save.PowerUpsSave().GetPowerUpData(type).Inventory >= 0, "a negative power-up count");
}

}  // namespace Pellmar::Fuzz
