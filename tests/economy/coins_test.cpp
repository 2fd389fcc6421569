/*
 * Checks the coin balance, purchases, and the counters and fly-in that show them. The balance
 * changes at once, while the counters on screen may lag behind until particles arrive, an update
 * is forced or some time passes. The tests therefore compare the balance directly, but run the
 * clock before they read most labels. In gains, the flag is true where no fly-in matters and false
 * where the counters have to wait.
 */
#include "economy/coins/economy_buttons.h"
#include "economy/coins/economy_system_vfx.h"
#include "economy/coins/economy_system_view.h"
#include "support/economy_test.h"

namespace Pellmar::Economy {
namespace {

class CoinsTest : public Testing::EconomyTest {
 protected:
  void BuildScreen() {
    // The second counter's icon belongs to a group of its own, so it shows whether a counter that
    // receives no particles still keeps up.
    screen_ = InstantiateYaml(R"(
Canvas:
/Camera: {Camera: }
/Counter: {extends: Economy/CoinsCounter, pos: [0, 800]}
/Other: {extends: Economy/CoinsCounter, pos: [0, -800], /Icon: {ParticlesColliderController: {Group: Nobody}}}
/Coins: {extends: Economy/CoinsSpawner, EconomySystemVFX: {NumberFeedback: false}}
/Refill: {extends: Economy/RefillLivesButton}
)");
  }
  int Shown(const std::string& counter) const {
    return std::stoi(screen_->Find(counter + "/Label")->Get<Text>()->Value);
  }

