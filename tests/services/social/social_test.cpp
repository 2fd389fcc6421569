/*
 * Checks achievements from the counters and notices that earn them to the local record, its stored
 * form and the game service. The simpler tests call the container directly, while the event,
 * salesman and main scene tests act through the game's own controllers and look at the result.
 * Percent and Completed read the container's record, and ReportedPercent reads what the stored
 * game service holds, so a test can tell earning from reporting. The container has to be
 * initialized before its record is read; the fixtures built here do so in their constructors.
 */
#include "characters/mechanics/james_mechanic_controller.h"
#include "contests/views/player_profile_pop_up.h"
#include "core/dispatcher_helper.h"
#include "core/extensions/string_extensions.h"
#include "core/time/time_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "engine/store/store.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/salesman/traveling_salesman_events_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "localization/tessiv.h"
#include "offers/chains/chain_offers_controller.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "offers/package/daily_package_controller.h"
#include "offers/prizes/daily_prize_controller.h"
#include "platform/social/stored_game_services.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/records/box_tower_save_data.h"
#include "save/records/power_ups_save_data.h"
#include "save/records/stat_records.h"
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

// Reads the player's own record, which exists without signing in.
double Percent(const std::string& name) {
  return Container().Achievements().At(name).percentCompleted;
}

bool Completed(const std::string& name) {
  return Container().Achievements().At(name).isCompleted;
}

// Reads the service's side. The name is looked up in the settings and the result dereferenced, so
// it must be a configured achievement.
double ReportedPercent(const std::string& name) {
  return StoredGameServices::InUse()->PercentOf(*GameServicesSettings::Get().AchievementNamed(name));
}

class Achievements : public LevelTest {
 protected:
  Achievements() { Container().Initialize(); }
  // Kept apart from the constructor so that a test can earn achievements before signing in.
  static void SignIn() {
    SocialService::Instance()->Initialize();
    RunFrames(2);
  }
};

TEST_F(Achievements, AnUnlockIsAnnouncedOnceAndOutlastsLowerProgressAndARestart) {
  int unlocks = 0;
  SocialServicesContainer::OnAchievementUnlocked.Subscribe(&Container(), [&] { ++unlocks; });
  Container().CheckAchievement("My Mistake", 2);
  // 2 of 3 is 66.67 percent; the digits are those of the nearest float, widened to double.
  EXPECT_EQ(Percent("My Mistake"), 66.66667175292969);
  // The first 3 unlocks it. The 0 must not take that back, and the second 3 must not announce it
  // again.
  for (const int progress : {3, 0, 3}) Container().CheckAchievement("My Mistake", progress);
  Container().CheckAchievement("Magneto", 1);
  // An unknown name is ignored: it adds no unlock here and no entry to the 63 counted below.
  Container().CheckAchievement("No such thing", 1, 1);
  EXPECT_EQ(unlocks, 1);

  Relaunch();
  // Reads the record back from the store, which is what shows that the unlock was saved.
  Container().Initialize();
  EXPECT_TRUE(Container().Achievements().At("My Mistake").isCompleted);
  EXPECT_EQ(Container().Achievements().size(), 63U);
}

TEST_F(Achievements, DamagedDataKeepsWhatCanBeReadAndACopyOfItAll) {
  Container().CheckAchievement("My Mistake", 3);
  const std::string stored = Store::GetString(SocialServicesContainer::ACHIEVEMENT_DATA);
  // Puts a string at the head of the list, where an achievement entry belongs, and leaves the
  // entries after it readable.
  const std::string damaged = StringExtensions::Replace(stored, R"({"data":[)", R"({"data":["x",)");
  // Three degrees of damage: one bad entry, text that breaks off, and valid JSON of the wrong
  // kind. Only the first leaves anything to recover.
  for (const std::string& text : {damaged, std::string("{\"data\": ["), std::string("5")}) {
    Store::SetString(SocialServicesContainer::ACHIEVEMENT_DATA, text);
    Container().Initialize();
    EXPECT_EQ(Completed("My Mistake"), text == damaged) << text;
    // The copy set aside is the whole text as it was found, including what could not be read.
    EXPECT_EQ(Store::GetString(Store::SetAsideCopies().back()), text);
  }
  EXPECT_EQ(Store::SetAsideCopies().size(), 3U);
}

