/*
 * Checks the salesman's daily offers on a simulated clock: how two buy offers and one sell offer
 * are drawn, kept over a restart, traded for tickets and ended. The fixture starts the controllers
 * at 01:00 on 1 March 2027, and each test then moves the clock, coins or inventory. Today() reads
 * the offers or forces a new draw, while SetToday() stores chosen ones, even some that a draw
 * avoids.
 */
#include "events/recurring/salesman/traveling_salesman_events_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "support/economy_test.h"

namespace Pellmar::Testing {
namespace {

using namespace RecurringEvents;
using testing::AnyOf;
using testing::Not;

const std::string Visit = "Salesman";

class SalesmanTest : public EconomyTest {
 protected:
  SalesmanTest() {
    WallClock::Simulate(DateTime(2027, 3, 1).AddHours(1));
    PowerUps().Initialize();
    Salesman().Configs().EventUnlockLevel = 1;
    Salesman().Initialize();
  }

  static TravelingSalesmanEventsController& Salesman() { return *TravelingSalesmanEventsController::Instance(); }
  static Gameplay::PowerUpsController& PowerUps() { return *Gameplay::PowerUpsController::Instance(); }
  /// Both buy offers, then the sell offer.
  static std::vector<std::string> Today(bool force_new = false) {
    // value() and at() throw when there is no visit or fewer than two buy offers. Positions 0 and
    // 1 match the index that TryBuyOffer() and GetBuyCount() take.
    const auto offers = Salesman().GetTodaysOffers(Visit, force_new).value();
    return {offers.PurchaseOffers.at(0).OfferID, offers.PurchaseOffers.at(1).OfferID, offers.SellingOffer.OfferID};
  }
  static void SetToday(const std::string& first, const std::string& second, const std::string& sell) {
    Salesman().GetEventData(Visit)->AddOffers(0, {.PurchaseOffers = {{first}, {second}}, .SellingOffer = {sell}});
  }
};

TEST_F(SalesmanTest, ADrawAvoidsTheLastOneAndWhatThePlayerCannotUse) {
  for (const PowerUpType type : {PowerUpType::Undo, PowerUpType::Shuffle, PowerUpType::Freeze})
    PowerUps().SetNumberOfPowerUpInventory(type, 1);
  PowerUps().SetNumberOfPowerUpInventory(PowerUpType::Magnet, 0);
  std::vector<std::string> last = Today();
  for (int draw = 0; draw < 60; ++draw) {
    WallClock::Skip(TimeSpan::FromMilliseconds(7));
    const std::vector<std::string> next = Today(true);
    // Holds the previous draw's buy offers, so it is built before last is replaced. The sell offer
    // is compared with the previous sell offer instead: what was on sale yesterday may be wanted
    // today.
    const auto unwanted = AnyOf(last[0], last[1], "Offer_Lives", "Offer_SeasonalItem", "Offer_Replacement");
    EXPECT_THAT(next[0], Not(unwanted));
    EXPECT_THAT(next[1], Not(AnyOf(unwanted, next[0])));
    EXPECT_THAT(next[2], Not(AnyOf(last[2], next[0], next[1], "Offer_Magnet")));
    last = next;
  }
}

TEST_F(SalesmanTest, ADrawAndItsStockOutliveARestartAfterDaysWithoutOne) {
  WallClock::Skip(TimeSpan::FromDays(2));
  Bank().GainCoins(100, true);
  const std::vector<std::string> offers = Today();
  ASSERT_TRUE(Salesman().TryBuyOffer(Visit, offers[0], 0));
  ComeBackAfter(TimeSpan::FromHours(1));
  Salesman().Initialize();
  EXPECT_EQ(Today(), offers);
  EXPECT_EQ(Salesman().GetBuyCount(Visit, 0), 1);

  // Three days back from 3 March is 28 February, before the fixture's start, so there are no
  // offers.
  WallClock::Skip(TimeSpan::FromDays(-3));
  EXPECT_FALSE(Salesman().GetTodaysOffers(Visit));
}

TEST_F(SalesmanTest, TradesEarnATicketEachUntilHeIsSoldOut) {
  SetToday("Offer_Undo", "Offer_SeasonalItem", "Offer_Magnet");
  EXPECT_EQ(Today()[1], "Offer_Replacement");
  PowerUps().SetNumberOfPowerUpInventory(PowerUpType::Magnet, 3);
  EXPECT_FALSE(Salesman().TryBuyOffer(Visit, "Offer_Undo", 0));
  // Three offers with two of each in stock make 6; the purchase refused for lack of coins used up
  // none.
  EXPECT_EQ(Salesman().AvailableOffers(Visit), 6);

  Bank().GainCoins(200, true);
  // The third round can fail on stock alone, since 110 coins and one Magnet are left after two
  // rounds.
  for (const bool in_stock : {true, true, false}) {
    EXPECT_EQ(Salesman().TryBuyOffer(Visit, "Offer_Undo", 0).has_value(), in_stock);
    EXPECT_EQ(Salesman().TryBuyOffer(Visit, "Offer_Replacement", 1).has_value(), in_stock);
    EXPECT_EQ(Salesman().TrySellOffer(Visit, "Offer_Magnet").has_value(), in_stock);
  }
  EXPECT_EQ(Coins(), 200 - 2 * (30 + 45 - 30));
  EXPECT_EQ(Salesman().AvailableOffers(Visit), 0);
  EXPECT_EQ(Saved().TravelingSalesmanEventsData().ItemsPurchasedCount, 4);
  EXPECT_EQ(Saved().TravelingSalesmanEventsData().ItemsSoldCount, 2);
  Salesman().TryCollecteExtraTicket(Visit);
  Salesman().TryCollecteExtraTicket(Visit);
  // Six trades earn six tickets, and the extra one counts once although it is collected twice.
  EXPECT_EQ(Salesman().Tickets(Visit), 7);
}

TEST_F(SalesmanTest, BothEndsOfARangeWinItsPrizeAndNoTicketsEndTheVisitQuietly) {
  // 1 and 4 are the ends of the first range, 5 opens the next, and 0 has no tier, given as -1.
  for (const auto& [tickets, tier] : {std::pair{0, -1}, {1, 0}, {4, 0}, {5, 1}, {20, 3}})
    EXPECT_EQ(Salesman().TicketsTier(Visit, tickets), tier);
  WallClock::Skip(TimeSpan::FromDays(7));
  EXPECT_FALSE(Salesman().CheckShowEnded(Visit));
  EXPECT_TRUE(Salesman().IsDismissed(Visit));
}

}  // namespace
}  // namespace Pellmar::Testing
