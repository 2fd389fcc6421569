/*
 * Tests the season pass: keys climb a ladder of tiers, surplus keys fill a bank, and free and
 * premium rewards are claimed against the record. The fixture replaces the ladder in the config
 * before Initialize, so the expected sums stay small and exact. The tests then set a key total and
 * compare tiers, claims and the coin balance.
 */
#include "events/recurring/pass/season_pass_controller.h"
#include "support/economy_test.h"

namespace Pellmar::Testing {
namespace {

using namespace RecurringEvents;
using testing::ElementsAre;

const std::string Season = "BlockParty";

Reward CoinsOf(int count) {
  return {RewardType::Coins, RewardCategory::Quantity, count};
}

/// A ladder of 0, 10 and 5 keys, whose free rewards are 1, 2 and 4 coins and whose premium ones ten times that.
class SeasonPassTest : public EconomyTest {
 protected:
  SeasonPassTest() {
    Pass().Configs().EventUnlockLevel = 1;
    Pass().Configs().Events.front().Tiers = {
        {0, {CoinsOf(1)}, {CoinsOf(10)}}, {10, {CoinsOf(2)}, {CoinsOf(20)}}, {5, {CoinsOf(4)}, {CoinsOf(40)}}};
    Pass().Initialize();
  }

  static SeasonPassController& Pass() { return *SeasonPassController::Instance(); }
  // AddKeys takes a difference, so the current count is subtracted to make the argument a total.
  static void SetKeys(int keys) { Pass().AddKeys(Season, keys - Pass().Keys(Season)); }
};

TEST_F(SeasonPassTest, KeysClimbTheLadderAndThenFillTheBank) {
  struct Case {
    int Keys;
    int Tier;
    float Progress;
    int BankCoins;
  };
  // With 4 keys the first tier is 4 / 10 = 0.4 done, and 15 keys end the ladder. The bank gives
  // 100 coins for each full 10 keys beyond that: 72 leaves 57, so 500. 615 leaves 600, which would
  // be 6000 but stops at 5000.
  for (const Case& each : {Case{0, 1, 0, 0}, Case{4, 1, 0.4F, 0}, Case{10, 2, 0, 0}, Case{15, 3, 1, 0},
                           Case{72, 3, 1, 500}, Case{615, 3, 1, 5000}}) {
    SCOPED_TRACE(each.Keys);
    SetKeys(each.Keys);
    EXPECT_EQ(Pass().CurrentTier(Season, each.Keys), each.Tier);
    EXPECT_FLOAT_EQ(Pass().TierProgress(Season, each.Tier, each.Keys), each.Progress);
    EXPECT_EQ(Pass().BankCoins(Season, Pass().BankTier(Season, each.Keys)), each.BankCoins);
  }
  Pass().Configs().SeasonPassBankConfig.Keys = 0;
  EXPECT_EQ(Pass().BankTier(Season, 615), 0);
  EXPECT_EQ(Pass().BankProgress(Season, 615), 0);
}

TEST_F(SeasonPassTest, ARewardIsClaimedOnceAndThePremiumSideAndBankNeedThePass) {
  EXPECT_FALSE(Pass().TryClaimOffer(Season, true, 1));
  EXPECT_TRUE(Pass().TryClaimOffer(Season, true, 0));
  EXPECT_FALSE(Pass().TryClaimOffer(Season, true, 0));
  EXPECT_FALSE(Pass().HasAvailableOffers(Season));

  // All three tiers are reached with 10 keys over. The free side still owes 2 + 4 = 6, the premium
  // side 10 + 20 + 40 = 70 and the bank 100; with the first coin that makes 177.
  SetKeys(25);
  EXPECT_THAT(Pass().TryClaimRemainingOffers(Season), ElementsAre(CoinsOf(6)));
  EXPECT_EQ(Pass().TryClaimBankCoins(Season), 0);
  EXPECT_TRUE(Pass().TryActivatePass(Season));
  EXPECT_FALSE(Pass().TryActivatePass(Season));
  EXPECT_THAT(Pass().TryClaimRemainingOffers(Season), ElementsAre(CoinsOf(70)));
  EXPECT_EQ(Pass().TryClaimBankCoins(Season), 100);
  EXPECT_EQ(Coins(), 177);
}

TEST_F(SeasonPassTest, TheClaimsGrowWithTheLadderOfARunningSeason) {
  Pass().TryClaimOffer(Season, true, 0);
  Pass().Configs().Events.front().Tiers.push_back({1, {CoinsOf(8)}, {CoinsOf(80)}});
  Pass().Initialize();
  // The longer ladder needs 0 + 10 + 5 + 1 = 16 keys. The first reward stays claimed, so 2 + 4 + 8
  // = 14 remain.
  SetKeys(16);
  EXPECT_THAT(Pass().TryClaimRemainingOffers(Season), ElementsAre(CoinsOf(14)));
}

}  // namespace
}  // namespace Pellmar::Testing