TEST_F(Achievements, EachHasItsWordsAndAStoryIsMeasuredByItsOwnPack) {
  Tessiv::Init();
  // Each achievement needs two texts, one under its Id and one under the Id with _DESC added.
  for (const GameServicesItem& item : GameServicesSettings::Get().Achievements)
    EXPECT_TRUE(Tessiv::IsKeyExist(item.Id) && Tessiv::IsKeyExist(item.Id + "_DESC")) << item.Name;

  WinLevels(45);
  Saved().SetSession(100);
  Container().CheckAchLb();
  EXPECT_EQ(Percent("Who Took this Photos?"), 100);
  EXPECT_EQ(Percent("Saved by the Chicken"), 25);
  EXPECT_EQ(Percent("We are the Champions!"), 0);
  EXPECT_EQ(Percent("Frequent Visitor"), 0);

  // With the 45 wins above, this makes 45 + (total - 45 + 10) = total + 10, ten wins more than the
  // packs have levels.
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
  // Gives the service progress that the player's record lacks, so the sync has something to bring
  // back.
  SocialService::Instance()->ReportProgress("Pristine", 50);
  SocialService::Instance()->ReportProgress("Frugal", 100);
  // The dispatcher is there before the sync starts, and the frames after it give the results time
  // to arrive.
  Node::Create("Dispatcher")->Add<DispatcherHelper>();
  Container().TrySync();
  RunFrames(2);
  EXPECT_EQ(ReportedPercent("Persona"), 100);
  // 5 uses out of 25 are 20 percent.
  EXPECT_EQ(ReportedPercent("Magneto"), 20);
  // The service's 50 replaces the lower local share, while Persona and Magneto went the other way.
  EXPECT_EQ(Percent("Pristine"), 50);
  EXPECT_TRUE(Container().Achievements().At("Frugal").isCompleted);
}

TEST_F(EngineTest, AViewThatIsAskedForOpensAfterSigningInAndNotAfterAFailure) {
  struct Refusing : StoredGameServices {
    // Fails the sign-in for as long as Refuses is set, then falls back to the normal one.
    void ManagedInit() override { Refuses ? OnLoginFailed() : StoredGameServices::ManagedInit(); }
    bool Refuses = true;
  };
  Refusing& service = GameServices::Use(std::make_unique<Refusing>());
  std::string opened;
  service.OnShowAchievements.Subscribe(&service, [&] { opened += "achievements"; });
  service.OnShowLeaderboards.Subscribe(&service, [&] { opened += "leaderboards"; });
  // This sign-in fails, so the request for the leaderboards has to be dropped and not kept for
  // later.
  SocialService::Instance()->ShowLeaderboardUI();
  service.Refuses = false;
  SocialService::Instance()->ShowAchievementsUI();
  RunFrames(2);
  // Both handlers add to one string, so a leftover leaderboards view or a view opened twice would
  // spoil the match.
  EXPECT_EQ(opened, "achievements");
}

