/*
 * Covers granting, selling, drawing and naming rewards without any screen. A reward is a type, a
 * category and an amount, and the category decides what a type means: the same lives reward adds
 * lives by quantity but opens an unlimited window by time. Tests act through the reward controller
 * or the bank, then read inventory, coins, lives and reported events. The drawing test replaces
 * the configured tiers with its own.
 */
#include <set>

#include "economy/rewards/reward_view.h"
#include "economy/rewards/tier_reward_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "support/economy_test.h"

namespace Pellmar::Rewards {
namespace {

using namespace TierRewardController;
using enum RewardType;
using enum RewardCategory;
using TierRewardsHelper::GetInventory;
using RewardsTest = Testing::EconomyTest;

TEST_F(RewardsTest, GrantsByTypeAndCategoryAndReportsEachGrant) {
  Reward magnets(PowerUp_Magnet, Quantity, 0);
  // Quantity can hold a fraction, which granting cuts off: 2.9 adds two magnets, not three.
  magnets.Quantity = 2.9F;
  Lives().SinkLives(3);
  EvaluateRewards({magnets, {RewardType::Coins, Quantity, 70}, {Lives_Infinite, Quantity, 2}, {MusicNote, Quantity, 1}},
                  "Test");
  EXPECT_EQ(GetInventory(magnets), 2);
  EXPECT_EQ(Coins(), 70);
  // 5 - 3 + 2 = 4: a Lives_Infinite reward counted by quantity gives plain lives and opens no
  // window.
  EXPECT_EQ(Lives().Lives(), 4);
  EXPECT_FALSE(Lives().Infinite());

  EvaluateRewards({{Lives_Count, Time, 30}, {PowerUp_ExtraTime, Time, 10}}, "Test");
  EXPECT_EQ(Lives().GetTimeUnitilInfiniteExpire(), TimeSpan::FromMinutes(30));
  // A timed power-up must not add to the stock that is counted by quantity.
  EXPECT_EQ(GetInventory({PowerUp_ExtraTime, Quantity, 0}), 0);
  for (const char* event : {"powerup_received", "booster_received", "coins_received"})
    EXPECT_EQ(Reported(event), 1) << event;
  EXPECT_EQ(Reported("lives_extra_rewarded"), 2);
}

TEST_F(RewardsTest, SellsOnlyWhatCanReallyBeTakenBack) {
  EvaluateReward({PowerUp_Undo, Quantity, 10}, "Test");
  int gained = 0;
  const auto sell = [&](const Reward& goods) {
    return Bank().TrySell(Currency::Coins, 25, {goods}, "Test", gained, true);
  };
  // Ten are held, so eleven cannot be sold. Timed goods and Lives_Infinite are refused too,
  // whatever their amount.
  EXPECT_FALSE(sell({PowerUp_Undo, Quantity, 11}));
  EXPECT_FALSE(sell({PowerUp_Undo, Time, 5}));
  EXPECT_FALSE(sell({Lives_Infinite, Quantity, 1}));
  EXPECT_TRUE(sell({PowerUp_Undo, Quantity, 4}));
  EXPECT_TRUE(sell({Lives_Count, Quantity, 2}));
  Lives().GainInfinte(TimeSpan::FromMinutes(1));
  // Lives cost nothing while the unlimited window runs, so selling one then would be free money.
  EXPECT_FALSE(sell({Lives_Count, Quantity, 1}));

  EXPECT_EQ(gained, 0);
  // Two sales at 25 went through; the refused ones paid nothing.
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(GetInventory({PowerUp_Undo, Quantity, 0}), 6);
  EXPECT_EQ(Lives().Lives(), 3);
}

TEST_F(RewardsTest, DrawsAreRepeatableDistinctAndInRange) {
  auto& tiers = Config<RewardTiersConfigs>().Tiers;
  tiers.clear();
  // Each quantity equals its tier's index, so Count() tells which tier a reward was drawn from.
  for (int tier = 0; tier < 4; ++tier)
    tiers.push_back({"", {{RewardType::Coins, Quantity, tier}, {PowerUp_Undo, Quantity, tier}}});

  std::set<int> drawn_tiers;
  for (int seed = 0; seed < 40; ++seed) {
    EXPECT_EQ(GetRandomRewardAtTier(1, {}, seed), GetRandomRewardAtTier(1, {}, seed));
    EXPECT_EQ(GetRandomRewardAtTier(1, {RewardType::Coins}, seed)->RewardType, PowerUp_Undo);
    // Equal bounds still draw from that tier, although a wider range leaves out its upper end, as
    // the drawn tiers 1 and 2 from the range 1 to 3 show below.
    EXPECT_EQ(GetRandomRewardAtRange(2, 2, {}, seed)->Count(), 2);
    const std::vector<Reward> pair = GetRandomRewardsAtRange(1, 3, 2, {}, seed);
    ASSERT_EQ(pair.size(), 2);
    EXPECT_NE(pair[0], pair[1]);
    drawn_tiers.insert(pair[0].Count());
  }
  EXPECT_EQ(drawn_tiers, std::set({1, 2}));
  EXPECT_EQ(GetRandomRewardsAtTier(0, 2).size(), 2) << "the clock's seed must step while the clock stands still";

  // Nothing can be drawn here: every type is excluded, the tiers lie outside 0 to 3, or three
  // distinct rewards are asked of a tier that has two. The last case grants none rather than a
  // part.
  EXPECT_FALSE(EvaluateRandomRewardAtTier(3, "Test", {RewardType::Coins, PowerUp_Undo}));
  EXPECT_FALSE(EvaluateRandomRewardAtTier(-1, "Test"));
  EXPECT_FALSE(EvaluateRandomRewardAtRange(4, 9, "Test"));
  EXPECT_TRUE(EvaluateRandomRewardsAtTier(3, 3, "Test").empty());
  EXPECT_EQ(Coins(), 0);
}

TEST_F(RewardsTest, TheShippedTiersAndLooksServeEveryCaller) {
  for (const Tier& tier : Config<RewardTiersConfigs>().Tiers) {
    std::set<RewardType> types;
    for (const Reward& reward : tier.TierRewards) types.insert(reward.RewardType);
    // The chain offers' tiers leave out single lives.
    EXPECT_EQ(types.size() + (types.contains(Lives_Count) ? 0 : 1), 9) << tier.TiearID;
  }
  for (const RewardType type : EnumValues<RewardType>()) {
    if (type == None) continue;
    EXPECT_TRUE(GetIcon(type) && GetIcon(type, true)) << EnumName(type);
    EXPECT_EQ(GetRewardView(type).Peek()->Type, type);
  }
}

TEST_F(RewardsTest, NamesAndAddsUpRewards) {
  EXPECT_EQ(GetRewardQuantityString({RewardType::Coins, Quantity, 250}), "250");
  // Time is in minutes and is cut to whole hours.
  EXPECT_EQ(GetRewardQuantityString({Lives_Infinite, Time, 90}), "1h");
  EXPECT_EQ(GetRewardQuantityString({SeasonalEvent_Multiplier, Multiplier, 2}), "2x");
  EXPECT_EQ(TierRewardsHelper::ToRewardType("Lives"), Lives_Infinite);

  std::vector<Reward> sum = {{PowerUp_Undo, Quantity, 1}};
  // Entries merge only when type and category both match: 1 + 2 gives three, and the timed one is
  // appended separately.
  TierRewardsHelper::AddRewards(sum, {{PowerUp_Undo, Time, 5}, {PowerUp_Undo, Quantity, 2}});
  EXPECT_EQ(sum, std::vector<Reward>({{PowerUp_Undo, Quantity, 3}, {PowerUp_Undo, Time, 5}}));
}

}  // namespace
}  // namespace Pellmar::Rewards
