/*
 * Grants bundles from a small made-up config and checks that each line is paid before listeners
 * hear of the bundle. An unknown id pays and reports nothing.
 */
#include "gameplay/powerups/power_ups_controller.h"
#include "offers/bundles/iap_controller.h"
#include "support/economy_test.h"

namespace Pellmar::Offers {
namespace {

using enum IapRewardType;
using BundlesTest = Testing::EconomyTest;

TEST_F(BundlesTest, GrantsEveryLineAndThenTellsOfTheBundle) {
  // Two coin lines, 10 and 5, show that lines of one type add up and do not replace each other.
  Config<IAPConfigs>().IAPData = {{"big",
                                   {},
                                   {{IapRewardType::Coins, 10},
                                    {IapRewardType::Coins, 5},
                                    {PowerUp_Freeze, 2},
                                    {PowerUp_ExtraTime_Infinite, 20},
                                    {GoldenPig}}},
                                  {"hearts", {}, {{Lives_Infinite, 30}}}};
  IAPController& bundles = *IAPController::Instance();
  std::vector<std::string> heard;
  // Notes the balance at the moment of the event. "big 15" therefore proves that both coin lines
  // were paid before it was raised.
  bundles.OnBundleGranted.Subscribe(
      bundles, [&](const IAPData& bundle) { heard.push_back(fmt::format("{} {}", bundle.ID, Coins())); });

  bundles.GrantBundle("unknown", false);
  EXPECT_FALSE(bundles.IsChest());
  EXPECT_TRUE(bundles.GetRewards("unknown").empty());

  bundles.GrantBundle("big", false);
  const Gameplay::PowerUpsController& power_ups = *Gameplay::PowerUpsController::Instance();
  EXPECT_EQ(power_ups.NumberOfUses(PowerUpType::Freeze), 2);
  EXPECT_TRUE(power_ups.Infinite(PowerUpType::ExtraTime));
  EXPECT_TRUE(bundles.IsChest() && bundles.IsBundle());

  bundles.GrantBundle("hearts", false);
  EXPECT_TRUE(Lives().Infinite());
  // A bundle with nothing but unlimited lives needs no chest, and resets the answer left by the
  // bundle before.
  EXPECT_FALSE(bundles.IsChest());
  EXPECT_EQ(heard, std::vector<std::string>({"big 15", "hearts 15"}));
  EXPECT_EQ(Saved().BundlesTakenCount(), 2);
  // One report for each of the two coin lines.
  EXPECT_EQ(Reported("coins_received"), 2);
}

}  // namespace
}  // namespace Pellmar::Offers
