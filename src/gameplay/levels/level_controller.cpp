/*
 * Drives a level from loading to its end and keeps its phase. LoadLevel clears the world and
 * starts Load, which resolves the data, builds the items behind the intro and goal screens and
 * then lets play begin. Events from the tray, the timer and the pause popup lead to LevelFail,
 * which is provisional: Resume returns to play, while LevelLost makes the player pay. Code that
 * ends a level takes LevelEndLock and checks HasEnded, so that one ending wins when several arrive
 * together.
 */
#include "gameplay/levels/level_controller.h"

#include "audio/audio_manager.h"
#include "characters/chapters/books_counter.h"
#include "characters/chapters/chapter_controller.h"
#include "characters/collection/character_items_controller.h"
#include "config/config_controller.h"
#include "config/debug_config.h"
#include "config/general_settings_config.h"
#include "contests/pigs/combo_pig_controller.h"
#include "core/coroutine_manager.h"
#include "core/extensions/debug_extensions.h"
#include "core/extensions/string_extensions.h"
#include "economy/lives/lives_system_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/generator/level_generator_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/items/item.h"
#include "gameplay/levels/character_levels_data.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "gameplay/themes/background_controller.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "menus/level/pause_popup.h"
#include "progression/combo/combo_bar_controller.h"
#include "progression/score/score_system_controller.h"
#include "progression/skill/dynamic_difficulty_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/player_save.h"
#include "save/records/stat_records.h"
#include "services/ads/ad_controller.h"
#include "tutorial/ftue_controller.h"
#include "ui/loading_screen_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Gameplay {
namespace {

using BoxTower::BoxTowerController;
using BoxTower::LevelGeneratorController;

constexpr float PiecesSoundDelay = 1;
// The number of items with one ID that makes a match in the tray.
constexpr int MatchSize = 3;

LevelPacksModel& Packs() {
  return *LevelPacksModel::Instance();
}

bool IsTesting() {
  return Config<DebugConfig>().IsTesting();
}

std::string JoinIds(const std::vector<ItemsData::Item>& records) {
  std::vector<std::string> ids;
  ids.reserve(records.size());
  for (const ItemsData::Item& record : records) ids.push_back(record.ID);
  return fmt::format("{}", fmt::join(ids, ", "));
}

/// A full tray is no failure while it is about to empty by itself.
bool IsAboutToLeave(const Ref<Item>& item, const ItemList& tray) {
  const ItemCategory category = item->Category;
  if (category == ItemCategory::Special || category == ItemCategory::Event || category == ItemCategory::BoxTower)
    return true;
  // The item is in the tray itself and counts too, so three equal IDs give true and a pair gives
  // false.
  return std::ranges::count_if(tray, [&](const Ref<Item>& other) { return other->ID == item->ID; }) == MatchSize;
}

// Needed at both ends of a level: a new one starts from zero, and a lost one forfeits what was
// collected in it.
void ForgetEventGains() {
  RecurringEvents::SeasonalEventsController::Instance()->ResetLevelCollectedObjects();
  RecurringEvents::GarageSale::GarageSaleController::Instance()->ResetLevelCollectedLamps();
}

void ForgetTowerGains() {
  BoxTowerController::Instance()->ResetLevelCollectedBoards();
  BoxTowerController::Instance()->ResetLevelCollectedBoxes();
}

void PlayMusic(const std::string& pack_id) {
  const AudioManager& audio = *AudioManager::Instance();
  audio.StopCurrent(SoundType::Music, true);
  // The pack ID goes into the sound's name in lower case, so music for a new pack has to be named
  // that way.
  audio.Play(AudioConsts::MUSIC_GAMEPLAY_ + StringExtensions::ToLower(pack_id), SoundType::Music);
}

}  // namespace

PELLMAR_REGISTER(LevelController)

void LevelController::OnEnable() {
  // ResetItems is defined with the construction code; it takes back the items that the tray gives
  // up.
  Listen(CollectionTrayController::OnItemsCleared, &LevelController::ResetItems);
  Listen(CollectionTrayController::OnItemsCountChanged, &LevelController::CheckCollectorSpace);
  Listen(CollectionTrayController::OnItemsMatched, &LevelController::OnItemsMatched);
  Listen(GoalCardTrayController::OnObjectivesUpdate, &LevelController::CheckLevelComplete);
  Listen(CountdownTimerController::OnOutOfTime, &LevelController::OutOfTime);
  Listen(PowerUpsController::OnPowerUpUsed, &LevelController::PowerUpUsed);
  Listen(PausePopup::OnQuit, &LevelController::QuitLevel);
}

