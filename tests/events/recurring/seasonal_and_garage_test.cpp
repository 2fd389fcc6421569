/*
 * Tests the seasonal fair, the garage sale that runs beside it and the traveling salesman, and
 * above all how they affect one another. Objects banked for the fair unlock its reward steps,
 * while lamps are spent on the sale's slots. The sale's last slot can double the fair's objects,
 * and the salesman can sell them, as long as the fair is ready. The main fixture fixes the clock,
 * sets small reward lists before both controllers initialize, and runs a few frames so that the
 * looks load. Other fixtures cover two sales at once and looks that arrive late.
 */
#include "economy/rewards/tier_reward_controller.h"
#include "engine/time/wall_clock.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "events/recurring/salesman/traveling_salesman_events_controller.h"
#include "events/recurring/scheduler/event_views.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "support/economy_test.h"
#include "support/menu_test.h"

namespace Pellmar::Testing {
namespace {

using namespace RecurringEvents;
using GarageSale::GarageSaleConfigData;
using GarageSale::GarageSaleController;
using testing::Each;
using testing::Ne;

const std::string Fair = "HarvestFair";
const std::string Sale = "HarvestSale";

Reward CoinsOf(int count) {
  return {RewardType::Coins, RewardCategory::Quantity, count};
}

/// The first of March, when the harvest fair and its sale are on; both kinds are unlocked and the looks loaded.
class SeasonalTest : public EconomyTest {
 protected:
  SeasonalTest() {
    WallClock::Simulate(DateTime(2027, 3, 1).AddHours(10));
    Seasonal().Configs().EventUnlockLevel = 1;
    Garage().Configs().EventUnlockLevel = 1;
    FairConfig().EventRewards = {{"a", 10, {{0, 1}}}, {"b", 25, {{0, 1}}}, {"c", 50, {{1, 2}, {1, 2}, {1, 2}}}};
    SaleConfig().Rewards = {{10, CoinsOf(1)}, {20, CoinsOf(2)}, {30, CoinsOf(3)}};
    SaleConfig().BonusGift = {CoinsOf(100)};
    Seasonal().Initialize();
    Garage().Initialize();
    RunFrames(3);
  }

