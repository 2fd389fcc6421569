/*
 * Plays reward screens and buttons in the menu and compares the text on screen with the economy's
 * real state. Show puts a view prefab under the pop-up canvas, frames run so that it draws, and
 * clicks then drive it. Balance reads the true number of coins, which the visible counter may
 * trail.
 */
#include "economy/coins/economy_buttons.h"
#include "economy/coins/economy_system_view.h"
#include "economy/rewards/reward_view.h"
#include "economy/rewards/simple_reward_view.h"
#include "economy/rewards/tier_reward_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "support/menu_test.h"

namespace Pellmar::Rewards {
namespace {

using enum RewardType;
using enum RewardCategory;

class RewardViewsTest : public Testing::MenuTest {
 protected:
  RewardViewsTest() { EnterMenu(); }

  static int Balance() { return Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins); }
  template <class T>
  static Ref<T> Show(const char* path) {
    return Template<T>(path).Instantiate(Scenes::Find<PopUpsCanvas>()->GetNode());
  }
};

TEST_F(RewardViewsTest, TheOverlaysCoinsReachTheCounterBeforeItCloses) {
  const std::vector<Reward> rewards = {{Coins, Quantity, 250}, {None, Quantity, 1}, {Lives_Infinite, Time, 90}};
  // Rewards are granted before the overlay opens, so Balance() already holds the 250 coins while
  // the counter still shows the sum without them until the claim.
  TierRewardController::EvaluateRewards(rewards, "Test");
  const Ref<RewardsOverlay> overlay = PopUpsManager::ShowPopUp<RewardsOverlay>();
  overlay->Initialize(rewards);
  RunSeconds(3);
  EXPECT_TRUE(Shows("250") && Shows("90m"));
  EXPECT_TRUE(Shows(std::to_string(Balance() - 250)));

  Click("TapToClaim", 1.3);
  EXPECT_FALSE(overlay->GetNode().IsActive());
  EXPECT_TRUE(Shows(std::to_string(Balance())));
}

TEST_F(RewardViewsTest, ATileShowsAnyRewardAndSendsItsIconOff) {
  const Ref<SimpleRewardView> tile = Show<SimpleRewardView>("Economy/SimpleRewardView");
  tile->Initialize({PowerUp_Shuffle, Time, 120});
  RunFrames();
  EXPECT_TRUE(Shows("2h"));

  tile->Collected();
  // At 0.2 s the icon is still on its way; checking much later could find no particle.
  RunSeconds(0.2);
  const ParticleSystem& particles = *tile->GetInChildren<ParticleSystem>();
  EXPECT_EQ(particles.ParticleCount(), 1);
  EXPECT_EQ(particles.Sprite, TierRewardController::GetIcon(PowerUp_Shuffle));
}

TEST_F(RewardViewsTest, ATradeGoesThroughOnlyWhileItCanBePaid) {
  const Reward goods(PowerUp_Undo, Quantity, 4);
  const int stock = TierRewardsHelper::GetInventory(goods);
  // The price is the whole balance, so the first click leaves zero and the second must be refused.
  // One grant of four, not two, proves that the refusal gave nothing.
  Show<Economy::EconomyRewardTransactionButton>("Economy/TradeButton")
      ->Initialize(true, {goods}, Currency::Coins, Balance());
  RunFrames();
  EXPECT_TRUE(Shows("Buy 4"));

  Click("TradeButton");
  Click("TradeButton");
  EXPECT_TRUE(Shows("You don’t have enough!"));
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(TierRewardsHelper::GetInventory(goods), stock + 4);
}

}  // namespace
}  // namespace Pellmar::Rewards
