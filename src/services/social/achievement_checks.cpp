// What each achievement counts, and when. The names are those of the game services' settings, to the byte.
#include "characters/mechanics/james_mechanic_controller.h"
#include "contests/shopping_run/shopping_run_controller.h"
#include "contests/views/player_profile_pop_up.h"
#include "core/coroutine_manager.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/salesman/traveling_salesman_events_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "offers/chains/chain_offers_controller.h"
#include "offers/neighbor/neighbor_help_controller.h"
#include "offers/package/daily_package_controller.h"
#include "offers/prizes/daily_prize_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/player_save.h"
#include "save/records/shopping_run_save_data.h"
#include "save/records/stat_records.h"
#include "services/social/social_service.h"
#include "services/social/social_services_container.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Social {
namespace {

using BoxTower::BoxTowerController;
using Gameplay::LevelController;
using Gameplay::LevelPacksModel;
using Gameplay::PowerUpsController;

// The limit itself is excluded: a win with 4.9 seconds left counts, one with exactly 5 does not.
constexpr float CloseCallSeconds = 5;
constexpr int FullHearts = 5;
constexpr int RiskySupportHeight = 50;

// The goal of each of these is the number of levels in its pack, which CheckStoryAchievements()
// looks up. The ellipsis is a single character, so typing three dots would make a different name.
constexpr std::pair<const char*, const char*> StoryAchievements[] = {
    {Gameplay::LevelPacksHelper::PACK_AUDREY, "Who Took this Photos?"},
    {Gameplay::LevelPacksHelper::PACK_JAMES, "Saved by the Chicken"},
    {Gameplay::LevelPacksHelper::PACK_MOLLY, "We are the Champions!"},
    {Gameplay::LevelPacksHelper::PACK_DANIEL, "And the Award Goes to…"},
    {Gameplay::LevelPacksHelper::PACK_TOM, "Back to the Wild"},
};

// Looked up on each call instead of being kept, so the checks read whichever save is current.
PlayerSave& Saved() {
  return *PlayerSave::Instance();
}

PlayerStatSaveData& Stats() {
  return Saved().PlayerStatSaveData();
}

const BoxTowerSaveData& Tower() {
  return Saved().BoxTowerSaveData();
}

}  // namespace

// Ties the checks to the game's events. Most checks read totals that other code keeps, so running
// one twice reports the same value again. The tower, to-do list and shopping run controllers are
// dereferenced right here and must exist by now.
void SocialServicesContainer::OnEnable() {
  HookLevels();
  HookTower();
  HookOffers();
  HookContests();
  // The event kinds come to life later in the scene's first frame.
  DelayedCallsManager::WaitForEndOfFrame([this] { HookEvents(); }, this);
  // Any pop-up triggers the story checks, which also cover totals with no event hooked here, such
  // as sessions and character screen visits.
  Listen(PopUpsManager::OnPopupShow, &Self::CheckStoryAchievements);
  Listen(TabController::TabShowing, [this](TabType tab) {
    if (!TabHelper::IsMainMenuTab(tab)) return;
    CheckStoryAchievements();
    CheckBoxTowerAchievements();
  });
  // Other currencies are skipped, as the check behind this reads the coins used.
  Listen(Economy::EconomySystemController::OnCurrencyChanged, [this](Currency currency, int /*balance*/) {
    if (currency == Currency::Coins) CheckGenericAchievements();
  });
}

void SocialServicesContainer::HookLevels() {
  Listen(LevelController::OnLevelLoaded, &Self::CheckGenericAchievements);
  Listen(LevelController::OnLevelComplete, &Self::LevelComplete);
  Listen(LevelController::OnLevelFail, &Self::OnLevelFail);
  // This handler raises the count itself, unlike the one below, which just reads it. Subscribing
  // it twice would count each loss twice.
  Listen(LevelController::OnLevelLost,
         [this] { CheckAchievement("Back on Your Feet", ++Stats().TotalFailedAttempts); });
  Listen(Gameplay::LivesSystemController::OnLifeRemoved,
         [this] { CheckAchievement("I Feel Nothing", Stats().TotalLivesLost); });
  Listen(CharacterMechanics::JamesMechanicController::OnCollect, &Self::CheckCrateAchievements);
  // The counts are read at the end of the frame, once the code that raised the event has finished
  // its own work.
  Listen(PowerUpsController::OnPowerUpUsed,
         [this] { DelayedCallsManager::WaitForEndOfFrame([this] { CheckPowerUpAchievements(); }, this); });
}