  Ref<Node> screen_;
};

TEST_F(CoinsTest, LossesStopAtZeroButCountInFullAndAnEmptyPurseStaysEmpty) {
  std::vector<int> changes;
  EconomySystemController::OnCurrencyChanged.Subscribe(Bank(),
                                                       [&](Currency, int change) { changes.push_back(change); });
  Bank().GainCoins(100, true);
  Bank().LoseCoins(150);
  Bank().LoseCoins(30);
  // The second loss is reported as -150 although only 100 coins were there, and the saved total of
  // used coins is likewise 150 + 30.
  EXPECT_EQ(changes, std::vector({100, -150, -30}));

  ComeBackAfter({});
  EXPECT_EQ(Coins(), 0) << "the starting coins are given only once";
  EXPECT_EQ(Saved().TotalCoinsUsed(), 180);
}

TEST_F(CoinsTest, GainsStopAtTheLargestBalanceAndNoGainTakesCoins) {
  constexpr int Most = std::numeric_limits<int>::max();
  // The gains add up from row to row: the second would pass the largest int by 990 and must stop
  // there, and the negative one must change nothing.
  const std::pair<int, int> cases[] = {{Most - 10, Most - 10}, {1000, Most}, {Most, Most}, {-500, Most}};
  for (const auto& [gain, balance] : cases) {
    Bank().GainCoins(gain, true);
    EXPECT_EQ(Coins(), balance) << gain;
  }
  Bank().LoseCoins(Most);
  Bank().GainCoins(-5, true);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(CoinsTest, APurchaseIsAllOrNothing) {
  std::vector<Purchase> bought;
  EconomySystemController::OnPurchased.Subscribe(Bank(), [&](const PurchaseData& row) { bought.push_back(row.Type); });
  // One coin short of the price for two, so the purchase must neither take coins nor raise the
  // event.
  Bank().GainCoins(Bank().GetPrice(Purchase::PowerUp_Magnet, 2) - 1, true);
  Bank().Purchase(Purchase::PowerUp_Magnet, 2);
  Bank().Purchase(Purchase::None);
  EXPECT_TRUE(bought.empty());

  Bank().GainCoins(1, true);
  Bank().Purchase(EconomySystemUtils::ToPurchase("Magnet"), 2);
  EXPECT_EQ(bought, std::vector({Purchase::PowerUp_Magnet}));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Reported("coins_used"), 1);
}

TEST_F(CoinsTest, CountersWaitForTheFlyInAndEndOnItsTotal) {
  BuildScreen();
  Bank().GainCoins(101 + 30, false);
  EXPECT_EQ(Shown("Counter"), 0);
  // The fly-in brings only 101 of the 131 coins. The counters end on that total, and the other 30
  // appear once an update is forced.
  screen_->GetInChildren<EconomySystemVFX>()->SpawnCurrencyParticles(101);
  RunSeconds(0.9);
  EXPECT_THAT(Shown("Counter"), testing::AllOf(testing::Gt(0), testing::Lt(101)));
  RunSeconds(0.3);
  EXPECT_EQ(Shown("Counter"), 101);
  EXPECT_EQ(Shown("Other"), 101);

  Bank().CurrencyEcnonmyView(Currency::Coins)->ForceUpdate();
  RunSeconds(0.2);
  EXPECT_EQ(Shown("Other"), 131);

  screen_->Find("Other")->SetActive(false);
  // An inactive counter misses this change and has to show 131 - 31 as soon as it is active again.
  Bank().LoseCoins(31);
  screen_->Find("Other")->SetActive(true);
  EXPECT_EQ(Shown("Other"), 100);

  Bank().GainCoins(7, false);
  RunSeconds(2.5);
  EXPECT_EQ(Shown("Counter"), 107) << "coins that no fly-in brings must show in the end";
}

TEST_F(CoinsTest, ParticleCounts) {
  struct Case {
    int Value, Multiplier;
    bool Logarithmic;
    int Count;
  };
  // The linear form divides and drops the fraction: 29 / 5 gives 5. A multiplier of 0 there, or of
  // 1 in the logarithmic form, would mean a division by zero and gives 0, as does a value of 0.
  for (const Case& c : {Case{1, 2, true, 1},
                        {10, 2, true, 4},
                        {150, 9, true, 8},
                        {1000, 2, true, 11},
                        {50, 1, true, 0},
                        {0, 2, true, 0},
                        {29, 5, false, 5},
                        {25, 0, false, 0}}) {
    EXPECT_EQ(EconomySystemVFX::CalculatePaticlesToSpawn(c.Value, c.Multiplier, c.Logarithmic), c.Count) << c.Value;
  }
  BuildScreen();
  const Ref<EconomySystemVFX> fly_in = screen_->GetInChildren<EconomySystemVFX>();
  // A value of 0 spawns no particles, so the share of each must not be worked out by dividing by
  // their count.
  fly_in->SetValue(0);
  EXPECT_EQ(fly_in->ReceiveParticleValue(1), 0);
}

TEST_F(CoinsTest, TheRefillButtonNeedsCoinsAndAMissingLife) {
  BuildScreen();
  const auto coin_alpha = [&] {
    // Gives the icon time to finish fading before its alpha is read.
    RunSeconds(0.6);
    return screen_->Find("Refill/Icon")->Get<Image>()->Color.A;
  };
  const int price = Bank().GetPrice(Purchase::RefillLives);
  EXPECT_EQ(Shown("Refill"), price);
  Bank().GainCoins(price, true);
  // The coins suffice, but no life is missing, so the icon stays dimmed and a click costs nothing.
  EXPECT_EQ(coin_alpha(), 0.5F);
  screen_->GetInChildren<ReffilLivesButton>()->OnButtonClick();
  EXPECT_EQ(Coins(), price);

  Lives().LoseLife();
  Bank().GainCoins(0, true);
  EXPECT_EQ(coin_alpha(), 1);
  screen_->GetInChildren<ReffilLivesButton>()->OnButtonClick();
  EXPECT_EQ(Coins(), 0);
  // After the purchase both conditions fail again: the coins are spent and the lives are full.
  EXPECT_EQ(coin_alpha(), 0.5F);
}

}  // namespace
}  // namespace Pellmar::Economy
