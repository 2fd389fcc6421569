/*
 * Puts lengths of time that no TimeSpan can hold into the save and expects both unlimited lives
 * and a booster to read them as no time at all.
 */
#include "engine/time/wall_clock.h"
#include "save/cloud_save_data.h"
#include "save/records/power_ups_save_data.h"
#include "support/save_test.h"

namespace Pellmar::Testing {
namespace {

using StoredValues = SaveTest;

TEST_F(StoredValues, ALengthOfTimeThatNoSpanHoldsReadsAsNone) {
  PlayerSave& save = Saved();
  for (const float stored :
       {1e38f, -1e38f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    save.Cloud().LivesSaveData.InfiniteLivesTime = stored;
    EXPECT_EQ(save.InfiniteLivesTime(), TimeSpan::Zero()) << stored;

    // Starting now rules out a window that has already run out, leaving only the length.
    save.PowerUpsSave().SetPowerUpInfinite(PowerUpType::Magnet, WallClock::UtcNow(), stored);
    TimeSpan remaining;
    EXPECT_FALSE(save.PowerUpsSave().GetPowerUpInfinite(PowerUpType::Magnet, remaining)) << stored;
  }
}

}  // namespace
}  // namespace Pellmar::Testing