  static SeasonalEventsController& Seasonal() { return *SeasonalEventsController::Instance(); }
  static GarageSaleController& Garage() { return *GarageSaleController::Instance(); }
  static SeasonalEventConfig& FairConfig() { return Seasonal().Configs().Events.front(); }
  static GarageSaleConfigData& SaleConfig() { return Garage().Configs().Events.front(); }
};

TEST_F(SeasonalTest, BankedObjectsUnlockTheStepsOneClaimAtATime) {
  ASSERT_TRUE(Seasonal().IsReady(Fair));
  // Step counts are totals from the start, not prices. With 42 objects, step 0 stands at 42 / 10 =
  // 4.2, step 1 at (42 - 10) / 15 = 2.13 and step 2 at (42 - 25) / 25 = 0.68. Progress is not
  // capped at 1, and claiming spends no objects.
  Seasonal().AddCollectedObjects(Fair, 42);
  EXPECT_EQ(Seasonal().CurrentRewardUnlock(Fair), 10);
  EXPECT_FLOAT_EQ(Seasonal().GetProgress(Fair, 0), 4.2F);
  EXPECT_NEAR(Seasonal().GetProgress(Fair, 1), 2.13F, 0.01F);
  EXPECT_FLOAT_EQ(Seasonal().GetProgress(Fair, 2), 0.68F);

  EXPECT_EQ(Seasonal().CollectReward(Fair).size(), 1);
  EXPECT_EQ(Seasonal().CurrentRewardUnlock(Fair), 25);
  EXPECT_EQ(Seasonal().CollectReward(Fair).size(), 1);
  EXPECT_EQ(Seasonal().CurrentRewardUnlock(Fair), 50);
  EXPECT_FALSE(Seasonal().CanClaimRewards(Fair));
  EXPECT_EQ(Seasonal().GetCollectedRewards(Fair), 2);

  // Lives are full, so the three slots of the last step draw three other types.
  Seasonal().AddCollectedObjects(Fair, 8);
  const std::vector<Reward> last = Seasonal().CollectReward(Fair);
  ASSERT_EQ(last.size(), 3);
  EXPECT_THAT(last, Each(testing::Field(&Reward::RewardType, Ne(RewardType::Lives_Count))));
  EXPECT_NE(last[0].RewardType, last[1].RewardType);
  EXPECT_NE(last[1].RewardType, last[2].RewardType);
  EXPECT_NE(last[0].RewardType, last[2].RewardType);
  EXPECT_EQ(Seasonal().GetEventsState(Fair), EventState::Completed);
  EXPECT_EQ(Seasonal().CurrentRewardUnlock(Fair), -1);
}

TEST_F(SeasonalTest, AWinBanksTheLevelsObjectsTimesTheMultiplierAndALossNothing) {
  // Three taps times a multiplier of 2 bank 6 objects. The multiplier is applied when the level's
  // objects are banked, so it may be set after the taps.
  for (int tap = 0; tap < 3; ++tap) Seasonal().CollectLevelObject(Fair);
  Seasonal().SetMultiplier(Fair, 2);
  Seasonal().BankLevelObjects();
  EXPECT_EQ(Seasonal().GetCollectedObjects(Fair), 6);
  EXPECT_EQ(Seasonal().PendingObjects(Fair), 6);

  Seasonal().ResetLevelCollectedObjects();
  Seasonal().CollectLevelObject(Fair);
  // Drops the object just tapped, as a lost level does, so the bank call that follows has nothing
  // to add.
  Seasonal().ResetLevelCollectedObjects();
  Seasonal().BankLevelObjects();
  EXPECT_EQ(Seasonal().GetCollectedObjects(Fair), 6);
  EXPECT_EQ(Seasonal().GetMultiplier("Nobody"), -1);
}

TEST_F(SeasonalTest, EqualStepCountsAndAnEndWithNothingToClaimAreHandled) {
  // Steps 0 and 1 now both end at 10, so the span between them is zero. Progress has to come out
  // as 0 instead of dividing by that span.
  FairConfig().EventRewards[1].ObjectCount = 10;
  Seasonal().AddCollectedObjects(Fair, 12);
  EXPECT_EQ(Seasonal().GetProgress(Fair, 1), 0);

  // Quitting after the end does not lose the unlocked steps.
  WallClock::Simulate(DateTime(2027, 3, 16));
  Relaunch();
  Seasonal().Configs().EventUnlockLevel = 1;
  Seasonal().Initialize();
  RunFrames(3);
  EXPECT_TRUE(Seasonal().ShouldShowEnd(Fair));
  Seasonal().CollectReward(Fair);
  Seasonal().CollectReward(Fair);
  EXPECT_FALSE(Seasonal().ShouldShowEnd(Fair));
  // With nothing left to claim, this call shows no end popup but still dismisses the event, which
  // the next check relies on.
  EXPECT_FALSE(Seasonal().CheckShowEnded(Fair));
  EXPECT_TRUE(Seasonal().IsDismissed(Fair));
}

TEST_F(SeasonalTest, TheSaleSellsWhatLampsAffordOnceEachAndThenItsGift) {
  // Every slot is compared with the whole balance on its own: 25 lamps cover 10 or 20 but not 30.
  // Buying slot 1 leaves 5, too few for slot 0. A slot already bought and an index past the list
  // both give an empty result.
  Garage().AddCollectedObjects(Sale, 25);
  EXPECT_TRUE(Garage().CanClaim(Sale, 0));
  EXPECT_TRUE(Garage().CanClaim(Sale, 1));
  EXPECT_FALSE(Garage().CanClaim(Sale, 2));
  EXPECT_EQ(Garage().TryClaimReward(Sale, 1), CoinsOf(2));
  EXPECT_EQ(Garage().GetLamps(Sale), 5);
  EXPECT_FALSE(Garage().CanClaim(Sale, 0));
  EXPECT_FALSE(Garage().TryClaimReward(Sale, 1));
  EXPECT_FALSE(Garage().TryClaimReward(Sale, 9));
  EXPECT_EQ(Garage().GetRewardSprite(Sale, 0), Rewards::TierRewardController::GetIcon(RewardType::Coins, true));
  EXPECT_EQ(Garage().GetRewardView(Sale, 0), Rewards::TierRewardController::GetRewardView(RewardType::Coins));
  EXPECT_FALSE(Garage().GetRewardSprite(Sale, 9));
  EXPECT_FALSE(Garage().GetRewardView(Sale, 9));

  // While the fair is ready, the last slot doubles its objects instead.
  Garage().AddCollectedObjects(Sale, 35);
  const auto doubling = Garage().TryClaimReward(Sale, 2);
  EXPECT_EQ(Garage().GetRewardView(Sale, 2),
            Rewards::TierRewardController::GetRewardView(RewardType::SeasonalEvent_Multiplier));
  ASSERT_TRUE(doubling);
  EXPECT_EQ(doubling->RewardType, RewardType::SeasonalEvent_Multiplier);
  EXPECT_EQ(Seasonal().GetMultiplier(Fair), 2);
  EXPECT_TRUE(Garage().TryClaimReward(Sale, 0));
  EXPECT_TRUE(Garage().HasClaimedAllRewards(Sale));
  // Buying all the slots is not the end of the sale: it is completed when the bonus gift has been
  // collected.
  EXPECT_FALSE(Garage().IsCompleted(Sale));
  const int coins = Coins();
  EXPECT_TRUE(Garage().TryCollectGift(Sale));
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Garage().GetEventsState(Sale), EventState::Completed);
}

class TwoSalesTest : public MenuTest {
 protected:
  /// The winter sale moved to run beside the harvest sale, with a price list of its own.
  TwoSalesTest() {
    EnterMenu();
    Garage().Configs().EventUnlockLevel = 1;
    GarageSaleConfigData& harvest = Garage().Configs().Events.at(0);
    GarageSaleConfigData& winter = Garage().Configs().Events.at(1);
    // Copying the dates makes the two sales overlap, and it has to happen before Initialize reads
    // the schedule. The one-slot list lets the test tell the popups apart by their count of slots.
    winter.EventStartDate = harvest.EventStartDate;
    winter.EventFinishDate = harvest.EventFinishDate;
    winter.Rewards = {{7, CoinsOf(5)}};
    Garage().Initialize();
    RunFrames(3);
  }
  static GarageSaleController& Garage() { return *GarageSaleController::Instance(); }
};

TEST_F(TwoSalesTest, EachSaleShowsItsOwnPopUp) {
  const std::string other = "WinterSale";
  ASSERT_EQ(Garage().ReadyEvents(), (std::vector<std::string>{Sale, other}));
  const Ref<EventPopUpView> first = Garage().OpenPopUp(Sale, false);
  ASSERT_TRUE(first);
  first->Close();
  RunSeconds(1);
  const Ref<EventPopUpView> second = Garage().OpenPopUp(other, false);
  ASSERT_TRUE(second);
  RunSeconds(1);
  // The first popup is closed but still exists and keeps its event ID, so opening the second sale
  // must not reuse it under another ID.
  EXPECT_NE(second.Get(), first.Get());
  EXPECT_EQ(first->EventID, Sale);
  EXPECT_EQ(second->EventID, other);
  EXPECT_TRUE(Shows("0/1")) << "the winter sale's single slot";
  second->Close();
  RunSeconds(1);
  EXPECT_EQ(Garage().OpenPopUp(Sale, false).Get(), first.Get()) << "a sale's own popup is used again";
  RunSeconds(1);
  EXPECT_TRUE(Shows("0/6"));
}

// A popup open over a sale's last seconds counts each on its frame, and says the sale is over on the frame that it
// ends.
TEST_F(TwoSalesTest, ASalesPopUpCountsItsLastSecondsAndSaysItIsOverOnTheFrameThatItEnds) {
  const Ref<EventPopUpView> popup = Garage().OpenPopUp(Sale, false);
  ASSERT_TRUE(popup);
  RunSeconds(1);
  const Ref<Text> timer = popup->GetNode().FindDeep("Timer")->FindDeep("Label")->Get<Text>();
  // Leaves 2.5 s, so the label should run through 2s, 1s and 0s and then say Finished. The
  // expected text is worked out again after each frame from the same clock, so a label that is one
  // frame late fails.
  WallClock::Skip(Garage().TimeUntilEventEnd(Sale) - TimeSpan::FromSeconds(2.5));
  for (int frame = 0; frame < 4 * 60; ++frame) {
    RunFrames();
    const TimeSpan left = Garage().TimeUntilEventEnd(Sale);
    ASSERT_EQ(timer->PlainText(),
              left < TimeSpan::Zero() ? "Finished" : fmt::format("{}s", std::floor(left.TotalSeconds())))
        << "frame " << frame;
  }
}

TEST_F(SeasonalTest, LampsFollowTheDifficultyAndTheListStopsAtNineSlots) {
  // Both bounds are inclusive, and a difficulty without an entry spawns no lamps. The counts are
  // random, hence the repeated draws.
  SaleConfig().LampDestribution = {{LevelDifficulty::Easy, 1, 2}, {LevelDifficulty::Hard, 3, 5}};
  for (int draw = 0; draw < 40; ++draw) {
    EXPECT_THAT(Garage().ObjectsToSpawn(Sale, LevelDifficulty::Easy), testing::AllOf(testing::Ge(1), testing::Le(2)));
    EXPECT_THAT(Garage().ObjectsToSpawn(Sale, LevelDifficulty::Hard), testing::AllOf(testing::Ge(3), testing::Le(5)));
    EXPECT_EQ(Garage().ObjectsToSpawn(Sale, LevelDifficulty::Medium), 0);
    EXPECT_THAT(Seasonal().ObjectsToSpawn(Fair), testing::AllOf(testing::Ge(2), testing::Le(4)));
  }
  // Of twelve configured slots nine are kept. Slot 10 is therefore refused, although 100 lamps
  // would easily pay for it.
  SaleConfig().Rewards.resize(12, {1, CoinsOf(1)});
  EXPECT_EQ(Garage().NumRewards(Sale), 9);
  Garage().AddCollectedObjects(Sale, 100);
  EXPECT_FALSE(Garage().TryClaimReward(Sale, 10));
}

TEST_F(SeasonalTest, TheReminderIsAtTenUntilTheSaleEnds) {
  // The clock stands at exactly ten, and that moment no longer counts, so the next reminder is
  // tomorrow's. On the 14th at eleven the following one would fall on the 15th, and none is given.
  const auto first = Garage().TryGetNextNotificationDate(Sale);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->first, DateTime(2027, 3, 2).AddHours(10));
  EXPECT_EQ(first->second, 0);
  WallClock::Simulate(DateTime(2027, 3, 2).AddHours(6));
  EXPECT_EQ(Garage().TryGetNextNotificationDate(Sale)->second, 1);
  WallClock::Simulate(DateTime(2027, 3, 14).AddHours(11));
  EXPECT_FALSE(Garage().TryGetNextNotificationDate(Sale));
}

