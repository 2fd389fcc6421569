/*
 * Gathers the event names, parameter keys, item types and currencies as compile-time text
 * constants, so that callers share one spelling and a mistyped identifier fails to compile. Event
 * names are in lower case with underscores, while the keys and resource names begin with a
 * capital. The constants are pointers to characters: comparing two of them with == compares
 * addresses, so compare them as std::string or std::string_view. Names with a marker in braces are
 * templates and have to be filled before use. Renaming an identifier affects just the code, but
 * changing its text changes what is reported.
 */
#pragma once

// The texts that the analytics services receive. Reports are built on them, so their spelling must stay.
namespace Pellmar::Analytics {

namespace AnalyticsEvent {
inline constexpr const char* LEVEL_START = "level_start";
inline constexpr const char* LEVEL_COMPLETE = "level_complete";
inline constexpr const char* LEVEL_FAIL = "level_fail";
inline constexpr const char* ROUND_START = "round_start";
inline constexpr const char* ROUND_COMPLETE = "round_complete";
inline constexpr const char* ROUND_FAIL = "round_fail";
// The braces are ordinary characters until code replaces them. With 20 put in for {0} the result
// is "level_20"; sent unfilled, the name would keep the marker. Filled names share the prefix
// "level_" with "level_start" and "level_complete", so a filter on that prefix catches those too.
inline constexpr const char* LEVEL_N = "level_{0}";
// Each distinct value put in for {0} makes a distinct event name, so the value becomes part of the
// name instead of a parameter.
inline constexpr const char* BACKPACK_COMPLETE = "backpack_complete_{0}";
// The identifier ends in COMPLETED but the text ends in "complete". Copy texts from the right-hand
// side, since they cannot be derived from the identifiers.
inline constexpr const char* FIRST_HARD_LEVEL_COMPLETED = "first_hard_level_complete";
inline constexpr const char* POWERUP_USED = "powerup_used";
inline constexpr const char* POWERUP_RECEIVED = "powerup_received";
inline constexpr const char* BOOSTER_USED = "booster_used";
inline constexpr const char* BOOSTER_RECEIVED = "booster_received";
inline constexpr const char* COINS_USED = "coins_used";
inline constexpr const char* COINS_RECEIVED = "coins_received";
inline constexpr const char* LIVES_LOST = "lives_lost";
inline constexpr const char* LIVES_REFILL = "lives_refill";
inline constexpr const char* LIVES_EXTRA_REWARDED = "lives_extra_rewarded";
// The text leaves out the popup part of the identifier. It is also the beginning of the next name,
// so match the whole text to tell the two apart.
inline constexpr const char* OUT_OF_TIME_POPUP_APPEAR = "out_of_time";
inline constexpr const char* OUT_OF_TIME_KEEP_PLAYING = "out_of_time_keep_playing";
inline constexpr const char* OUT_OF_SPACE_POPUP_APPEAR = "out_of_space";
inline constexpr const char* OUT_OF_SPACE_KEEP_PLAYING = "out_of_space_keep_playing";
inline constexpr const char* TRY_AGAIN_SHOWN = "try_again_shown";
inline constexpr const char* TRY_AGAIN_PRESSED = "try_again_pressed";
inline constexpr const char* EXTRA_COINS_REWARDED = "extra_coins_rewarded";
inline constexpr const char* EXTRA_COINS_REWARDED_WATCHED = "extra_coins_rewarded_watched";
inline constexpr const char* DAILY_PRIZE_POWERUPS = "daily_prize_powerups";
inline constexpr const char* DAILY_PRIZE_BOOSTERS = "daily_prize_boosters";
inline constexpr const char* DAILY_PRIZE_COINS = "daily_prize_coins";
inline constexpr const char* DAILY_PRIZE_LIVES = "daily_prize_lives";
inline constexpr const char* DAILY_PACKAGE_CLAIM = "daily_package_claim";
// The text has "neighbors" and "use" where the identifier has NEIGHBOR and USED.
inline constexpr const char* NEIGHBOR_HELP_USED = "neighbors_help_use";
inline constexpr const char* GARAGE_SALE_CLAIM = "garage_sale_claim";
inline constexpr const char* GARAGE_SALE_BONUS = "garage_sale_bonus";
inline constexpr const char* SURVEY_APPEAR = "survey_appear";
inline constexpr const char* SURVEY_ACCEPT = "survey_accept";
// With 3 put in for {0} this becomes "seasonal_gift_3". A search for the prefix "seasonal_gift_"
// also finds the separate "seasonal_gift_available".
inline constexpr const char* SEASONAL_GIFT = "seasonal_gift_{0}";
inline constexpr const char* SEASONAL_GIFT_AVAILABLE = "seasonal_gift_available";
inline constexpr const char* TOWER_COLLAPSE = "tower_collapse";
inline constexpr const char* TOWER_ADD_BOX = "tower_add_box";
inline constexpr const char* BOX_TOWER = "box_tower";
inline constexpr const char* TOWER_TASK_COMPLETED = "tower_task_completed";
// These finish names are written out rather than built from a {0} template, so code has to choose
// among them. Appending a number such as 4 would give "tower_challenge_finish_4", a name that is
// not defined here.
inline constexpr const char* TOWER_CHALLENGE_FINISH_1 = "tower_challenge_finish_1";
inline constexpr const char* TOWER_CHALLENGE_FINISH_2 = "tower_challenge_finish_2";
inline constexpr const char* TOWER_CHALLENGE_FINISH_3 = "tower_challenge_finish_3";
inline constexpr const char* TOWER_CHALLENGE_FINISH_REST = "tower_challenge_finish_rest";
inline constexpr const char* TOWER_BUILD_SUPPORT = "tower_build_support";
inline constexpr const char* GOLDEN_PIG_FULL = "golden_pig_full";
inline constexpr const char* GOLDEN_PIG_LOST = "golden_pig_lost";
inline constexpr const char* SHOPPING_RUN_ROUND_FINISHED = "sr_round_finished";
inline constexpr const char* SHOPPING_RUN_FINISHED = "sr_finished";
inline constexpr const char* LESSONS_CLAIM = "lessons_claim";
inline constexpr const char* MEMORY_CLAIM = "memory_claim";
inline constexpr const char* RATING_SCREEN_SHOW = "rating_screen_show";
inline constexpr const char* RATING_SCREEN_RESPONSE = "rating_screen_response";
inline constexpr const char* TS_COMPLETE = "ts_complete";
inline constexpr const char* TS_EXTRA_TICKET = "ts_extra_ticket";
inline constexpr const char* SP_CLAIM = "sp_claim";
inline constexpr const char* MATCH_SPEED = "match_speed";
// The marker is {X}, not the {0} of LEVEL_N, BACKPACK_COMPLETE and SEASONAL_GIFT, so a replacement
// has to look for this exact token.
inline constexpr const char* REVIVE_X = "revive_{X}";
}  // namespace AnalyticsEvent

namespace AnalyticsParameters {
// The preprocessor ignores namespaces: a macro called NAME, REASON or DAY, defined before this
// header is included, would rewrite these declarations.
inline constexpr const char* BACKPACK = "Backpack";
inline constexpr const char* CHAPTER = "Chapter";
inline constexpr const char* LEVEL = "Level";
inline constexpr const char* PRICE = "Price";
inline constexpr const char* SPEED = "Speed";
inline constexpr const char* ATTEMPTS = "Attempts";
inline constexpr const char* USED_BOOSTER = "UsedBooster";
inline constexpr const char* USED_POWERUP = "UsedPowerup";
inline constexpr const char* TIME_REMAINING = "TimeRemaining";
// The key is plural although the identifier is singular.
inline constexpr const char* COIN_COLLECTED = "CoinsCollected";
inline constexpr const char* PURCHASED_WITH_COINS = "PurchasedWithCoins";
inline constexpr const char* TOTAL_ADS_WATCHED = "TotalAdsWatched";
inline constexpr const char* DAY = "Day";
inline constexpr const char* TOTAL_COINS = "TotalCoins";
inline constexpr const char* CROWN_LEVEL = "CrownLevel";
inline constexpr const char* POWERS = "Powers";
inline constexpr const char* REASON = "Reason";
inline constexpr const char* AMOUNT = "Amount";
inline constexpr const char* NAME = "Name";
inline constexpr const char* EXTRA_COINS = "ExtraCoins";
inline constexpr const char* PIG_CAPACITY = "PigCapacity";
inline constexpr const char* REWARDED = "Rewarded";
inline constexpr const char* PACKAGE_ID = "PackageId";
inline constexpr const char* TIME_PASSED = "TimePassed";
inline constexpr const char* SHOWN = "Shown";
// This key and "OfferID" end in a capital "ID", while "PackageId" does not. Keys that differ in
// case are different strings.
inline constexpr const char* REWARD_ID = "RewardID";
inline constexpr const char* TOWER_HEIGHT = "TowerHeight";
inline constexpr const char* CHALLENGE_DAY = "ChallengeDay";
inline constexpr const char* BOXES_IN_SESSION = "BoxesInSession";
inline constexpr const char* POSITION = "Position";
inline constexpr const char* NEAR_MISS = "NearMiss";
inline constexpr const char* GOLD_PIG_COINS = "GoldPigCoins";
inline constexpr const char* COUNT = "Count";
inline constexpr const char* ROUND = "Round";
inline constexpr const char* TOTAL_ATTEMPTS = "TotalAttempts";
inline constexpr const char* OFFER_ID = "OfferID";
inline constexpr const char* RATING = "Rating";
inline constexpr const char* TICKET_COUNT = "TicketCount";
}  // namespace AnalyticsParameters

namespace GameResources::ItemTypes {
// The namespace is nested in Pellmar::Analytics, so its full name is
// Pellmar::Analytics::GameResources::ItemTypes.
inline constexpr const char* MAGNET = "Magnet";
inline constexpr const char* SHUFFLE = "Shuffle";
inline constexpr const char* UNDO = "Undo";
inline constexpr const char* FREEZE = "Freeze";
inline constexpr const char* EXTRA_TIME = "ExtraTime";
inline constexpr const char* REMOVE_ITEMS = "RemoveItems";
inline constexpr const char* IAP = "IAP";
inline constexpr const char* REWARD = "Reward";
inline constexpr const char* GAMEPLAY = "Gameplay";
}  // namespace GameResources::ItemTypes

namespace GameResources::Currencies {
// Lives, powerups and boosters count as currencies here alongside coins, so a resource record can
// describe them in the same form.
inline constexpr const char* LIVES = "Lives";
inline constexpr const char* POWERUPS = "Powerups";
inline constexpr const char* COINS = "Coins";
inline constexpr const char* BOOSTERS = "Boosters";
}  // namespace GameResources::Currencies

}  // namespace Pellmar::Analytics