void SocialServicesContainer::HookTower() {
  BoxTowerController& tower = *BoxTowerController::Instance();
  // The number is the boxes of this one fall, not a running total.
  Listen(tower.OnTowerFall, [this](int boxes) { CheckAchievement("The Great Collapse", boxes); });
  Listen(tower.OnContestEnded, [this](int rank) { CompleteIf("On Top of the World", rank == 1); });
  Listen(tower.OnSupportCrafted, &Self::OnSupportCrafted);
  BoxTower::ToDoListController& list = *BoxTower::ToDoListController::Instance();
  Listen(list.OnTaskComplete, [this] { CheckAchievement("Done, Done and Done!", Tower().TotalDailyTasksCompleted); });
  Listen(list.OnTaskReplaced, [this] { CheckAchievement("The Procrastinator", Tower().TotalDailyTasksReplaced); });
}

void SocialServicesContainer::HookContests() {
  using Player::PlayerProfilePopUp;
  Listen(PlayerProfilePopUp::OnProfileCreated, [this] { CheckAchievement("Persona", 1); });
  Listen(PlayerProfilePopUp::OnNameChanged,
         [this] { CheckAchievement("The Fugitive", Saved().ProfileStatSaveData().NameChangedCount); });
  Listen(PlayerProfilePopUp::OnAvatarChanged,
         [this] { CheckAchievement("Multiple Personalities", Saved().ProfileStatSaveData().AvatarChangedCount); });
  Listen(ShoppingRun::ShoppingRunController::Instance()->OnRoundChanging, [this] {
    // The rank is about to be lost, and the streak has yet to count this round.
    const int rank = ShoppingRun::ShoppingRunController::Rank();
    // The rank travels in the lambda by value, while the streak is read from the save when the
    // lambda runs. Reading both at the same moment would get one of them wrong.
    DelayedCallsManager::WaitForEndOfFrame([this, rank] { CheckShoppingRunAchievements(rank); }, this);
  });
}

void SocialServicesContainer::HookEvents() {
  using RecurringEvents::SeasonalEventsController;
  RecurringEvents::GarageSale::GarageSaleController& sale =
      *RecurringEvents::GarageSale::GarageSaleController::Instance();
  Listen(sale.OnGiftClaimed, [this](const std::string& /*id*/) { CheckAchievement("Vintage Dealer", 1); });
  SeasonalEventsController& seasonal = *SeasonalEventsController::Instance();
  // The id names the event whose reward was just claimed, so completion is judged for that event
  // and not for the latest one.
  Listen(seasonal.OnRewardClaimed, [this, &seasonal](const std::string& id) {
    CompleteIf("What a Season!", seasonal.HasCollectedAllRewards(id));
  });
  HookSalesman();
}

void SocialServicesContainer::HookSalesman() {
  using RecurringEvents::TravelingSalesmanEventsController;
  TravelingSalesmanEventsController& salesman = *TravelingSalesmanEventsController::Instance();
  // Builds the handler for one kind of trade. The name and the pointer to the counter are copied
  // into it, because the handler lives on after this method returns. The counter is read from the
  // save at the time of the trade.
  const auto traded = [this, &salesman](const char* name, int Save::TravelingSalesmanEventsData::* count) {
    return [this, &salesman, name, count](const std::string& /*id*/, const std::string& /*offer*/) {
      CheckAchievement(name, Saved().TravelingSalesmanEventsData().*count);
      // The id is empty when there is no event, and then the offers are not counted. Otherwise the
      // trade that leaves 0 offers completes the achievement, whichever kind it was.
      if (const std::string latest = salesman.LatestEvent(); !latest.empty())
        CompleteIf("Out of Stock", salesman.AvailableOffers(latest) == 0);
    };
  };
  Listen(salesman.OnPurchased, traded("Tidying Up", &Save::TravelingSalesmanEventsData::ItemsPurchasedCount));
  Listen(salesman.OnSold, traded("Bargain Hunter", &Save::TravelingSalesmanEventsData::ItemsSoldCount));
  // The event also reports prizes that are not the ultimate one, so its flag decides.
  Listen(salesman.OnUltimatePrizeCollected, [this](bool ultimate) { CompleteIf("Tickets, Please!", ultimate); });
}

void SocialServicesContainer::HookOffers() {
  Listen(Offers::NeighborHelpController::OnHelpUsed, [this] {
    // Both names get the same count from the save.
    for (const char* name : {"Give me a Hand", "Give me an Arm"})
      CheckAchievement(name, Saved().NeighborHelpUsedCount());
  });
  Listen(ChainOffers::ChainOffersController::OnOfferClaimed, [this](const std::string& chain) {
    // Other chains raise this event too, and they must not move the progress of this one. The
    // progress is the chain's reward index.
    if (chain == ChainOffers::MusicLessons)
      CheckAchievement("Sounds Like a Melody", ChainOffers::ChainOffersController::ChainOfferRewardIndex(chain));
  });
  Listen(Offers::DailyPackageController::OnPackageClaimed,
         [this] { CheckAchievement("Keep’em Coming!", Saved().DailyPackageClaimStreak()); });
  Listen(Offers::DailyPrizeController::OnPrizeClaimed,
         [this] { CheckAchievement("Freebie Enthusiast", Saved().DailyPrizeClaimStreak()); });
}