TEST_F(SeasonalTest, AnOlderCopyKeepsTheSalesPurchasesButBringsTheFairsCount) {
  Save::SeasonalEventData fair;
  fair.Multiplier = 2;
  fair.ClaimedRewards.emplace_back(CoinsOf(1));
  Save::SeasonalEventData older;
  older.CollectedObjects = 30;
  older.CollectedRewards = 1;
  older.Multiplier = 1;
  // False marks the other copy as not newer. Its higher object count and collected step still come
  // in, while the multiplier and the claimed rewards of this copy stay.
  fair.Merge(older, false);
  EXPECT_EQ(fair.CollectedObjects, 30);
  EXPECT_EQ(fair.CollectedRewards, 1);
  EXPECT_EQ(fair.Multiplier, 2);
  EXPECT_EQ(fair.ClaimedRewards.size(), 1);

  Save::GarageSaleData sale;
  sale.Lamps = 4;
  Save::GarageSaleData other;
  other.Lamps = 40;
  other.CollectedBonusGift = true;
  other.CollectedRewards[0] = Save::RewardsData(CoinsOf(1));
  // Lamps go down with each purchase, so a larger count does not mean a later one. The sale
  // therefore keeps its own record whole against an older copy, and takes lamps, rewards and gift
  // from a newer one.
  sale.Merge(other, false);
  EXPECT_EQ(sale.Lamps, 4);
  EXPECT_EQ(sale.NumCollectedRewards(), 0);
  sale.Merge(other, true);
  EXPECT_EQ(sale.Lamps, 40);
  EXPECT_EQ(sale.NumCollectedRewards(), 1);
  EXPECT_TRUE(sale.CollectedBonusGift);
}