// Pauses a running game, but not during a tutorial, where the popup would get in its way.
void LevelController::OnBackground() {
  if (IsGameplay() && !FTUE::FTUEController::Instance()->IsAnyFTUEShowing()) PausePopup::Request();
}

void LevelController::Initialize() {
  Model = {};
  DelayedCallsManager::WaitUntil([] { return Packs().Initialized(); },
                                 [this] {
                                   // A level may have been loaded while the packs were still
                                   // initialising. The phase is then no longer Idle, and the level
                                   // in play must not be overwritten.
                                   if (phase_ == LevelPhase::Idle) current_level_ = Packs().CurrentLevel();
                                 },
                                 this);
}

void LevelController::LoadLevel() {
  LoadLevel(Packs().CurrentLevel());
}

// Takes the key by value, so that a caller may pass current_level_ itself, which is overwritten
// here.
void LevelController::LoadLevel(LevelKey level) {
  ClearGameWorld();
  // Asked first, so that the attempts it goes by are those of the level that was played last.
  current_player_skill_ = Progression::DynamicDifficultyController::Instance()->PlayerSkill();
  current_level_ = std::move(level);
  phase_ = LevelPhase::Loading;
  // ClearGameWorld has renewed the span by now. Were it called after this line, it would stop the
  // routine that was just started.
  Routines::Start(Load(), level_span_.Watch());
}

// Marks the levels it steps over as played, whereas LoadPreviousLevel just walks back. With 0
// steps both reload the current level.
void LevelController::LoadNextLevel(int steps) {
  LevelKey level = current_level_;
  for (int step = 0; step < steps; ++step) {
    level = Packs().NextLevel(level);
    Packs().SetLevelPlayed(level);
  }
  LoadLevel(level);
}

void LevelController::LoadPreviousLevel(int steps) {
  LevelKey level = current_level_;
  for (int step = 0; step < steps; ++step) level = Packs().PreviousLevel(level);
  LoadLevel(level);
}

// Starts the construction early and lets it run while the player watches the story, the chapter
// and the goals, so that little waiting is left at the end. It is bound to level_span_, so loading
// another level or going home stops it at its next wait.
Routine LevelController::Load() {
  const bool is_first_level = CurrentLevelNumber() == 1;
  // Has to come first: it fills current_level_data_, from which both the objectives and the
  // construction are made.
  BeginLoad();

  // Given the same skill and filter as ConstructLevel, so that no goal asks for a record that was
  // left out of the heap.
  const auto objectives = LevelModel::GetObjectives(current_level_data_, ItemsData(), current_player_skill_,
                                                    ShouldSpawnBasedOnPlayerSkill, IsInfinite());
  if (IsTesting()) Log("Objectives: " + JoinIds(objectives));
  CollectionTrayController::Instance()->Initialize();
  GoalCardTrayController::Instance()->Initialize(objectives);
  const RoutineHandle construction =
      Routines::Start(ConstructLevel(current_level_, current_level_data_), level_span_.Watch());

  if (is_first_level) co_await ShowIntroStory();
  // Must precede the wait below, which looks at whether a chapter is showing and would pass at
  // once if none had been opened yet.
  ChapterController::Instance()->TryShowChapter(current_level_);
  co_await Until(&CanShowGoals);
  GoalCardTrayController::Instance()->PlayRevealAnimation();
  co_await Until(&CanConstructLevel);
  // The goals may be through before the last batch is spawned. ShowItems would miss items that are
  // not on the board yet.
  co_await construction;

  if (!is_first_level) {
    // Bound to the level's span, so that the sound does not play after the level has been left.
    DelayedCallsManager::WaitForSeconds([] { AudioManager::PlaySFX(AudioConsts::PIECES_START); }, PiecesSoundDelay,
                                        level_span_.Watch());
  }
  ShowItems(is_first_level);
  LevelLoaded();
  SpawnJamesCrates(current_level_data_, current_spawn_points_);
}

// Resolves the data before the timer reads its time from it, and resets the counters before
// OnLevelBeginLoad is raised, so that listeners do not see values of the last level.
void LevelController::BeginLoad() {
  power_up_uses_.clear();
  current_level_data_ = ResolveLevelData();
  if (IsTesting()) LogLoad();
  Packs().SetLevelPlayed(current_level_);
  // The first level has no time limit, whatever its data says.
  CountdownTimerController::Instance()->Initialize(CurrentLevelNumber() == 1 ? CountdownTimerModel::Unlimited
                                                                             : current_level_data_.Time);
  ResetLevelCounters();
  PlayMusic(current_level_.PackID);
  BackgroundController::Instance()->Initialize(current_level_.PackID, false,
                                               LevelGeneratorController::Instance()->CurrrentSeed());
  SendLevelStartAnalyticEvent(current_level_);
  OnLevelBeginLoad.Raise(current_level_);
  Ads::AdController::Instance()->OnLevelBeginLoad(CurrentLevelNumber());
}

