/*
 * Declares a static reporting interface for play, resources, ads, offers and live events: callers
 * pass plain values and need no instance. The component instance holds the settings and overrides
 * a creation hook, so it has to exist and start the module before reports count. Apart from
 * GetDictionaryString the operations return void, so a caller cannot tell from the call whether an
 * event was sent or dropped. Many parameters are neighbouring ints whose order differs between
 * operations, and the compiler accepts them swapped.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/analytics/event_table.h"
#include "services/analytics/analytics_extensions.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/tallyo_settings.h"
#include "types/prize_type.h"

namespace Pellmar::Platform {
// A forward declaration is enough because this header uses the type just as a reference parameter.
// Code that builds an AdImpression or reads its members needs the full definition.
struct AdImpression;
}

namespace Pellmar::Analytics {

/// The game's analytics events, one operation for each. They are dropped until this component has started the module.
class AnalyticsManager : public Component {
  PELLMAR_CLASS(AnalyticsManager, Component)

 public:
  /// Winning one of these levels is a milestone, for `LogLevelEvent`.
  static inline std::vector<int> LevelsToSendEvent = {20, 50, 380, 480, 600};
  static constexpr const char* AdPlatform = "house_mediation";

  // Levels. `backpack` and `chapter` say where the level lies, and `level` is its id within its pack.
  static void LogLevelStart(const std::string& backpack, const std::string& chapter, int level, int attempts,
                            bool used_booster, int total_coins, const EventCounts& powerups, bool is_infinite);
  // Three neighbouring ints follow the chapter: 12, 35, 80 means level 12, 35 time remaining and
  // 80 coins collected. The coin total comes later, after the two flags. Since the level id counts
  // within its pack, 12 alone does not identify a level; pass the backpack and chapter with it.
  static void LogLevelComplete(const std::string& backpack, const std::string& chapter, int level, int time_remaining,
                               int coin_collected, bool used_booster, bool used_powerup, int total_coins,
                               const EventCounts& powerups, bool is_infinite);
  static void LogLevelFailed(const std::string& backpack, const std::string& chapter, int level,
                             const std::string& reason, bool is_infinite);
  static void LogMatchSpeedEvent(int level_number, float speed);
  static void LogLevelEvent(int level);
  static void LogFirstHardLevelCompleted();
  static void LogBackpackComplete(const std::string& backpack);

  // Failing and going on.
  static void LogOutOfTimePopupAppear(int level, int total_coins, int crown_level, bool near_miss);
  static void LogOutOfTimeKeepPlaying(int level, int total_coins, int crown_level, bool near_miss);
  static void LogOutOfSpacePopupAppear(int level, int total_coins, int crown_level, bool near_miss);
  static void LogOutOfSpaceKeepPlaying(int level, int total_coins, int crown_level, bool near_miss);
  static void LogReviveEvent(int level_number, int price);
  static void LogTryAgainShown(int level, int attempts, bool used_booster, const std::string& reason);
  static void LogTryAgainPressed(int level, int attempts, bool used_booster, const std::string& reason);

  // Resources spent and gained.
  static void LogPowerupUsed(int level, Powerups powerup, int amount, bool purchased_with_coins,
                             const std::string& reason);
  static void LogPowerupReceived(int level, Powerups powerup, int amount, const std::string& reason);
  static void LogBoosterUsed(int level, Boosters booster, int amount, const std::string& reason);
  static void LogBoosterReceived(int level, Boosters booster, int amount, const std::string& reason);
  static void LogCoinsUsed(int level, int amount, const std::string& item_type, const std::string& item_id);
  static void LogCoinsReceived(int level, int amount, const std::string& item_type, const std::string& item_id);
  static void LogLivesLost(int level, int lives, const std::string& reason);
  static void LogLivesRefill(int level, int lives, const std::string& reason);
  static void LogLivesExtraRewarded(int level, int lives, int total_coins, const std::string& reason);
  // The day sits between the total and the prize amount. After the prize type, 12, 5, 3, 1 means
  // level 12, a total of 5, day 3 and a prize of 1.
  static void LogDailyPrize(PrizeType prize_type, int level, int total_amount, int day, int prize_amount,
                            bool rewarded);
  static void LogDailyPrizeCoins(int level, int total_coins, int day, int redeems_coins, bool rewarded);
  static void LogDailyPrizeLives(int level, int total_coins, int day, int redeems_lives);

  // Ads.
  static void LogInterstitialShow(const std::string& placement, int total_ads_watched, int day);
  // Unlike the Show call, this one has a flag between the placement and the ad count. Ints convert
  // silently to bool, so a count of 3 put in the flag's place would be read as true.
  static void LogInterstitialClicked(const std::string& placement, bool is_displayed, int total_ads_watched, int day);
  static void LogInterstitialEnd(const std::string& placement, bool is_displayed, int total_ads_watched, int day);
  static void LogRewardedShow(const std::string& placement, int total_ads_watched, int day);
  static void LogRewardedClicked(const std::string& placement, bool is_displayed, int total_ads_watched, int day);
  static void LogRewardedEnd(const std::string& placement, bool is_displayed, int total_ads_watched, int day);
  static void SendRevenuePaidEvent(const std::string& ad_unit_id, const AdImpression& impression);

  // The pigs.
  static void LogExtraCoinsRewarded(int level, int extra_coins, int pig_capacity);
  static void LogExtraCoinsRewardedWatched(int level, int extra_coins, int pig_capacity);
  // The coins come first and the level second, the reverse of LogExtraCoinsRewarded. Moving a call
  // from one to the other means reordering its arguments, as both take three ints.
  static void LogGoldenPigFull(int rewarded_coins, int level, int full_count);
  static void LogGoldenPigDismissed(int rewarded_coins, int level, int full_count);

  // Offers.
  static void LogClaimedDailyPackage(int package_id, int day, int time_passed);
  static void LogUsedNeighborHelp(int level, int total_coins, int crown_level);
  static void LogLessonsClaim(const std::string& offer_id);
  static void LogMemoryClaim(const std::string& offer_id);

  // Live events.
  static void LogGarageSaleClaim(const std::string& reward_id);
  static void LogGarageSaleBonus();
  static void LogSeasonalGiftClaimed(int gift_index);
  static void LogSeasonalGiftAvailable();
  static void LogTravellingSalesmanComplete(int ticket_count);
  static void LogTravellingSalesmanExtraTicket(int tickets);
  static void SeasonPassClaim(int reward_index);
  static void LogShoppingRunRoundFinished(int position);
  static void LogShoppingRunContestFinished(int round, int total_attempts);

  // The Box Tower.
  static void LogTowerCollapse(int tower_height, int challenge_day);
  static void LogTowerAddBox(int tower_height, int boxes_in_session);
  static void LogTowerTaskCompleted(int tower_height);
  static void LogTowerChallengeFinish(int tower_height, int position);
  // The position stands between height and day, while LogTowerCollapse has the day right after the
  // height. Here 14, 2, 5 means height 14, position 2, day 5.
  static void LogTowerBuildSupport(int tower_height, int position, int challenge_day);

  // Rating and survey.
  static void SendRatingScreenShowEvent(int level_number);
  // The rating precedes the level: 4, 20 is a rating of 4 at level 20.
  static void SendRatingScreenResponseEvent(int rating, int level_number);
  static void LogSurveyAppear(int level);
  static void LogSurveyAccept(int level, bool shown);

  static void Log(const std::string& message);
  static std::string GetDictionaryString(const EventTable& table);

 private:
  void OnCreate() override;

  // This belongs to the component instance. The static operations have no `this`, so they cannot
  // read it directly.
  Tallyo::TallyoSettings Settings;

  PELLMAR_FIELDS(Settings)
};

}  // namespace Pellmar::Analytics