// Covers what can be read without a level having just been won; the checks on the board, the timer
// and the hearts belong to LevelComplete().
void SocialServicesContainer::CheckAchLb() {
  WaitForCheck = {};
  CheckStoryAchievements();
  CheckPowerUpAchievements();
  CheckLeaderBoards();
}

// Runs while the board, the timer and the power-ups still describe the level that was won, which
// CheckLevelWonAchievements() depends on.
void SocialServicesContainer::LevelComplete() {
  CheckLeaderBoards();
  CheckStoryAchievements();
  CheckBoxTowerAchievements();
  CheckLevelWonAchievements();
  // Both names follow the same streak, so they advance together.
  for (const char* name : {"Prince Charming", "Your Highness"})
    CheckAchievement(name, Progression::StreakCrownController::Instance()->LevelStreak());
  CheckHeartAchievements();
  CheckEventAchievements();
}

void SocialServicesContainer::CheckLeaderBoards() {
  // Until the tower is ready and unlocked, neither score is sent.
  if (!BoxTowerController::Instance()->Initialized() || !BoxTowerController::Unlocked()) return;
  auto& service = *CorvaneGames::Social::SocialService::Instance();
  service.ReportScore(Tower().TotalCollectedBoxes, "Most Boxes Stacked");
  // The leaderboard's name ends in a blank.
  service.ReportScore(Tower().HeighestTower, "Highest Tower ");
}

// Called on each level load and on each change of coins, so it has to stay cheap and free of side
// effects on the totals.
void SocialServicesContainer::CheckGenericAchievements() {
  CheckAchievement("Big Spender", Saved().TotalCoinsUsed());
  CheckAchievement("A Bad Day", LevelController::Instance()->Attempts());
}

void SocialServicesContainer::CheckLevelWonAchievements() {
  const LevelController& level = *LevelController::Instance();
  Gameplay::GameplayController& board = *Gameplay::GameplayController::Instance();
  const PowerUpsController& power_ups = *PowerUpsController::Instance();
  const LevelDifficulty difficulty = level.CurrentLevelDifficulty();
  // Very hard levels count as hard for the two tests below, while the Hardcore count asks for Hard
  // alone.
  const bool hard = difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::VeryHard;
  const bool helped = power_ups.IsPowerUpUsed() || power_ups.IsBoosterUsed();
  // Counts entries in the level's list, not the pieces they may stand for. With 4 entries, one of
  // them a goal, the result is 3, and Nimble Fingers then needs at least 3 items left on the
  // board.
  const auto spare_entries = std::ranges::count_if(level.CurrentLevelData().Items,
                                                   [](const auto& entry) { return entry.Type != ItemType::Goal; });

  CheckAchievement("Hardcore", LevelPacksModel::Instance()->NumCompletedLevelsByDifficulty(LevelDifficulty::Hard));
  CompleteIf("Close Call", Gameplay::CountdownTimerController::Instance()->TimeLeft() < CloseCallSeconds);
  CompleteIf("Frugal", hard && !helped);
  CompleteIf("Nimble Fingers", hard && std::ssize(board.ItemsOnBoard()) >= spare_entries);
  // Needs a power-up or booster in use and a collected count that is still 0 at the win.
  CompleteIf("Lazy Afternoon", helped && board.ItemsCollected() == 0);
  CheckAchievement("Pristine", Saved().CleanedBoardCount());
  // The crates are also checked on each collect; here the total is read once more at the end of
  // the level.
  CheckCrateAchievements();
}

void SocialServicesContainer::CheckEventAchievements() {
  const RecurringEvents::GarageSale::GarageSaleController& sale =
      *RecurringEvents::GarageSale::GarageSaleController::Instance();
  // The id is empty when there is no sale, and there are no lamps to ask for.
  if (const std::string latest = sale.LatestEvent(); !latest.empty())
    CheckAchievement("Hoarder", sale.GetLamps(latest));
}

void SocialServicesContainer::CheckCrateAchievements() {
  CheckAchievement("Demolition Man", Saved().JamesCrateBrokenCount());
}

void SocialServicesContainer::CheckHeartAchievements() {
  // The pair holds a number of hearts and the levels counted at that number. {5, 3} reports 3 to
  // The Last Romantic, {1, 4} reports 4 to the lonely heart, and {2, 6} reports to neither. The
  // plain streak is reported in all three cases.
  const auto [hearts, levels] = Stats().StreakAtHeart;
  if (hearts == FullHearts) CheckAchievement("The Last Romantic", levels);
  CheckAchievement("Getting the Hang of it", Stats().Streak);
  if (hearts == 1) CheckAchievement("Owner of a Lonely Heart", levels);
}