class SalesmanAchievements : public EconomyTest {
 protected:
  SalesmanAchievements() {
    // Replaces the ten o'clock start that the engine fixture sets. The clock and the unlock level
    // both have to be in place before the salesman is initialized.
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
  // Two offers to buy and one to sell, which the loop below trades once per round.
  Salesman().GetEventData(visit_)->AddOffers(
      0, {.PurchaseOffers = {{"Offer_Undo"}, {"Offer_Replacement"}}, .SellingOffer = {"Offer_Magnet"}});
  Gameplay::PowerUpsController::Instance()->SetNumberOfPowerUpInventory(PowerUpType::Magnet, 3);
  // A new player of this fixture has no coins, so the purchases need these.
  Bank().GainCoins(200, true);
  for (int round = 0; round < 2; ++round) {
    // Checked before each round, so the first round of three trades must not sell him out; the
    // second one does.
    EXPECT_FALSE(Completed("Out of Stock")) << round;
    ASSERT_TRUE(Salesman().TryBuyOffer(visit_, "Offer_Undo", 0));
    ASSERT_TRUE(Salesman().TryBuyOffer(visit_, "Offer_Replacement", 1));
    ASSERT_TRUE(Salesman().TrySellOffer(visit_, "Offer_Magnet"));
  }
  // Two rounds make four purchases and two sales. Each kind has its own achievement, and both
  // stand at 40 percent.
  EXPECT_EQ(Percent("Tidying Up"), 40);
  EXPECT_EQ(Percent("Bargain Hunter"), 40);
  EXPECT_TRUE(Completed("Out of Stock"));

  ASSERT_TRUE(Salesman().TryCollectTicketPrize(visit_));
  EXPECT_FALSE(Completed("Tickets, Please!"));
  // The prize collected first leaves the achievement open. With the last tier's tickets added, the
  // next one is the top prize and completes it.
  Salesman().AddTickets(visit_, Salesman().LastTierTickets(visit_));
  ASSERT_TRUE(Salesman().TryCollectTicketPrize(visit_));
  EXPECT_TRUE(Completed("Tickets, Please!"));
}

/// The first of March, when the harvest fair and its sale are on.
class EventAchievements : public EconomyTest {
 protected:
  EventAchievements() {
    WallClock::Simulate(DateTime(2027, 3, 1).AddHours(10));
    // The unlock levels are lowered before Initialize, and the frames at the end let the events
    // open, so that LatestEvent has a name to give.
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
  // The collected lamps are counted when a level is completed: 50 of them make 25 percent, so the
  // target is 200.
  Container().LevelComplete();
  EXPECT_EQ(Percent("Hoarder"), 25);
  Garage().TryCollectGift(sale);
  EXPECT_TRUE(Completed("Vintage Dealer"));

  const std::string fair = Seasonal().LatestEvent();
  ASSERT_FALSE(fair.empty());
  Seasonal().AddCollectedObjects(fair, 1000);
  // The achievement must still be open before each claim, so the claim that ends the loop is the
  // one that earns it. If no step could be claimed, the check after the loop would fail.
  for (int step = 0; Seasonal().CanClaimRewards(fair); ++step) {
    EXPECT_FALSE(Completed("What a Season!")) << step;
    Seasonal().CollectReward(fair);
  }
  EXPECT_TRUE(Completed("What a Season!"));
}

using AchievementsInPlay = MainSceneTest;

TEST_F(AchievementsInPlay, ACrateIsNoWin) {
  Play(14);
  // The clock is set before the crate breaks, so a check for wins that ran by mistake on the crate
  // would already find its conditions.
  Gameplay::CountdownTimerController::Instance()->SetTime(4);
  PlayerSave::Instance()->SetJamesCrateBrokenCount(50);
  CharacterMechanics::JamesMechanicController::OnCollect();
  // 50 crates are half of the target of 100.
  EXPECT_EQ(Percent("Demolition Man"), 50);
  for (const char* name : {"Frugal", "Nimble Fingers", "Close Call"}) EXPECT_EQ(Percent(name), 0) << name;
  Level().TestCompleteLevel();
  // Reads the service's side, so the win has to be both earned and reported.
  for (const char* name : {"Frugal", "Nimble Fingers", "Close Call"}) EXPECT_EQ(ReportedPercent(name), 100) << name;
  EXPECT_EQ(Percent("Lazy Afternoon"), 0);
}

/// What earns each achievement that a feature's notice settles: its counter brought to the target, and the notice.
/// The rows share one game: a row whose check could misread another row's counter comes first, so that it fails.
TEST_F(AchievementsInPlay, EachNoticeEarnsItsOwnAchievement) {
  using BoxTower::BoxTowerController;
  using Gameplay::PowerUpsController;
  PlayerSave& save = *PlayerSave::Instance();
  Save::BoxTowerSaveData& tower = save.BoxTowerSaveData();
  BoxTowerController& tower_rules = *BoxTowerController::Instance();
  BoxTower::ToDoListController& list = *BoxTower::ToDoListController::Instance();
  // Goes through the controller once per use, so these rows build their counters up and do not set
  // them.
  const auto use = [](PowerUpType type, int times) {
    for (int use = 0; use < times; ++use) PowerUpsController::Instance()->PowerUpUsed(type);
  };
  // The functions capture by reference and run later, in the loop below, so the save and
  // controllers named above have to outlive the table.
  const std::pair<const char*, std::function<void()>> earned_by[] = {
      {"Big Spender",
       [&] {
         // The counter is set silently; the notice after it is what makes the container look. Most
         // rows below follow this pattern.
         save.SetTotalCoinsUsed(10000);
         Economy::EconomySystemController::OnCurrencyChanged(Currency::Coins, 0);
       }},
      {"Back on Your Feet",
       [&] {
         save.PlayerStatSaveData().TotalFailedAttempts = 9;
         Gameplay::LevelController::OnLevelLost(LevelFailReason::OutOfTime, {"Audrey", 2});
       }},
      {"I Feel Nothing",
       [&] {
         save.PlayerStatSaveData().TotalLivesLost = 50;
         Gameplay::LivesSystemController::OnLifeRemoved();
       }},
      {"My Mistake", [&] { use(PowerUpType::Undo, 3); }},
      {"Deep Winter", [&] { use(PowerUpType::Freeze, 3); }},
      {"Magneto", [&] { use(PowerUpType::Magnet, 25); }},
      {"Late to the Party", [&] { use(PowerUpType::ExtraTime, 20); }},
      {"Take out the Trash", [&] { use(PowerUpType::RemoveItems, 20); }},
      {"Everyday I’m Shuffling",
       [&] {
         Save::PowerUpData& shuffle = save.PowerUpsSave().GetPowerUpData(PowerUpType::Shuffle);
         // A streak of 4 whose last use was a day ago: the use that follows falls on the next day
         // and carries it on to 5.
         shuffle.DayStreak = 4;
         shuffle.LastUsedTimeStamp = TimeExtensions::ToStringInvariant(WallClock::UtcNow().AddDays(-1));
         use(PowerUpType::Shuffle, 1);
       }},
      {"Sounds Like a Melody",
       [&] {
         ChainOffers::ChainOffersController::GetChainOfferData(ChainOffers::MusicLessons).RewardIndex = 20;
         ChainOffers::ChainOffersController::OnOfferClaimed(ChainOffers::MusicLessons);
       }},
      {"Persona", [&] { Player::PlayerProfilePopUp::OnProfileCreated(); }},
      {"The Fugitive",
       [&] {
         save.ProfileStatSaveData().NameChangedCount = 3;
         Player::PlayerProfilePopUp::OnNameChanged();
       }},
      {"Multiple Personalities",
       [&] {
         save.ProfileStatSaveData().AvatarChangedCount = 5;
         Player::PlayerProfilePopUp::OnAvatarChanged();
       }},
      {"Done, Done and Done!",
       [&] {
         tower.TotalDailyTasksCompleted = 30;
         list.OnTaskComplete();
       }},
      {"The Procrastinator",
       [&] {
         tower.TotalDailyTasksReplaced = 10;
         list.OnTaskReplaced();
       }},
      {"The Great Collapse", [&] { tower_rules.OnTowerFall(50); }},
      {"On Top of the World", [&] { tower_rules.OnContestEnded(1); }},
      {"Woodworker",
       [&] {
         // This row and the next raise the same notice. Here the total crafted counts; there it is
         // the support of 50.
         tower.TotalSupportsCrafted = 10;
         tower_rules.OnSupportCrafted(3);
       }},
      {"Risky Business",
       [&] {
         // This list stays in the save while the tab rows below run, and must not earn "Playing it
         // Safe" there.
         tower.BoxTowerSupports = {3, 50};
         tower_rules.OnSupportCrafted(50);
       }},
      {"Into the Stratosphere",
       [&] {
         // The tower's height, level and boards are looked at when a tab is shown, so one kind of
         // notice serves several rows.
         tower.CurrentHeight = 300;
         TabController::TabShowing(TabType::Home);
       }},
      {"The Architect",
       [&] {
         tower.CurrentTowerLevel = 50;
         TabController::TabShowing(TabType::BoxTower);
       }},
      {"Lumberjack",
       [&] {
         tower.TotalBoxTowerBoards = 100;
         TabController::TabShowing(TabType::Home);
       }},
      {"Playing it Safe",
       [&] {
         // Replaces the two supports left by "Risky Business" with a single one.
         tower.BoxTowerSupports = {1};
         TabController::TabShowing(TabType::Home);
       }},
      {"Give me an Arm",
       [&] {
         save.SetNeighborHelpUsedCount(20);
         Offers::NeighborHelpController::OnHelpUsed({});
       }},
      {"Freebie Enthusiast",
       [&] {
         save.SetDailyPrizeClaimStreak(5);
         Offers::DailyPrizeController::OnPrizeClaimed(PrizeType::Coin);
       }},
      {"Keep’em Coming!",
       [&] {
         save.SetDailyPackageClaimStreak(7);
         Offers::DailyPackageController::OnPackageClaimed({});
       }},
  };
  for (const auto& [name, earn] : earned_by) {
    // Stops the test if an earlier row already earned this one, since the check after the notice
    // would then prove nothing.
    ASSERT_FALSE(Completed(name)) << name << " was earned before its notice";
    earn();
    RunFrames(2);
    EXPECT_TRUE(Completed(name)) << name;
  }
  EXPECT_TRUE(Completed("Give me a Hand") && Completed("To the Roof")) << "the lower targets of the same counters";
}

TEST_F(AchievementsInPlay, AWinEarnsWhatItsCountersHaveReached) {
  PlayerSave& save = *PlayerSave::Instance();
  Gameplay::LevelPacksModel& packs = *Gameplay::LevelPacksModel::Instance();
  // Completing the current level moves the player on, so the loop wins 60 levels in turn.
  for (int level = 0; level < 60; ++level) packs.SetLevelCompleted(packs.CurrentLevel());
  save.SetCleanedBoardCount(10);
  save.PlayerStatSaveData().Streak = 5;
  save.PlayerStatSaveData().StreakAtHeart = {5, 50};
  save.SetCrownLevelStreak(100);
  // Initialized after the crown streak is saved, so that the controller starts from 100.
  Progression::StreakCrownController::Instance()->Initialize();
  // Three attempts are stored under the pack and level that Play(14) then starts, so the win ends
  // a row of failures.
  save.PlayerStatSaveData().SetAttempt(
      {Save::LevelAttemptPair::KeyOf({Gameplay::LevelPacksHelper::PACK_AUDREY, 14}), 3});
  const char* earned[] = {"A Bad Day",         "Hardcore",        "Pristine",      "Getting the Hang of it",
                          "The Last Romantic", "Prince Charming", "Your Highness", "Who Took this Photos?"};
  // The counters have reached their targets, yet nothing may be earned before the win itself.
  for (const char* name : earned) ASSERT_FALSE(Completed(name)) << name;
  Play(14);
  Level().TestCompleteLevel();
  for (const char* name : earned) EXPECT_TRUE(Completed(name)) << name;
}

}  // namespace
}  // namespace Pellmar::Testing
