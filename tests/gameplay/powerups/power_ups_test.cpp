/*
 * Checks how a power-up's use is paid for, whether free, from the inventory or by an unlimited
 * window, and how the controller's counts respond to its start, the clock, a level load and a
 * purchase. These tests hand the controller a power-up that merely counts its effects, or set its
 * inventories directly, and then read the totals back. The last two tests need no level: one finds
 * a type from a name, the other has the magnet choose among items given as letters.
 */
#include "economy/coins/economy_system_controller.h"
#include "engine/time/wall_clock.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/effects/magnet_controller.h"
#include "gameplay/powerups/power_up.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "support/level_test.h"

namespace Pellmar::Gameplay {
namespace {

using enum PowerUpType;

// The controller decides whether and when to call `UsePowerUp`; `Effects` shows what it decided,
// with no item or timer needed.
class CountingPowerUp : public PowerUp {
 public:
  explicit CountingPowerUp(PowerUpType type) : type_(type) {}
  PowerUpType Type() const override { return type_; }
  void UsePowerUp() override { ++Effects; }

  int Effects = 0;

 private:
  PowerUpType type_;
};

class PowerUpsTest : public Testing::LevelTest {
 protected:
  static PowerUpsController& PowerUps() { return *PowerUpsController::Instance(); }
};

TEST_F(PowerUpsTest, OnlyTypesThatTheSaveLacksGetTheirStartingInventory) {
  PowerUps().SetNumberOfPowerUpInventory(Magnet, 17);
  // A stored 0 must not be taken for a missing entry, which `Initialize` fills from the config.
  PowerUps().SetNumberOfPowerUpInventory(Freeze, 0);
  // As the buttons do before the controller starts.
  EXPECT_EQ(PowerUps().NumberOfUses(Undo), 0);
  EXPECT_FALSE(PowerUps().Infinite(Undo));

  PowerUps().Initialize();
  EXPECT_EQ(PowerUps().NumberOfUses(Magnet), 17);
  EXPECT_EQ(PowerUps().NumberOfUses(Freeze), 0);
  EXPECT_EQ(PowerUps().NumberOfUses(Undo), PowerUps().PowerUpConfigs().GetPowerUpData(Undo)->Inventory);
}

TEST_F(PowerUpsTest, AUseIsFreeSpendsOneOrIsCoveredByAWindow) {
  CountingPowerUp magnet(Magnet);
  PowerUps().SetNumberOfPowerUpInventory(Magnet, 1);
  // A free use reports success at once, while its effect follows within 0.3 seconds and the
  // inventory stays at 1. The paid use below takes effect immediately.
  EXPECT_TRUE(PowerUps().TryUsePowerUp(magnet, true));
  EXPECT_EQ(magnet.Effects, 0);
  RunSeconds(0.3);
  EXPECT_EQ(magnet.Effects, 1);
  EXPECT_EQ(PowerUps().NumberOfUses(Magnet), 1);

  EXPECT_TRUE(PowerUps().TryUsePowerUp(magnet, false));
  EXPECT_FALSE(PowerUps().TryUsePowerUp(magnet, false));
  EXPECT_EQ(magnet.Effects, 2);

  PowerUps().SetPowerUpInfinite(Magnet, 10);
  // Windows add up: 10 and 30 minutes make 40, so a use is covered at 39 and refused at 41.
  PowerUps().SetPowerUpInfinite(Magnet, 30);
  WallClock::Skip(TimeSpan::FromMinutes(39));
  EXPECT_TRUE(PowerUps().TryUsePowerUp(magnet, false));
  WallClock::Skip(TimeSpan::FromMinutes(2));
  EXPECT_FALSE(PowerUps().TryUsePowerUp(magnet, false));
  EXPECT_EQ(PowerUps().NumberOfUses(Magnet), 0);
  // The free, the paid and the covered use each count; the two refusals do not.
  EXPECT_EQ(PowerUps().GetPowerUpUses(Magnet), 3);
}

TEST_F(PowerUpsTest, AClockSetBackKeepsTheTimeAWindowHadLeftWhetherTheGameRanOrWasClosed) {
  CountingPowerUp magnet(Magnet);
  PowerUps().SetNumberOfPowerUpInventory(Magnet, 0);
  for (const bool while_running : {true, false}) {
    for (const TimeSpan back : {TimeSpan::FromMinutes(30), TimeSpan::FromDays(365), TimeSpan::FromDays(3 * 365)}) {
      SCOPED_TRACE(testing::Message() << (while_running ? "while running, " : "while closed, ") << back.TotalDays());
      // The last window has run out by now, so this one starts at 15 minutes. Five pass before the
      // clock goes back, which leaves 10.
      PowerUps().SetPowerUpInfinite(Magnet, 15);
      WallClock::Skip(TimeSpan::FromMinutes(5));
      RunFrames(2);
      if (while_running) {
        WallClock::Skip(-back);
        RunFrames(2);
      } else {
        Relaunch(-back);
      }
      TimeSpan left;
      ASSERT_TRUE(PowerUps().Infinite(Magnet, left));
      EXPECT_NEAR(left.TotalMinutes(), 10, 0.1);
      // What was left runs out on time, not after the whole window again.
      WallClock::Skip(TimeSpan::FromMinutes(11));
      EXPECT_FALSE(PowerUps().TryUsePowerUp(magnet, false));
    }
  }
}

TEST_F(PowerUpsTest, AnUnlimitedBoosterCountsAsUsedUntilTheNextLevelLoads) {
  CountingPowerUp booster(ExtraTime);
  PowerUps().SetPowerUpInfinite(ExtraTime, 5);
  PowerUps().TryUsePowerUp(booster, false);
  EXPECT_TRUE(PowerUps().IsBoosterUsed());
  EXPECT_FALSE(PowerUps().IsPowerUpUsed());
  EXPECT_EQ(PowerUps().GetPowerUpLevelUses(ExtraTime), 1);

  LevelController::OnLevelBeginLoad.Raise({"Audrey", 2});
  EXPECT_FALSE(PowerUps().IsBoosterUsed());
  EXPECT_EQ(PowerUps().GetPowerUpLevelUses(ExtraTime), 0);
}

TEST_F(PowerUpsTest, APurchaseRestocksTheTypeThatItNames) {
  PowerUps().SetNumberOfPowerUpInventory(ExtraTime, 1);
  // `RefillLives` names no power-up, so its 3 go to none of them: only ExtraTime rises, from 1 to
  // 4.
  for (const Purchase kind : {Purchase::PowerUp_ExtraTimeBooster, Purchase::RefillLives}) {
    PurchaseData bought;
    bought.Type = kind;
    bought.Ammount = 3;
    Economy::EconomySystemController::OnPurchased.Raise(bought);
  }
  for (const PowerUpType type : EnumValues<PowerUpType>()) {
    EXPECT_EQ(PowerUps().NumberOfUses(type), type == ExtraTime ? 4 : 0) << EnumName(type);
  }
}

TEST(PowerUpsHelperTest, ANameFindsTheTypeThatItHolds) {
  // The type's name may stand anywhere in the text, with something before or after it; without one
  // the answer is `None`.
  const std::pair<std::string_view, PowerUpType> cases[] = {
      {"BO_RemoveItems", RemoveItems},
      {"P_Undo", Undo},
      {"B_ExtraTime", ExtraTime},
      {"PO_Freeze", Freeze},
      {"PowerUp_ExtraTimeBooster", ExtraTime},
      {"KeepPlaying", None},
      {"Coins", None},
      {"", None},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(PowerUpsHelper::ToPowerUp(name), type) << name;
}

std::vector<std::string> Ids(std::string_view letters) {
  std::vector<std::string> ids;
  for (const char letter : letters) ids.emplace_back(1, letter);
  return ids;
}

TEST(MagnetChoiceTest, PrefersGoalsAndNeverOverfillsTheTray) {
  // A pick's count is what the tray lacks of three: A1 when AA is in the tray, B3 when it holds no
  // B. It also has to fit the vacant holders. CAADE leaves two of seven, so the goal B, which
  // needs three, is passed over for A1.
  const struct {
    const char* Objectives;
    std::string_view Tray;
    const char* Board;
    const char* Pick;
  } cases[] = {
      {"BA", "AA", "AABBB", "A1"},  {"AB", "ABB", "AAB", "B1"},   {"B", "AA", "ABBB", "B3"},
      {"AB", "A", "ABBB", "B3"},    {"B", "CAADE", "ABBB", "A1"}, {"B", "CAADE", "ABB", ""},
      {"B", "BCDEFG", "BBBBB", ""}, {"AB", "", "CCC", ""},        {"", "AA", "A", ""},
  };
  for (const auto& each : cases) {
    const auto pick =
        MagnetChoice{Ids(each.Objectives), Ids(each.Tray), Ids(each.Board), 7 - static_cast<int>(each.Tray.size())}
            .Choose();
    EXPECT_EQ(pick ? pick->ID + std::to_string(pick->Count) : "", each.Pick) << each.Tray << " / " << each.Board;
  }
}

}  // namespace
}  // namespace Pellmar::Gameplay