// Returns a copy, so the level in play does not depend on the packs' own storage. A missing level
// is logged and replaced by the first of its pack, or by an empty one if the pack has none;
// current_level_ keeps the key that was asked for.
LevelData LevelController::ResolveLevelData() const {
  const auto& [pack_id, level_id] = current_level_;
  if (IsInfinite()) return LevelGeneratorController::Instance()->GenerateLevel(level_id, current_player_skill_);
  if (const LevelData* data = Packs().GetLevel(pack_id, level_id)) return *data;
  DebugExtensions::LogError(this, fmt::format("Pack {} has no level {}", pack_id, level_id));
  const LevelData* first = Packs().GetLevelAtIndex(pack_id, 0);
  return first != nullptr ? *first : LevelData();
}

void LevelController::LogLoad() const {
  const std::string& pack_id = current_level_.PackID;
  if (!IsInfinite())
    Log("Loading level from " + Packs().CharacterLevelPacksData().GetCurrentLevelsAB(pack_id).value_or(""));
  Log(fmt::format("Loading level {} from pack {}", CurrentLevelNumber(), pack_id));
  Log("Items: " + JoinIds(current_level_data_.Items));
}

void LevelController::ResetLevelCounters() {
  ComboPigController::Instance()->ResetCoins();
  ForgetEventGains();
  ForgetTowerGains();
  Progression::ComboBarController::Instance()->Initialize();
  BooksCounterController::Instance()->Initialize();
  Progression::ScoreSystemController::Instance()->Initialize();
  total_matches_ = 0;
  level_power_ups_spawned_ = false;
  level_completed_ = false;
  // If this were left set from an earlier level, the next Resume would complete the new one.
  completion_waiting_ = false;
}

// Shows the story if the settings ask for it and returns when it is closed. The loading screen is
// lifted here either way.
Routine LevelController::ShowIntroStory() {
  const bool wanted = Config<GeneralSettingsConfig>().IntroStory == 1;
  const Ref<PopUp> story = wanted ? PopUpsManager::ShowPopUp(PopUpType::IntroStoryA) : nullptr;
  // Shared by the popup's callback and the wait, since the callback may outlive this routine if
  // the level is left. It starts as true without a story, so the wait then ends at once.
  const auto told = std::make_shared<bool>(!story);
  if (story) story->OnClosed.Once(this, [told] { *told = true; });
  // The story covers the screen before the loading screen lifts.
  if (story) co_await NextFrame();
  LoadingScreenController::SetLoaded(true);
  const auto story_told = [told] { return *told; };
  co_await Until(story_told);
}

bool LevelController::CanShowGoals() {
  return !ChapterController::Instance()->IsShowing();
}

// Holds back the reveal of the items, not their construction, which is already running when Load
// waits for this.
bool LevelController::CanConstructLevel() {
  return CanShowGoals() && GoalCardTrayView::IsRevealAnimationFinished;
}

// OnLevelLoaded is raised before the event items exist and OnLevelStarted after them. Boosters may
// drop later still, because their routine waits for chapters and tutorials to close.
void LevelController::LevelLoaded() {
  // Just a loading level may turn to playing; another phase set in the meantime is kept.
  if (phase_ == LevelPhase::Loading) phase_ = LevelPhase::Playing;
  OnLevelLoaded.Raise(current_level_);
  SpawnRecurringEventItems();
  SpawnBoxTowerItems();
  Routines::Start(TrySpawnLevelPowerUps(), level_span_.Watch());
  OnLevelStarted.Raise(current_level_);
}

// The phase is Idle before the event is raised, so that listeners already find no level in play.
void LevelController::GoToHome() {
  ClearGameWorld();
  phase_ = LevelPhase::Idle;
  OnGoToMenu.Raise();
}

// Runs whenever the number of items in the tray changes. A full tray fails the level unless at
// least one item in it is about to leave, which would make room again.
void LevelController::CheckCollectorSpace() {
  const CollectionTrayController& tray = *CollectionTrayController::Instance();
  if (HasEnded() || tray.HasSpace()) return;
  if (std::ranges::any_of(tray.Items(), [&](const Ref<Item>& item) { return IsAboutToLeave(item, tray.Items()); }))
    return;
  const std::scoped_lock lock(LevelEndLock);
  Log("Out of Space!");
  ++lost_by_space_count_;
  LevelFail(LevelFailReason::OutOfSpace);
}

