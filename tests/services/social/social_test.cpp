#include "characters/mechanics/james_mechanic_controller.h"
#include "core/dispatcher_helper.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/salesman/traveling_salesman_events_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "localization/tessiv.h"
#include "platform/social/stored_game_services.h"
#include "services/social/social_service.h"
#include "services/social/social_services_container.h"
#include "support/economy_test.h"
#include "support/level_test.h"
#include "support/main_scene_test.h"

namespace Pellmar::Testing {
namespace {

using CorvaneGames::Social::SocialService;
using Pellmar::Social::SocialServicesContainer;

SocialServicesContainer& Container() {
  return *SocialServicesContainer::Instance();
}

double Percent(const std::string& name) {
  return Container().Achievements().At(name).percentCompleted;
}

bool Completed(const std::string& name) {
  return Container().Achievements().At(name).isCompleted;
}

double ReportedPercent(const std::string& name) {
  return StoredGameServices::InUse()->PercentOf(*GameServicesSettings::Get().AchievementNamed(name));
}

class Achievements : public LevelTest {
 protected:
  Achievements() { Container().Initialize(); }
  static void SignIn() {
    SocialService::Instance()->Initialize();
    RunFrames(2);
  }
};

TEST_F(Achievements, AnUnlockIsAnnouncedOnceAndOutlastsLowerProgressAndARestart) {
  int unlocks = 0;
  SocialServicesContainer::OnAchievementUnlocked.Subscribe(&Container(), [&] { ++unlocks; });
  Container().CheckAchievement("My Mistake", 2);
  EXPECT_EQ(Percent("My Mistake"), 66.66667175292969);
  for (const int progress : {3, 0, 3}) Container().CheckAchievement("My Mistake", progress);
  Container().CheckAchievement("Magneto", 1);
  Container().CheckAchievement("No such thing", 1, 1);
  EXPECT_EQ(unlocks, 1);

  Relaunch();
  Container().Initialize();
  EXPECT_TRUE(Container().Achievements().At("My Mistake").isCompleted);
  EXPECT_EQ(Container().Achievements().size(), 63U);
}

TEST_F(Achievements, EachHasItsWordsAndAStoryIsMeasuredByItsOwnPack) {
  Tessiv::Init();
  for (const GameServicesItem& item : GameServicesSettings::Get().Achievements)
    EXPECT_TRUE(Tessiv::IsKeyExist(item.Id) && Tessiv::IsKeyExist(item.Id + "_DESC")) << item.Name;

  WinLevels(45);
  Saved().SetSession(100);
  Container().CheckAchLb();
  EXPECT_EQ(Percent("Who Took this Photos?"), 100);
  EXPECT_EQ(Percent("Saved by the Chicken"), 25);
  EXPECT_EQ(Percent("We are the Champions!"), 0);
  EXPECT_EQ(Percent("Frequent Visitor"), 0);

  WinLevels(Packs().TotalLevels() - 45 + 10);
  Container().CheckAchLb();
  EXPECT_EQ(Percent("Back to the Wild"), 100);
  EXPECT_EQ(Percent("Cozy Corner"), 10);
  EXPECT_EQ(Percent("Frequent Visitor"), 50);
}

TEST_F(Achievements, ASyncGivesEachSideWhatTheOtherHasMoreOf) {
  Container().CheckAchievement("Persona", 1);
  Container().CheckAchievement("Magneto", 5);
  Container().CheckAchievement("Pristine", 1);
  EXPECT_EQ(ReportedPercent("Persona"), 0) << "not signed in";
  SignIn();
  SocialService::Instance()->ReportProgress("Pristine", 50);
  SocialService::Instance()->ReportProgress("Frugal", 100);
  Node::Create("Dispatcher")->Add<DispatcherHelper>();
  Container().TrySync();
  RunFrames(2);
  EXPECT_EQ(ReportedPercent("Persona"), 100);
  EXPECT_EQ(ReportedPercent("Magneto"), 20);
  EXPECT_EQ(Percent("Pristine"), 50);
  EXPECT_TRUE(Container().Achievements().At("Frugal").isCompleted);
}

TEST_F(EngineTest, AViewThatIsAskedForOpensAfterSigningInAndNotAfterAFailure) {
  struct Refusing : StoredGameServices {
    void ManagedInit() override { Refuses ? OnLoginFailed() : StoredGameServices::ManagedInit(); }
    bool Refuses = true;
  };
  Refusing& service = GameServices::Use(std::make_unique<Refusing>());
  std::string opened;
  service.OnShowAchievements.Subscribe(&service, [&] { opened += "achievements"; });
  service.OnShowLeaderboards.Subscribe(&service, [&] { opened += "leaderboards"; });
  SocialService::Instance()->ShowLeaderboardUI();
  service.Refuses = false;
  SocialService::Instance()->ShowAchievementsUI();
  RunFrames(2);
  EXPECT_EQ(opened, "achievements");
}

class SalesmanAchievements : public EconomyTest {
 protected:
  SalesmanAchievements() {
    WallClock::Simulate(DateTime(2027, 3, 1).AddHours(1));
    Gameplay::PowerUpsController::Instance()->Initialize();
    Salesman().Configs().EventUnlockLevel = 1;
    Salesman().Initialize();
    Container().Initialize();
    RunFrames();
  }
  static RecurringEvents::TravelingSalesmanEventsController& Salesman() {
    return *RecurringEvents::TravelingSalesmanEventsController::Instance();
  }