TEST_F(SeasonalTest, TheSalesmanSellsTheFairsObjectsWhileTheFairIsReady) {
  const std::string visit = "Salesman";
  auto& salesman = *TravelingSalesmanEventsController::Instance();
  salesman.Configs().EventUnlockLevel = 1;
  salesman.Initialize();
  // While the fair is on, its objects are among the wares that he brings.
  bool brought = false;
  // The wares are drawn at random, so up to forty fresh draws are allowed and the first that holds
  // the fair's item ends the loop.
  for (int draw = 0; draw < 40 && !brought; ++draw) {
    WallClock::Skip(TimeSpan::FromMilliseconds(7));
    const auto offers = salesman.GetTodaysOffers(visit, true).value();
    for (const auto& offer : offers.PurchaseOffers) brought |= offer.OfferID == "Offer_SeasonalItem";
  }
  EXPECT_TRUE(brought);

  // Fixes the offers of day 0, so that the rest of the test does not depend on a draw.
  salesman.GetEventData(visit)->AddOffers(
      0, {.PurchaseOffers = {{"Offer_Undo"}, {"Offer_SeasonalItem"}}, .SellingOffer = {"Offer_Magnet"}});
  EXPECT_EQ(salesman.GetTodaysOffers(visit)->PurchaseOffers.at(1).OfferID, "Offer_SeasonalItem");
  Bank().GainCoins(100, true);
  EXPECT_TRUE(salesman.TryBuyOffer(visit, "Offer_SeasonalItem", 1));
  EXPECT_EQ(Seasonal().GetCollectedObjects(Fair), 5);

  // With the fair gone its item has no use, so the same place in the day's offers now reads as the
  // replacement.
  Seasonal().DismissEvent(Fair);
  EXPECT_EQ(salesman.GetTodaysOffers(visit)->PurchaseOffers.at(1).OfferID, "Offer_Replacement");
}

