/*
 * Turns progress, economy, ad and feature moments into analytics records. A typical method packs
 * its arguments into a parameter table, picks an event key and hands both to Tallyo, which
 * OnCreate has to set up first; nothing is queued or stored here. Helpers at the top keep related
 * events in the same shape, and some of them also write the table to the log. Many neighbouring
 * arguments are plain ints, so a swapped pair still compiles.
 */
#include "services/analytics/analytics_manager.h"

#include "core/extensions/string_extensions.h"
#include "gameplay/levels/level_controller.h"
#include "platform/ads/ad_service.h"
#include "services/analytics/tallyo.h"

namespace Pellmar::Analytics {
namespace {

using namespace AnalyticsEvent;
using namespace AnalyticsParameters;
using namespace GameResources::Currencies;
using namespace GameResources::ItemTypes;
using Tallyo::SendDesignEvent;

// The item id of both daily-prize paths, so that coins, items and lives won there carry the same
// source.
constexpr const char* DailyPrizeId = "Daily_Prize";
// Replaces the usual prefix in the log line of the survey events; the record that is sent does not
// contain it.
constexpr const char* SurveyLabel = "progressionEventData";

// The names under which one daily prize is recorded. The pointers are borrowed, so they must refer
// to text that outlives the struct, such as constants.
struct PrizeNames {
  const char* Event;
  const char* Currency;
  const char* ItemType;
};

// The four power-ups share an event and a currency and differ only in the item type, and the two
// boosters do likewise. Choosing all three names in one place keeps them consistent.
PrizeNames NamesOf(PrizeType type) {
  switch (type) {
    case PrizeType::Magnet:
      return {DAILY_PRIZE_POWERUPS, POWERUPS, MAGNET};
    case PrizeType::Undo:
      return {DAILY_PRIZE_POWERUPS, POWERUPS, UNDO};
    case PrizeType::Shuffle:
      return {DAILY_PRIZE_POWERUPS, POWERUPS, SHUFFLE};
    case PrizeType::Freeze:
      return {DAILY_PRIZE_POWERUPS, POWERUPS, FREEZE};
    case PrizeType::RemoveItems:
      return {DAILY_PRIZE_BOOSTERS, BOOSTERS, REMOVE_ITEMS};
    case PrizeType::ExtraTime:
      return {DAILY_PRIZE_BOOSTERS, BOOSTERS, EXTRA_TIME};
    // PrizeType::Coin ends up here, and so does any type without a case: a new prize is counted as
    // coins until it gets one.
    default:
      return {DAILY_PRIZE_COINS, COINS, REWARD};
  }
}

// The place becomes part of the key. Everything outside 1 to 3, zero and negatives included,
// shares the last key, so places 4 and 40 can no longer be told apart.
const char* TowerFinishEvent(int position) {
  switch (position) {
    case 1:
      return TOWER_CHALLENGE_FINISH_1;
    case 2:
      return TOWER_CHALLENGE_FINISH_2;
    case 3:
      return TOWER_CHALLENGE_FINISH_3;
    default:
      return TOWER_CHALLENGE_FINISH_REST;
  }
}

// Shared by the start, click and end events of both full-screen formats, so they can be compared
// on the same two fields. The revenue record does not use it and carries the level instead.
EventTable AdTable(int total_ads_watched, int day) {
  return {{TOTAL_ADS_WATCHED, total_ads_watched}, {DAY, day}};
}

// Only writes to the log; the caller sends the event itself. Level 12 in chapter c of backpack b,
// with the label startLevelData, reads "startLevelData = (b, c, 12), data" and then the pairs.
void LogProgression(std::string_view label, const std::string& backpack, const std::string& chapter, int level,
                    const EventTable& data) {
  AnalyticsManager::Log(fmt::format("{} = ({}, {}, {}), data {}", label, backpack, chapter, level,
                                    AnalyticsManager::GetDictionaryString(data)));
}

// Logs the table and then sends the same one. The brackets in the line stay empty, because a
// design event has no backpack, chapter and level.
void SendLogged(const std::string& key, const EventTable& data, std::string_view label = "DesignEvent") {
  AnalyticsManager::Log(fmt::format("{} = (), data {}", label, AnalyticsManager::GetDictionaryString(data)));
  SendDesignEvent(key, data);
}

// The parameter type does the work here: the braced list that a caller passes becomes a sink
// record and so selects the right SendResourceEvent overload. Bare braces passed straight to that
// function would not say which record is meant.
void SendSpent(const std::string& key, const Tallyo::ResourcesSinkEventData& record, const EventTable& data) {
  Tallyo::SendResourceEvent(key, record, data);
}

// The counterpart for source records. Gained or spent is told by the type of the record; the
// amount goes on exactly as the caller gave it, with no sign added.
void SendGained(const std::string& key, const Tallyo::ResourcesSourceEventData& record, const EventTable& data) {
  Tallyo::SendResourceEvent(key, record, data);
}

// Gives the out-of-time and out-of-space offers, both on appearing and on playing on, one table,
// so that only the key differs between them.
void SendFailOffer(const std::string& key, int level, int total_coins, int crown_level, bool near_miss) {
  SendDesignEvent(key,
                  {{LEVEL, level}, {TOTAL_COINS, total_coins}, {CROWN_LEVEL, crown_level}, {NEAR_MISS, near_miss}});
}

}  // namespace

void AnalyticsManager::OnCreate() {
  // Must come first, since Init is handed Settings and would otherwise get them without what this
  // call reads.
  Settings.ReadSecrets();
  Tallyo::Init(Settings);
}

void AnalyticsManager::LogLevelStart(const std::string& backpack, const std::string& chapter, int level, int attempts,
                                     bool used_booster, int total_coins, const EventCounts& powerups,
                                     bool is_infinite) {
  // The power-up counts travel as one nested value under POWERS and not as a parameter for each
  // power-up.
  const EventTable data = {
      {ATTEMPTS, attempts}, {USED_BOOSTER, used_booster}, {TOTAL_COINS, total_coins}, {POWERS, powerups}};
  LogProgression("startLevelData", backpack, chapter, level, data);
  // Infinite play differs only in the key: a round and a level send the same place and the same
  // table. Completion and failure follow this rule too.
  Tallyo::SendLevelStartEvent(is_infinite ? ROUND_START : LEVEL_START, {backpack, chapter, level}, data);
}

void AnalyticsManager::LogLevelComplete(const std::string& backpack, const std::string& chapter, int level,
                                        int time_remaining, int coin_collected, bool used_booster, bool used_powerup,
                                        int total_coins, const EventCounts& powerups, bool is_infinite) {
  // Here used_powerup stands beside the counts in POWERS. Both come from the caller, and nothing
  // checks that they agree.
  const EventTable data = {{TIME_REMAINING, time_remaining}, {COIN_COLLECTED, coin_collected},
                           {USED_BOOSTER, used_booster},     {USED_POWERUP, used_powerup},
                           {TOTAL_COINS, total_coins},       {POWERS, powerups}};
  LogProgression("completeLevelData", backpack, chapter, level, data);
  Tallyo::SendLevelCompletedEvent(is_infinite ? ROUND_COMPLETE : LEVEL_COMPLETE, {backpack, chapter, level}, data);
}

void AnalyticsManager::LogLevelFailed(const std::string& backpack, const std::string& chapter, int level,
                                      const std::string& reason, bool is_infinite) {
  // A failure carries only its reason, without the coin total and the power-up counts that the
  // start and the completion send.
  const EventTable data = {{REASON, reason}};
  LogProgression("failEventData", backpack, chapter, level, data);
  Tallyo::SendLevelFailedEvent(is_infinite ? ROUND_FAIL : LEVEL_FAIL, {backpack, chapter, level}, data);
}

void AnalyticsManager::LogMatchSpeedEvent(int level_number, float speed) {
  SendDesignEvent(MATCH_SPEED, {{LEVEL, level_number}, {SPEED, speed}});
}

void AnalyticsManager::LogLevelEvent(int level) {
  // LEVEL_N is a pattern and the number goes into the key, so each level has an event of its own:
  // level 5 fills the placeholder with 5, and no table is needed.
  SendDesignEvent(fmt::format(LEVEL_N, level));
}

void AnalyticsManager::LogFirstHardLevelCompleted() {
  SendDesignEvent(FIRST_HARD_LEVEL_COMPLETED);
}

void AnalyticsManager::LogBackpackComplete(const std::string& backpack) {
  // Lowercased so that one backpack gives one key, however its name is capitalised.
  SendDesignEvent(fmt::format(BACKPACK_COMPLETE, StringExtensions::ToLower(backpack)));
}

void AnalyticsManager::LogOutOfTimePopupAppear(int level, int total_coins, int crown_level, bool near_miss) {
  SendFailOffer(OUT_OF_TIME_POPUP_APPEAR, level, total_coins, crown_level, near_miss);
}

void AnalyticsManager::LogOutOfTimeKeepPlaying(int level, int total_coins, int crown_level, bool near_miss) {
  SendFailOffer(OUT_OF_TIME_KEEP_PLAYING, level, total_coins, crown_level, near_miss);
}

void AnalyticsManager::LogOutOfSpacePopupAppear(int level, int total_coins, int crown_level, bool near_miss) {
  SendFailOffer(OUT_OF_SPACE_POPUP_APPEAR, level, total_coins, crown_level, near_miss);
}

void AnalyticsManager::LogOutOfSpaceKeepPlaying(int level, int total_coins, int crown_level, bool near_miss) {
  SendFailOffer(OUT_OF_SPACE_KEEP_PLAYING, level, total_coins, crown_level, near_miss);
}

void AnalyticsManager::LogReviveEvent(int level_number, int price) {
  // The argument is passed by the name X, which the pattern's placeholder has to match. The level
  // ends up in the key and the price in the table.
  SendDesignEvent(fmt::format(REVIVE_X, fmt::arg("X", level_number)), {{PRICE, price}});
}

void AnalyticsManager::LogTryAgainShown(int level, int attempts, bool used_booster, const std::string& reason) {
  // LogTryAgainPressed sends the same four parameters. Change both tables together, or the two
  // events can no longer be set side by side.
  SendDesignEvent(TRY_AGAIN_SHOWN,
                  {{LEVEL, level}, {ATTEMPTS, attempts}, {USED_BOOSTER, used_booster}, {REASON, reason}});
}

void AnalyticsManager::LogTryAgainPressed(int level, int attempts, bool used_booster, const std::string& reason) {
  SendDesignEvent(TRY_AGAIN_PRESSED,
                  {{LEVEL, level}, {ATTEMPTS, attempts}, {USED_BOOSTER, used_booster}, {REASON, reason}});
}

void AnalyticsManager::LogPowerupUsed(int level, Powerups powerup, int amount, bool purchased_with_coins,
                                      const std::string& reason) {
  // The braces fill the record in the order currency, amount, item type, item id, with the reason
  // as the item id. The coin flag is sent as text, unlike used_booster, which stays a bool.
  SendSpent(POWERUP_USED, {POWERUPS, amount, GetName(powerup), reason},
            {{LEVEL, level}, {PURCHASED_WITH_COINS, UtilityClass::ConvertToString(purchased_with_coins)}});
}

void AnalyticsManager::LogPowerupReceived(int level, Powerups powerup, int amount, const std::string& reason) {
  // Fills the record in the same order as LogPowerupUsed, so gains and uses of one item match by
  // currency and item name.
  SendGained(POWERUP_RECEIVED, {POWERUPS, amount, GetName(powerup), reason}, {{LEVEL, level}});
}

void AnalyticsManager::LogBoosterUsed(int level, Boosters booster, int amount, const std::string& reason) {
  // The enum's type selects the booster overload of GetName. A value without a name is not
  // stopped: it is sent with an empty item type.
  SendSpent(BOOSTER_USED, {BOOSTERS, amount, GetName(booster), reason}, {{LEVEL, level}});
}

void AnalyticsManager::LogBoosterReceived(int level, Boosters booster, int amount, const std::string& reason) {
  SendGained(BOOSTER_RECEIVED, {BOOSTERS, amount, GetName(booster), reason}, {{LEVEL, level}});
}

void AnalyticsManager::LogCoinsUsed(int level, int amount, const std::string& item_type, const std::string& item_id) {
  // No enum stands behind coins, so the caller supplies the item type and the item id as text.
  // They are neighbouring strings, and the compiler will not notice if they are exchanged.
  SendSpent(COINS_USED, {COINS, amount, item_type, item_id}, {{LEVEL, level}});
}

void AnalyticsManager::LogCoinsReceived(int level, int amount, const std::string& item_type,
                                        const std::string& item_id) {
  SendGained(COINS_RECEIVED, {COINS, amount, item_type, item_id}, {{LEVEL, level}});
}

void AnalyticsManager::LogLivesLost(int level, int lives, const std::string& reason) {
  // The item type is fixed for lives, so the reason alone tells one cause from another.
  SendSpent(LIVES_LOST, {LIVES, lives, GAMEPLAY, reason}, {{LEVEL, level}});
}

void AnalyticsManager::LogLivesRefill(int level, int lives, const std::string& reason) {
  SendGained(LIVES_REFILL, {LIVES, lives, GAMEPLAY, reason}, {{LEVEL, level}});
}

void AnalyticsManager::LogLivesExtraRewarded(int level, int lives, int total_coins, const std::string& reason) {
  // Adds the coin total, which neither a loss nor a plain refill sends.
  SendGained(LIVES_EXTRA_REWARDED, {LIVES, lives, GAMEPLAY, reason}, {{LEVEL, level}, {TOTAL_COINS, total_coins}});
}

void AnalyticsManager::LogDailyPrize(PrizeType prize_type, int level, int total_amount, int day, int prize_amount,
                                     bool rewarded) {
  // An Undo prize of 2 on day 3 is sent as DAILY_PRIZE_POWERUPS with the record POWERUPS, 2, UNDO,
  // Daily_Prize and with DAY at 3.
  const PrizeNames names = NamesOf(prize_type);
  // Whatever the prize is, total_amount goes out as TOTAL_COINS, while prize_amount is the
  // quantity gained.
  SendGained(
      names.Event, {names.Currency, prize_amount, names.ItemType, DailyPrizeId},
      {{LEVEL, level}, {TOTAL_COINS, total_amount}, {DAY, day}, {REWARDED, UtilityClass::ConvertToString(rewarded)}});
}

void AnalyticsManager::LogDailyPrizeCoins(int level, int total_coins, int day, int redeems_coins, bool rewarded) {
  // Coins take the default case of NamesOf. The value redeemed becomes the prize amount, and the
  // coin total keeps its meaning.
  LogDailyPrize(PrizeType::Coin, level, total_coins, day, redeems_coins, rewarded);
}

void AnalyticsManager::LogDailyPrizeLives(int level, int total_coins, int day, int redeems_lives) {
  // NamesOf has no case for lives, so this record is put together by hand. It takes no rewarded
  // flag and sends none.
  SendGained(DAILY_PRIZE_LIVES, {LIVES, redeems_lives, REWARD, DailyPrizeId},
             {{LEVEL, level}, {TOTAL_COINS, total_coins}, {DAY, day}});
}

void AnalyticsManager::LogInterstitialShow(const std::string& placement, int total_ads_watched, int day) {
  // The start record holds the platform and the placement; only the click and the end also say
  // whether the ad was displayed.
  Tallyo::SendAdInterstitialStartEvent({AdPlatform, placement}, AdTable(total_ads_watched, day));
}

void AnalyticsManager::LogInterstitialClicked(const std::string& placement, bool is_displayed, int total_ads_watched,
                                              int day) {
  Tallyo::SendAdInterstitialClickedEvent({AdPlatform, placement, is_displayed}, AdTable(total_ads_watched, day));
}

void AnalyticsManager::LogInterstitialEnd(const std::string& placement, bool is_displayed, int total_ads_watched,
                                          int day) {
  Tallyo::SendAdInterstitialEndEvent({AdPlatform, placement, is_displayed}, AdTable(total_ads_watched, day));
}

void AnalyticsManager::LogRewardedShow(const std::string& placement, int total_ads_watched, int day) {
  // The rewarded events mirror the interstitial ones. The Tallyo function that is called tells the
  // formats apart, not a parameter.
  Tallyo::SendAdRewardedStartEvent({AdPlatform, placement}, AdTable(total_ads_watched, day));
}

void AnalyticsManager::LogRewardedClicked(const std::string& placement, bool is_displayed, int total_ads_watched,
                                          int day) {
  Tallyo::SendAdRewardedClickedEvent({AdPlatform, placement, is_displayed}, AdTable(total_ads_watched, day));
}

void AnalyticsManager::LogRewardedEnd(const std::string& placement, bool is_displayed, int total_ads_watched, int day) {
  Tallyo::SendAdRewardedEndEvent({AdPlatform, placement, is_displayed}, AdTable(total_ads_watched, day));
}

void AnalyticsManager::SendRevenuePaidEvent(const std::string& ad_unit_id, const AdImpression& impression) {
  // Revenue is passed on unconverted under a fixed USD, so it has to be in dollars already. The
  // unit id is the argument, not the impression's own field. The level is read from the live
  // LevelController at the moment of sending, and MediationPitchly hands the call to the main
  // thread before it gets here.
  Tallyo::SendAdImpressionEvent({.ADPlatform = AdPlatform,
                                 .ADSource = impression.NetworkName,
                                 .ADUnitId = ad_unit_id,
                                 .Placement = impression.Placement,
                                 .ADFormat = impression.Format,
                                 .Amount = impression.Revenue,
                                 .Currency = "USD",
                                 .RevenuePrecision = impression.RevenuePrecision,
                                 .DspName = impression.DspName,
                                 .NetworkPlacement = impression.NetworkPlacement},
                                {{LEVEL, Gameplay::LevelController::Instance()->CurrentLevelNumber()}});
}

void AnalyticsManager::LogExtraCoinsRewarded(int level, int extra_coins, int pig_capacity) {
  // The watched event below sends the same table, so the two keys can be compared for one level
  // and capacity.
  SendDesignEvent(EXTRA_COINS_REWARDED, {{LEVEL, level}, {EXTRA_COINS, extra_coins}, {PIG_CAPACITY, pig_capacity}});
}

void AnalyticsManager::LogExtraCoinsRewardedWatched(int level, int extra_coins, int pig_capacity) {
  SendDesignEvent(EXTRA_COINS_REWARDED_WATCHED,
                  {{LEVEL, level}, {EXTRA_COINS, extra_coins}, {PIG_CAPACITY, pig_capacity}});
}

void AnalyticsManager::LogGoldenPigFull(int rewarded_coins, int level, int full_count) {
  // The coins go out as GOLD_PIG_COINS and full_count as COUNT. LogGoldenPigDismissed keeps the
  // same layout under its own key.
  SendDesignEvent(GOLDEN_PIG_FULL, {{GOLD_PIG_COINS, rewarded_coins}, {LEVEL, level}, {COUNT, full_count}});
}

void AnalyticsManager::LogGoldenPigDismissed(int rewarded_coins, int level, int full_count) {
  SendDesignEvent(GOLDEN_PIG_LOST, {{GOLD_PIG_COINS, rewarded_coins}, {LEVEL, level}, {COUNT, full_count}});
}

void AnalyticsManager::LogClaimedDailyPackage(int package_id, int day, int time_passed) {
  // Nothing here converts time_passed or names its unit, so callers have to agree on one.
  SendDesignEvent(DAILY_PACKAGE_CLAIM, {{PACKAGE_ID, package_id}, {DAY, day}, {TIME_PASSED, time_passed}});
}

void AnalyticsManager::LogUsedNeighborHelp(int level, int total_coins, int crown_level) {
  SendDesignEvent(NEIGHBOR_HELP_USED, {{LEVEL, level}, {TOTAL_COINS, total_coins}, {CROWN_LEVEL, crown_level}});
}

void AnalyticsManager::LogLessonsClaim(const std::string& offer_id) {
  SendDesignEvent(LESSONS_CLAIM, {{OFFER_ID, offer_id}});
}

void AnalyticsManager::LogMemoryClaim(const std::string& offer_id) {
  SendDesignEvent(MEMORY_CLAIM, {{OFFER_ID, offer_id}});
}

void AnalyticsManager::LogGarageSaleClaim(const std::string& reward_id) {
  SendDesignEvent(GARAGE_SALE_CLAIM, {{REWARD_ID, reward_id}});
}

void AnalyticsManager::LogGarageSaleBonus() {
  SendDesignEvent(GARAGE_SALE_BONUS);
}

void AnalyticsManager::LogSeasonalGiftClaimed(int gift_index) {
  // The index is put into the key unshifted: index 2 fills the placeholder with 2, and each gift
  // is an event of its own.
  SendDesignEvent(fmt::format(SEASONAL_GIFT, gift_index));
}

void AnalyticsManager::LogSeasonalGiftAvailable() {
  SendDesignEvent(SEASONAL_GIFT_AVAILABLE);
}

void AnalyticsManager::LogTravellingSalesmanComplete(int ticket_count) {
  SendDesignEvent(TS_COMPLETE, {{TICKET_COUNT, ticket_count}});
}

void AnalyticsManager::LogTravellingSalesmanExtraTicket(int tickets) {
  SendDesignEvent(TS_EXTRA_TICKET, {{TICKET_COUNT, tickets}});
}

void AnalyticsManager::SeasonPassClaim(int reward_index) {
  // Sends a number as REWARD_ID, where LogGarageSaleClaim sends text under the same parameter.
  SendDesignEvent(SP_CLAIM, {{REWARD_ID, reward_index}});
}

void AnalyticsManager::LogShoppingRunRoundFinished(int position) {
  // Uses SendLogged, as the other shopping-run and tower events do, so the table is also written
  // to the log here.
  SendLogged(SHOPPING_RUN_ROUND_FINISHED, {{POSITION, position}});
}

void AnalyticsManager::LogShoppingRunContestFinished(int round, int total_attempts) {
  SendLogged(SHOPPING_RUN_FINISHED, {{ROUND, round}, {TOTAL_ATTEMPTS, total_attempts}});
}

void AnalyticsManager::LogTowerCollapse(int tower_height, int challenge_day) {
  SendLogged(TOWER_COLLAPSE, {{TOWER_HEIGHT, tower_height}, {CHALLENGE_DAY, challenge_day}});
}

void AnalyticsManager::LogTowerAddBox(int tower_height, int boxes_in_session) {
  SendLogged(TOWER_ADD_BOX, {{TOWER_HEIGHT, tower_height}, {BOXES_IN_SESSION, boxes_in_session}});
}

void AnalyticsManager::LogTowerTaskCompleted(int tower_height) {
  SendLogged(TOWER_TASK_COMPLETED, {{TOWER_HEIGHT, tower_height}});
}

void AnalyticsManager::LogTowerChallengeFinish(int tower_height, int position) {
  SendLogged(TowerFinishEvent(position), {{TOWER_HEIGHT, tower_height}});
}

void AnalyticsManager::LogTowerBuildSupport(int tower_height, int position, int challenge_day) {
  // Keeps the exact position as a parameter, whereas LogTowerChallengeFinish folds it into the
  // key.
  SendLogged(TOWER_BUILD_SUPPORT, {{TOWER_HEIGHT, tower_height}, {POSITION, position}, {CHALLENGE_DAY, challenge_day}});
}

void AnalyticsManager::SendRatingScreenShowEvent(int level_number) {
  SendDesignEvent(RATING_SCREEN_SHOW, {{LEVEL, level_number}});
}

void AnalyticsManager::SendRatingScreenResponseEvent(int rating, int level_number) {
  SendDesignEvent(RATING_SCREEN_RESPONSE, {{LEVEL, level_number}, {RATING, rating}});
}

void AnalyticsManager::LogSurveyAppear(int level) {
  SendLogged(SURVEY_APPEAR, {{LEVEL, level}}, SurveyLabel);
}

void AnalyticsManager::LogSurveyAccept(int level, bool shown) {
  // SHOWN separates the acceptances by whether the caller reports the survey as shown; the appear
  // event has only the level.
  SendLogged(SURVEY_ACCEPT, {{LEVEL, level}, {SHOWN, shown}}, SurveyLabel);
}

void AnalyticsManager::Log(const std::string& message) {
  // Before the two colons, Log is looked up only among namespaces and types, so this reaches the
  // logger and does not call the method itself.
  Log::Info("<{}> {}", FullNameOf(typeid(AnalyticsManager)), message);
}

std::string AnalyticsManager::GetDictionaryString(const EventTable& table) {
  std::string text;
  // Pairs follow each other with nothing in between: a at 1 and b at 2 give "Key: a, Value: 1Key:
  // b, Value: 2". An empty table gives empty text.
  for (const auto& [key, value] : table) text += fmt::format("Key: {}, Value: {}", key, ToText(value));
  return text;
}

PELLMAR_REGISTER(AnalyticsManager)

}  // namespace Pellmar::Analytics