void SocialServicesContainer::CheckStoryAchievements() {
  LevelPacksModel& packs = *LevelPacksModel::Instance();
  const int completed = packs.NumCompletedLevels();
  // Progress is the completed levels that fall inside the pack. For a pack of 10 levels that
  // starts at level 11, 14 completed levels give 14 + 1 - 11 = 4. With 6 completed the sum is -4
  // and is clamped to 0; with 25 it is 15 and is clamped to 10.
  for (const auto& [pack, name] : StoryAchievements) {
    const int levels = packs.NumLevels(pack);
    // A pack without levels is passed over, as it would have a goal of 0.
    if (levels > 0)
      CheckAchievement(name, std::clamp(completed + 1 - packs.GetLevelNumber({pack, 1}), 0, levels), levels);
  }
  // These wait until the player is in the endless pack. The sessions and visits are saved totals,
  // so those made earlier count as soon as that point is reached.
  if (packs.IsCurrentInfinite()) {
    for (const char* name : {"Cozy Corner", "Home Sweet Home", "Charming Cottage", "Dream Manor"})
      CheckAchievement(name, packs.NumCompletedLevels(LevelPacksModel::INFINITE_ID));
    CheckAchievement("Frequent Visitor", Saved().Session());
    CheckAchievement("Backpacker", Saved().OpenedCharacterScreenCount());
  }
  // Saved once for the whole group, after its last check.
  SaveAchievementsData();
}

// Three kinds of count are used: uses per level for undo and freeze, a streak of days for shuffle,
// and overall uses for the rest. Swapping one getter for another changes what the achievement asks
// of the player.
void SocialServicesContainer::CheckPowerUpAchievements() {
  const PowerUpsController& power_ups = *PowerUpsController::Instance();
  CheckAchievement("My Mistake", power_ups.GetPowerUpLevelUses(PowerUpType::Undo));
  CheckAchievement("Magneto", power_ups.GetPowerUpUses(PowerUpType::Magnet));
  CheckAchievement("Deep Winter", power_ups.GetPowerUpLevelUses(PowerUpType::Freeze));
  CheckAchievement("Everyday I’m Shuffling", power_ups.GetPowerUpDayStreak(PowerUpType::Shuffle));
  CheckAchievement("Late to the Party", power_ups.GetPowerUpUses(PowerUpType::ExtraTime));
  CheckAchievement("Take out the Trash", power_ups.GetPowerUpUses(PowerUpType::RemoveItems));
  SaveAchievementsData();
}

void SocialServicesContainer::CheckBoxTowerAchievements() {
  // The list holds the heights of the supports, so this looks for one at height 1.
  CompleteIf("Playing it Safe", std::ranges::count(Tower().BoxTowerSupports, 1) > 0);
  CheckAchievement("Lumberjack", Tower().TotalBoxTowerBoards);
  // Three names share the current height, so a tower that has fallen reports its new, lower value.
  for (const char* name : {"To the Roof", "Reach for the Sky", "Into the Stratosphere"})
    CheckAchievement(name, Tower().CurrentHeight);
  CheckAchievement("The Architect", Tower().CurrentTowerLevel);
  SaveAchievementsData();
}

void SocialServicesContainer::OnLevelFail() {
  // Secured boxes are reported just while a contest is live; the tower checks below run after any
  // failed level.
  if (BoxTowerController::ContestLive()) CheckAchievement("Insurance Policy", BoxTowerController::TotalSecuredBoxes());
  CheckBoxTowerAchievements();
}

void SocialServicesContainer::OnSupportCrafted() {
  // All supports are searched, not just the new one. A height of 50 qualifies and 49 does not.
  CompleteIf("Risky Business",
             std::ranges::any_of(Tower().BoxTowerSupports, [](int height) { return height >= RiskySupportHeight; }));
  CheckAchievement("Woodworker", Tower().TotalSupportsCrafted);
}

void SocialServicesContainer::CheckShoppingRunAchievements(int rank) {
  // Any rank but first reports 0 instead of the saved streak. Rank 1 with a streak of 3 reports 3;
  // rank 2 reports 0 here and completes the achievement below. The caller waits for the end of the
  // frame so that the streak already includes this round.
  CheckAchievement("Trolly Dash", rank == 1 ? Saved().ShoppingRunSaveData().RoundStreak : 0);
  CompleteIf("The Other Line is Always Faster", rank == 2);
}

}  // namespace Pellmar::Social
