/*
 * Gives the rest of the program one place to take sound keys from, so that call sites do not spell
 * them out. A key is only text: AudioManager looks it up by name in the catalogue of the sound
 * type it is played as, so a key has to stand in the catalogue of that very type. Fixed keys are
 * constants, while keys with numbered variants come from functions, which choose a number at each
 * call. The constants are inline, so all files that include this header share one definition of
 * each.
 */
#pragma once

#include <string>

/// The keys of all sounds; each needs an entry in a catalogue under assets/Audio. Odd spellings are the keys' own.
namespace CorvaneGames::Sound::AudioConsts {

// Each call draws one of the numbered variants; the explosion's is never the same twice running.
std::string TAP_OBJECT();
// Yields "combo_1" to "combo_3". The constants that begin with COMBO_ are separate, fixed keys and
// not among the variants.
std::string COMBO();
// Yields "goal_hit_1" to "goal_hit_3", and may give the same one several times running.
std::string GOAL_HIT();
// The key begins with "gameplay_", which the function's name leaves out: a catalogue needs
// "gameplay_explosion_booster_1" to "gameplay_explosion_booster_3". A call made without playing
// the result still counts as the last draw.
std::string EXPLOSION_BOOSTER();
// Has two variants where the other drawing functions have three, so a third entry in the catalogue
// would not be drawn until the count in the source file is raised.
std::string END_LEVEL_COUNTING_COINS();
/// For the first goal card `index` is 1.
std::string GetGoalSettingAnimationSound(int index);

// Music
inline constexpr const char* MUSIC_MENU = "music_menu";
// Ends in an underscore in both name and value, unlike the other constants here.
inline constexpr const char* MUSIC_GAMEPLAY_ = "music_gameplay_";

// Interface
inline constexpr const char* BASIC_BUTTON = "basic_button";
inline constexpr const char* TOGGLE_CLICK = "toggle_click";
// Keys write this word both as "pop_up" and as "popup", so search for both when looking for the
// sound of a pop-up.
inline constexpr const char* POP_UP = "pop_up";
inline constexpr const char* GIFT_APPEAR = "gift_appear";
inline constexpr const char* GIFT_OPEN = "gift_open";
inline constexpr const char* GIFT_REWARD_CLAIM = "gift_reward_claim";
inline constexpr const char* UI_BOOSTER_FALLING_TO_LEVEL_BUTTON = "ui_booster_falling_to_level_button";
// Opening and closing have a key each; the same holds for the chapter overlay, the backpack and
// the season pass tooltip.
inline constexpr const char* UI_CHESTS_DROP_DOWN_OPEN = "ui_chests_drop_down_open";
inline constexpr const char* UI_CHESTS_DROP_DOWN_CLOSE = "ui_chests_drop_down_close";
inline constexpr const char* GENERIC_PARTICLE_SPAWN = "generic_particle_spawn";
inline constexpr const char* GENERIC_PARTICLE_HIT = "generic_particle_hit";
inline constexpr const char* UI_ACHIEVEMENT = "ui_achievement";
inline constexpr const char* UI_STORY_OBJECTIVE_SLIDE = "ui_story_objective_slide";
inline constexpr const char* UI_AVATAR_NAME_SELECTION_POPUP = "ui_avatar_name_selection_popup";
inline constexpr const char* UI_AVATAR_SELECT_BUTTON = "ui_avatar_select_button";

// Board and tray
inline constexpr const char* PIECES_START = "pieces_start";
// A fixed key that shares its beginning with the variants of TAP_OBJECT but is never drawn by it.
inline constexpr const char* TAP_OBJECT_SPECIAL = "tap_object_special";
inline constexpr const char* SPACE_RUNNING_OUT_CUE = "space_running_out_cue";
// Distinct from POP_UP_OUT_OF_SPACE further down, which is filed with the sounds for the end of a
// level.
inline constexpr const char* OUT_OF_SPACE_CROSSES = "out_of_space_crosses";
inline constexpr const char* TIME_RUNNING_OUT_CUE = "time_running_out_cue";
inline constexpr const char* UI_EXTRA_TIME = "ui_extra_time";
inline constexpr const char* GOAL_COMPLETE = "goal_complete";
// A pattern and not a playable key: GetGoalSettingAnimationSound fills in the number, so index 1
// gives "goal_setting_animation_1". It has to stay constexpr, because fmt checks the pattern while
// compiling, and has to keep its one placeholder.
inline constexpr const char* GOAL_SETTING_ANIMATION = "goal_setting_animation_{0}";
// Belongs to the same family by name but carries no number, so it can be played as it stands.
inline constexpr const char* GOAL_SETTING_MOVE_TO_CORNER = "goal_setting_move_to_corner";
inline constexpr const char* SPECIAL_OBJECT_LAND = "special_object_land";
inline constexpr const char* GAMEPLAY_HINT = "gameplay_hint";
inline constexpr const char* GAMEPLAY_PICKUP_BOOSTER = "gameplay_pickup_booster";
inline constexpr const char* GAMEPLAY_PICKUP_EVENT = "gameplay_pickup_event";
// Kept with the board sounds; the other garage sale keys are under the live events.
inline constexpr const char* GAMEPLAY_GARAGE_SALE_TAP_LAMP = "gameplay_garage_sale_tap_lamp";

// Power-ups and boosters
inline constexpr const char* POWERUP_FREEZE = "powerup_freeze";
inline constexpr const char* POWERUP_MAGNET = "powerup_magnet";
inline constexpr const char* POWERUP_REWIND = "powerup_rewind";
inline constexpr const char* POWERUP_SHUFFLE = "powerup_shuffle";
inline constexpr const char* SELECT_BOOSTER = "select_booster";
inline constexpr const char* GAMEPLAY_BOOSTER_START_ANIMATION = "gameplay_booster_start_animation";
inline constexpr const char* GAMEPLAY_POWERUP_UNLOCKED = "gameplay_powerup_unlocked";
// Streak sounds are spread over three groups: this one, the level group and the progression group.
inline constexpr const char* UI_STREAK_BOOSTER_DROP = "ui_streak_booster_drop";

// Level begin, complete and fail
inline constexpr const char* PRESS_START = "press_start";
// A key of its own beside PRESS_START, and it takes the "ui_" prefix that PRESS_START lacks.
inline constexpr const char* UI_PRESS_START_STREAK = "ui_press_start_streak";
inline constexpr const char* UI_POP_UP_STREAK = "ui_pop_up_streak";
inline constexpr const char* POP_UP_OUT_OF_TIME = "pop_up_out_of_time";
inline constexpr const char* POP_UP_OUT_OF_SPACE = "pop_up_out_of_space";
inline constexpr const char* POP_UP_LEVEL_FAIL = "pop_up_level_fail";
inline constexpr const char* GAMEPLAY_LEVEL_COMPLETE = "gameplay_level_complete";
inline constexpr const char* GAMEPLAY_LEVEL_COMPLETE_WALLET_COUNT = "gameplay_level_complete_wallet_count";
inline constexpr const char* GAMEPLAY_LEVEL_COMPLETE_WALLET_MAX = "gameplay_level_complete_wallet_max";
// The pig's sounds go by two families of keys: "gameplay_golden_pig" here and "combo_pig" in the
// progression group.
inline constexpr const char* GAMEPLAY_GOLDEN_PIG_EXPLODE = "gameplay_golden_pig_explode";
inline constexpr const char* GAMEPLAY_GOLDEN_PIG_ADD_COINS = "gameplay_golden_pig_add_coins";
inline constexpr const char* END_LEVEL_ANIMATION = "end_level_animation";
// Not a variant of END_LEVEL_COUNTING_COINS: that function appends only the numbers 1 and 2, so
// this key has to be played by its constant.
inline constexpr const char* END_LEVEL_COUNTING_COINS_START = "end_level_counting_coins_start";
inline constexpr const char* END_LEVEL_COUNTING_SPECIAL_ITEMS = "end_level_counting_special_items";
inline constexpr const char* END_LEVEL_COUNTING_STARS = "end_level_counting_stars";
inline constexpr const char* END_LEVEL_COUNTING_TIME = "end_level_counting_time";
inline constexpr const char* UI_END_LEVEL_STAR_POPUP = "ui_end_level_star_popup";
inline constexpr const char* CHARACTER_ITEM_REVEAL = "character_item_reveal";

// Economy and progression
inline constexpr const char* UI_EXTRA_LIFE = "ui_extra_life";
inline constexpr const char* ECONOMY_ADDED_COINS = "economy_added_coins";
inline constexpr const char* ECONOMY_VFX_COINS = "economy_vfx_coins";
inline constexpr const char* UI_LIBRARY_BUY_BOOK_UPGRADE = "ui_library_buy_book_upgrade";
// The key ends in "increase" while the constant ends in INCREASED. Catalogues go by the key, so
// search for the text and not for the constant's name.
inline constexpr const char* UI_STREAK_BAR_INCREASED = "ui_streak_bar_increase";
inline constexpr const char* UI_STREAK_LEVEL_ACHIEVED = "ui_streak_level_achieved";
inline constexpr const char* COMBO_RESET = "combo_reset";
inline constexpr const char* COMBO_MULTIPLIER_INCREASED = "combo_multiplier_increased";
inline constexpr const char* UI_COMBO_BAR_LEVEL = "ui_combo_bar_level";
inline constexpr const char* COMBO_PIG_COIN_ADDED = "combo_pig_coin_added";
inline constexpr const char* COMBO_PIG_MAXED = "combo_pig_maxed";
inline constexpr const char* COMBO_PIG_UPGRADED = "combo_pig_upgraded";
inline constexpr const char* COMBO_PIG_GOLD_ACTIVATED = "combo_pig_gold_activated";
inline constexpr const char* COMBO_PIG_GOLD_CUE = "combo_pig_gold_cue";
// With the "ui_" prefix this and the next key stand apart from the plain "combo_pig" keys above,
// so a search by prefix finds only part of them.
inline constexpr const char* UI_COMBO_PIG_BREAKING_ANIMATION = "ui_combo_pig_breaking_animation";
inline constexpr const char* UI_COMBO_PIG_POPUP = "ui_combo_pig_popup";
inline constexpr const char* UI_CHAPTER_OVERLAY_SCROLL = "ui_chapter_overlay_scroll";
inline constexpr const char* UI_CHAPTER_OVERLAY_SCROLL_CLOSE = "ui_chapter_overlay_scroll_close";

// Characters and their collection
inline constexpr const char* CHARACTER_ITEM_UNLOCK = "character_item_unlock";
// The key shares hardly a word with the constant. Look for "ui_bagpack_item_info_scrolldown" in
// the catalogue.
inline constexpr const char* UI_CHARACTER_ITEM_POPUP = "ui_bagpack_item_info_scrolldown";
// The four BACKPACK_ constants use three spellings in their keys: "backapack" here, "backpack" for
// the completion, "bagpack" for opening and closing. Changing a spelling here alone would break
// the match with the catalogue entry.
inline constexpr const char* BACKPACK_EVOLUTION = "backapack_evolution";
inline constexpr const char* BACKPACK_COMPLETE = "backpack_complete";
inline constexpr const char* BACKPACK_OPEN = "bagpack_open";
inline constexpr const char* BACKPACK_CLOSE = "bagpack_close";
inline constexpr const char* NEW_CHARACTER_UNLOCK_POPUP = "new_character_unlock_popup";
inline constexpr const char* UI_CHARACTER_POPUP = "ui_character_popup";
// The key starts with "ui_", which the constant leaves out.
inline constexpr const char* NEW_CHARACTER_BAGPACK_UNLOCKED = "ui_new_character_bagpack_unlocked";
inline constexpr const char* UI_NEW_POLAROID_REVEALED = "ui_new_polaroid_revealed";
inline constexpr const char* UI_STAR_FLYING = "ui_star_flying";
inline constexpr const char* UI_STAR_HITTING_POLAROID = "ui_star_hitting_polaroid";
// Here the constant follows the key's spelling, unlike BACKPACK_OPEN, so a search for BACKPACK
// misses it.
inline constexpr const char* UI_SWIPE_BAGPACKS = "ui_swipe_bagpacks";
inline constexpr const char* JAMES_MECHANIC_TAP_CRATE = "james_mechanic_tap_crate";
inline constexpr const char* JAMES_MECHANIC_EXPLODE_CRATE = "james_mechanic_explode_crate";

// Offers and store
inline constexpr const char* STORE_BUY_CHEST = "store_buy_chest";
inline constexpr const char* UI_BUY_STARTER_PACK = "ui_buy_starter_pack";
inline constexpr const char* UI_DAILY_PACKAGE_POPUP = "ui_daily_package_popup";
// Constant and key are spelled alike, without the first "h" of the usual word; a search for
// "neighbour" does not find them.
inline constexpr const char* UI_NEIGBOURS_HELP_BUTTON_ANIMATION = "ui_neigbours_help_button_animation";
inline constexpr const char* UI_CHAIN_OFFERS_CHAIN_OFFERS_POPUP = "ui_chain_offers_chain_offers_popup";
inline constexpr const char* UI_CHAIN_OFFERS_LOCKER_SHAKING = "ui_chain_offers_locker_shaking";
inline constexpr const char* UI_CHAIN_OFFERS_MUSIC_LESSON_TONE = "ui_chain_offers_music_lesson_tone";
inline constexpr const char* UI_MEMORY_LANE_LOCKER_UNLOCK = "ui_memory_lane_locker_unlock";
inline constexpr const char* UI_MEMORY_LANE_CLAIM_OFFER = "ui_memory_lane_claim_offer";

// Live events
inline constexpr const char* UI_POP_UP_EVENT = "ui_pop_up_event";
inline constexpr const char* UI_EVENT_COMPLETE = "ui_event_complete";
inline constexpr const char* UI_EVENT_OBJECT_COUNT = "ui_event_object_count";
inline constexpr const char* UI_EVENT_OBJECT_FLYING = "ui_event_object_flying";
// The constant adds SHOW, but the key stops at "popup".
inline constexpr const char* UI_GARAGE_SALE_POPUP_SHOW = "ui_garage_sale_popup";
inline constexpr const char* UI_GARAGE_SALE_SELL = "ui_garage_sale_sell";
inline constexpr const char* UI_SHOPPING_RUN_EVENT = "ui_shopping_run_event";
inline constexpr const char* UI_TRAVELLING_SALESMAN_POPUP = "ui_travelling_salesman_popup";
// Differs from the key above only by "start", and the two are separate sounds.
inline constexpr const char* UI_TRAVELLING_SALESMAN_START_POPUP = "ui_travelling_salesman_start_popup";
inline constexpr const char* UI_TRAVELLING_SALESMAN_TICKET_ANIMATION = "ui_travelling_salesman_ticket_animation";
inline constexpr const char* UI_TRAVELLING_SALESMAN_BAR_INCREASE = "ui_travelling_salesman_bar_increase";
inline constexpr const char* UI_TRAVELLING_SALESMAN_NO_THANKS = "ui_travelling_salesman_no_thanks";
inline constexpr const char* UI_TRAVELLING_SALESMAN_REWARD_UPGRADE = "ui_travelling_salesman_reward_upgrade";
inline constexpr const char* UI_TRAVELLING_SALESMAN_SMALL_CHEST_APPEAR = "ui_travelling_salesman_small_chest_appear";
inline constexpr const char* UI_TRAVELLING_SALESMAN_BIG_CHEST_APPEAR = "ui_travelling_salesman_big_chest_appear";
inline constexpr const char* UI_TRAVELLING_SALESMAN_UPGRADING_CHEST = "ui_travelling_salesman_upgrading_chest";
inline constexpr const char* UI_TRAVELLING_SALESMAN_OPEN_CHEST = "ui_travelling_salesman_open_chest";
inline constexpr const char* UI_TRAVELLING_SALESMAN_BUYING = "ui_travelling_salesman_buying";
inline constexpr const char* UI_TRAVELLING_SALESMAN_SELLING = "ui_travelling_salesman_selling";
inline constexpr const char* UI_SEASON_PASS_POPUP = "ui_season_pass_popup";
inline constexpr const char* UI_SEASON_PASS_CLAIMING_REWARD = "ui_season_pass_claiming_reward";
inline constexpr const char* UI_SEASON_PASS_PREMIUM_UNLOCKED = "ui_season_pass_premium_unlocked";
inline constexpr const char* UI_SEASON_PASS_ACTIVATE_PREMIUM = "ui_season_pass_activate_premium";
inline constexpr const char* UI_SEASON_PASS_MAIN_PROGRESS_COMPLETE = "ui_season_pass_main_progress_complete";
inline constexpr const char* UI_SEASON_PASS_ONE_KEY_ADDED = "ui_season_pass_one_key_added";
inline constexpr const char* UI_SEASON_PASS_NEW_ROW_SELECTED = "ui_season_pass_new_row_selected";
inline constexpr const char* UI_SEASON_PASS_BANK_UNLOCKED = "ui_season_pass_bank_unlocked";
// The number stands inside the key, and this one and the next are plain constants: the caller
// picks between them, nothing is drawn.
inline constexpr const char* UI_SEASON_PASS_1_REWARD = "ui_season_pass_1_reward";
inline constexpr const char* UI_SEASON_PASS_2_REWARD = "ui_season_pass_2_reward";
inline constexpr const char* UI_SEASON_PASS_TOOLTIP_OPEN = "ui_season_pass_tooltip_open";
inline constexpr const char* UI_SEASON_PASS_TOOLTIP_CLOSE = "ui_season_pass_tooltip_close";

// Box tower
inline constexpr const char* BOX_TOWER_BUILD_SUPPORT = "box_tower_build_floor";
inline constexpr const char* BOX_TOWER_CRAFTING_SUPPORT_POPUP = "box_tower_crafting_floor_popup";
inline constexpr const char* BOX_TOWER_NEW_BOX = "box_tower_new_box";
// A separate key beside BOX_TOWER_NEW_BOX, so the caller has to decide which of the two applies.
// The pair for a completed to-do works alike.
inline constexpr const char* BOX_TOWER_NEW_BOX_FINAL = "box_tower_new_box_final";
inline constexpr const char* BOX_TOWER_FALLING = "box_tower_falling";
inline constexpr const char* BOX_TOWER_TO_DO_COMPLETE = "box_tower_to_do_complete";
inline constexpr const char* BOX_TOWER_TO_DO_COMPLETE_FINAL = "box_tower_to_do_complete_final";
inline constexpr const char* BOX_TOWER_WEEKLY_CONTEST_POPUP = "box_tower_weekly_contest_popup";
// The milestone keys write "box_towers" in the plural, after "ui_", where the keys above have
// "box_tower".
inline constexpr const char* UI_BOX_TOWERS_MILESTONE_BAR_TWISTING = "ui_box_towers_milestone_bar_twisting";
inline constexpr const char* UI_BOX_TOWERS_MILESTONE_BOX_FALLING = "ui_box_towers_milestone_box_falling";
inline constexpr const char* UI_MILESTONES_ACHIEVED = "ui_milestones_achieved";

}  // namespace CorvaneGames::Sound::AudioConsts