  const std::string visit_ = "Salesman";
};

TEST_F(SalesmanAchievements, TradesCountTheLastOneSellsHimOutAndOnlyTheTopPrizeCounts) {
  Salesman().GetEventData(visit_)->AddOffers(
      0, {.PurchaseOffers = {{"Offer_Undo"}, {"Offer_Replacement"}}, .SellingOffer = {"Offer_Magnet"}});
  Gameplay::PowerUpsController::Instance()->SetNumberOfPowerUpInventory(PowerUpType::Magnet, 3);
  Bank().GainCoins(200, true);
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(Completed("Out of Stock")) << round;
    ASSERT_TRUE(Salesman().TryBuyOffer(visit_, "Offer_Undo", 0));
    ASSERT_TRUE(Salesman().TryBuyOffer(visit_, "Offer_Replacement", 1));
    ASSERT_TRUE(Salesman().TrySellOffer(visit_, "Offer_Magnet"));
  }
  EXPECT_EQ(Percent("Tidying Up"), 40);
  EXPECT_EQ(Percent("Bargain Hunter"), 40);
  EXPECT_TRUE(Completed("Out of Stock"));

  ASSERT_TRUE(Salesman().TryCollectTicketPrize(visit_));
  EXPECT_FALSE(Completed("Tickets, Please!"));
  Salesman().AddTickets(visit_, Salesman().LastTierTickets(visit_));
  ASSERT_TRUE(Salesman().TryCollectTicketPrize(visit_));
  EXPECT_TRUE(Completed("Tickets, Please!"));
}

/// The first of March, when the harvest fair and its sale are on.
class EventAchievements : public EconomyTest {
 protected:
  EventAchievements() {
    WallClock::Simulate(DateTime(2027, 3, 1).AddHours(10));
    Seasonal().Configs().EventUnlockLevel = 1;
    Garage().Configs().EventUnlockLevel = 1;
    Seasonal().Initialize();
    Garage().Initialize();
    Container().Initialize();
    RunFrames(3);
  }
  static RecurringEvents::SeasonalEventsController& Seasonal() {
    return *RecurringEvents::SeasonalEventsController::Instance();
  }
  static RecurringEvents::GarageSale::GarageSaleController& Garage() {
    return *RecurringEvents::GarageSale::GarageSaleController::Instance();
  }
};

TEST_F(EventAchievements, TheSalesLampsItsGiftAndAFairsLastStepCount) {
  const std::string sale = Garage().LatestEvent();
  ASSERT_FALSE(sale.empty());
  Garage().AddCollectedObjects(sale, 50);
  Container().LevelComplete();
  EXPECT_EQ(Percent("Hoarder"), 25);
  Garage().TryCollectGift(sale);
  EXPECT_TRUE(Completed("Vintage Dealer"));

  const std::string fair = Seasonal().LatestEvent();
  ASSERT_FALSE(fair.empty());
  Seasonal().AddCollectedObjects(fair, 1000);
  for (int step = 0; Seasonal().CanClaimRewards(fair); ++step) {
    EXPECT_FALSE(Completed("What a Season!")) << step;
    Seasonal().CollectReward(fair);
  }
  EXPECT_TRUE(Completed("What a Season!"));
}

using AchievementsInPlay = MainSceneTest;

TEST_F(AchievementsInPlay, ACrateIsNoWin) {
  Play(14);
  Gameplay::CountdownTimerController::Instance()->SetTime(4);
  PlayerSave::Instance()->SetJamesCrateBrokenCount(50);
  CharacterMechanics::JamesMechanicController::OnCollect();
  EXPECT_EQ(Percent("Demolition Man"), 50);
  for (const char* name : {"Frugal", "Nimble Fingers", "Close Call"}) EXPECT_EQ(Percent(name), 0) << name;
  Level().TestCompleteLevel();
  for (const char* name : {"Frugal", "Nimble Fingers", "Close Call"}) EXPECT_EQ(ReportedPercent(name), 100) << name;
  EXPECT_EQ(Percent("Lazy Afternoon"), 0);
}

}  // namespace
}  // namespace Pellmar::Testing