void LevelController::OutOfTime() {
  const std::scoped_lock lock(LevelEndLock);
  // Checked under the lock, so that a level that has just ended in another way is neither counted
  // nor failed twice.
  if (HasEnded()) return;
  Log("Out of Time!");
  ++lost_by_time_count_;
  LevelFail(LevelFailReason::OutOfTime);
}

// Quitting is a failure with its own reason. The life and the streak are not taken here but in
// LevelLost.
void LevelController::QuitLevel() {
  const std::scoped_lock lock(LevelEndLock);
  if (HasEnded()) return;
  Log("Quit Game");
  LevelFail(LevelFailReason::Quit);
}

// Expects the caller to hold LevelEndLock, which therefore stays held while the listeners of
// OnLevelFail run. The counts of losses by time and space belong to the callers; near misses are
// counted here for any reason.
void LevelController::LevelFail(Pellmar::LevelFailReason reason) {
  if (HasEnded()) return;
  if (GoalCardTrayController::Instance()->IsNearMiss()) ++lost_with_few_goals_count_;
  phase_ = LevelPhase::Failed;
  fail_reason_ = reason;
  OnLevelFail.Raise(reason);
  level_completed_ = false;
}

// Makes a failure final, using the reason that LevelFail stored. It does not check the phase, so
// calling it twice would cost two lives.
void LevelController::LevelLost() {
  phase_ = LevelPhase::Lost;
  // Raised before anything is taken away, so that listeners can still read the streak and the
  // gains of the level.
  OnLevelLost.Raise(fail_reason_, current_level_);
  LivesSystemController::Instance()->LoseLife();
  ForgetEventGains();
  Progression::StreakCrownController::Instance()->LoseStreak();
  if (BoxTowerController::Unlocked()) {
    ForgetTowerGains();
    BoxTowerController::Instance()->TowerFall();
  }
  LogLevelFailedEvent(fail_reason_);
}

// Brings a failed level back into play. OnLevelResume is raised in any phase, but the phase
// changes just from Failed, so a lost level is not revived.
void LevelController::Resume() {
  if (phase_ == LevelPhase::Failed) phase_ = LevelPhase::Playing;
  OnLevelResume.Raise();
  // The flag is cleared before the completion begins, so that a completion put off earlier is
  // carried out once.
  if (std::exchange(completion_waiting_, false)) BeginCompletion();
}

int LevelController::CurrentLevelNumber() const {
  return Packs().GetLevelNumber(current_level_);
}

LevelDifficulty LevelController::CurrentLevelDifficulty() const {
  return Packs().LevelDifficulty(current_level_);
}

bool LevelController::IsInfinite() const {
  return current_level_.PackID == LevelPacksModel::INFINITE_ID;
}

// Comes from the character items and not from current_level_, so it need not agree with the pack
// being played.
int LevelController::CurrentPack() const {
  return CharacterItems::CharacterItemsController::Instance()->CurrentPack();
}

int LevelController::CurrentChapter() const {
  return ChapterController::GetCurrentChapterNumber(current_level_);
}

int LevelController::Attempts() const {
  return PlayerSave::Instance()->PlayerStatSaveData().GetAttemptsForLevel(current_level_);
}

int LevelController::TotalLevels() const {
  return Packs().TotalLevels();
}

ItemsData& LevelController::ItemsData() {
  // The type needs its namespace here, because inside the class the plain name finds this method.
  return Config<Gameplay::ItemsData>();
}

// Needs both the game tab and a running countdown; with either missing, OnBackground does not open
// the pause popup.
bool LevelController::IsGameplay() const {
  return TabController::Instance()->CurrentTabType() == TabType::Game &&
         CountdownTimerController::Instance()->IsActive();
}

// The flag picks one kind and leaves out the other. After one booster and no other power-up, true
// gives true and false gives false. Entries with 0 uses do not count, and BeginLoad empties the
// record for a new level.
bool LevelController::IsAnyUsed(bool boosters) const {
  return std::ranges::any_of(power_up_uses_, [&](const auto& uses) {
    return uses.second > 0 && PowerUpsHelper::IsBooster(uses.first) == boosters;
  });
}

void LevelController::Log(std::string_view message) const {
  DebugExtensions::Log(this, message);
}

}  // namespace Pellmar::Gameplay