/// The fair's looks arrive on a later frame than the kinds that follow it are set up.
class FairLooksTest : public EconomyTest {
 protected:
  FairLooksTest() { WallClock::Simulate(DateTime(2027, 3, 1).AddHours(10)); }
};

TEST_F(FairLooksTest, TheSaleAndTheSalesmanHearOnceThatTheFairsLooksHaveArrived) {
  auto& seasonal = *SeasonalEventsController::Instance();
  auto& garage = *GarageSaleController::Instance();
  auto& salesman = *TravelingSalesmanEventsController::Instance();
  seasonal.Configs().EventUnlockLevel = 1;
  int sale_notices = 0;
  int salesman_notices = 0;
  // Subscribed before anything is initialized, so that a notice sent too early would be counted as
  // well.
  garage.OnSeasonalEventsReady.Subscribe({}, [&] { ++sale_notices; });
  salesman.OnSeasonalEventsReady.Subscribe({}, [&] { ++salesman_notices; });
  seasonal.Initialize();
  garage.Initialize();
  salesman.Initialize();
  // Set up again before the looks arrive, as a re-applied config does: still one notice each.
  salesman.Initialize();
  EXPECT_EQ(salesman_notices, 0);
  RunFrames(3);
  ASSERT_TRUE(seasonal.IsReady(Fair));
  EXPECT_EQ(sale_notices, 1);
  EXPECT_EQ(salesman_notices, 1);
}

/// Whether some event of the config is running at that moment.
template <class Configs>
const EventConfig* RunningAt(const Configs& configs, DateTime now) {
  // IsEventToShow can return an occurrence that is not running at that moment, so its bounds are
  // checked here, with the start included and the end excluded. The result points into the config
  // and is null when nothing runs.
  for (const EventConfig& config : configs.Events) {
    const auto occurrence = config.IsEventToShow(now);
    if (occurrence && occurrence->Start <= now && now < occurrence->End) return &config;
  }
  return nullptr;
}

TEST_F(SeasonalTest, APlayerWhoStartsOnAnyDayOfTheYearMeetsEveryKindAndEachSaleBesideItsFair) {
  const auto& salesman = TravelingSalesmanEventsController::Configs();
  const auto& pass = SeasonPassController::Configs();
  for (int day = 0; day < 366; ++day) {
    // Covers all of 2027 and the first day of 2028. The hour moves on with the day, so day 25 is
    // tried at 01:30, and different times of day are met along the way.
    const DateTime now = DateTime(2027, 1, 1).AddDays(day).AddHours(day % 24 + 0.5);
    SCOPED_TRACE(now.ToLocalIso8601());
    EXPECT_TRUE(RunningAt(salesman, now) && RunningAt(pass, now));
    ASSERT_TRUE(RunningAt(Seasonal().Configs(), now));
    // RunningAt returns the base type. The cast down is valid because the garage config's list
    // holds GarageSaleConfigData.
    const auto* sale = static_cast<const GarageSaleConfigData*>(RunningAt(Garage().Configs(), now));
    ASSERT_TRUE(sale);
    EXPECT_EQ(RunningAt(Seasonal().Configs(), now)->EventID, sale->SeasonalEventID);
    EXPECT_EQ(RunningAt(Seasonal().Configs(), now)->IsEventToShow(now)->End, sale->IsEventToShow(now)->End);
  }
}

}  // namespace
}  // namespace Pellmar::Testing
