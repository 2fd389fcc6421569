/*
 * Ends a level that was won: stops the clocks, pays the rewards, tells the listeners and records
 * the result. CheckLevelComplete starts this when no objective is left; BeginCompletion marks the
 * phase and leaves LevelComplete for the next frame, which calls Complete. phase_ is what keeps a
 * level from being completed twice, so it changes before anything is paid. The Test methods share
 * parts of this path, and two of them call Complete directly, past the phase checks.
 */
#include "characters/chapters/chapter_controller.h"
#include "contests/pigs/combo_pig_controller.h"
#include "core/coroutine_manager.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "offers/firsttry/first_try_reward_controller.h"
#include "progression/combo/combo_bar_controller.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "progression/score/score_system_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/player_save.h"

namespace Pellmar::Gameplay {
namespace {

using Progression::MetaProgressionSystemController;

constexpr int LevelsFinishedAtOnce = 100;

/// Extra coins that are worth a video stay in the pig, for the end screen to offer.
int PayOutPig() {
  ComboPigController& pig = *ComboPigController::Instance();
  // Read before the pig is changed below, so the returned figure is exactly what was paid.
  const int coins = pig.CollectedCoins();
  Economy::EconomySystemController::Instance()->GainCoins(coins, false);
  pig.AddGoldenPigBaseCoins();
  if (pig.Full() && !pig.CanWatchAd()) pig.AddGoldenPigCoins(pig.ExtraCoins());
  return coins;
}

void GetBoxTowerProgress(LevelDifficulty difficulty) {
  using Tower = BoxTower::BoxTowerController;
  if (!Tower::Unlocked() || !Tower::ContestLive()) return;
  Tower::Instance()->AddTowerHeight(Tower::GetLevelBoxes(difficulty));
  Tower::Instance()->AddCollectedBoardItems();
}

void PayFirstTry(const LevelKey& level, LevelDifficulty difficulty) {
  // Only a win on the very first attempt earns the bonus.
  if (Offers::FirstTryRewardController::GetAttemptsForLevel(level) != 1) return;
  const Offers::FirstTryRewardData bonus = Offers::FirstTryRewardController::GetRewardData(difficulty);
  if (bonus.Active) Economy::EconomySystemController::Instance()->GainCoins(bonus.RewardAmount, false);
}

}  // namespace

void LevelController::CheckLevelComplete(const std::vector<ItemsData::Item>& objectives) {
  DebugObjectives(objectives);
  if (!objectives.empty()) return;
  // The flag records that the goals were met although the level had already failed.
  if (phase_ == LevelPhase::Failed) completion_waiting_ = true;
  BeginCompletion();
}

void LevelController::DebugObjectives(const std::vector<ItemsData::Item>& objectives) const {
  std::string lines;
  for (const ItemsData::Item& objective : objectives)
    lines += fmt::format("ID: {}, Count: {}\n", objective.ID, objective.Count);
  Log(lines);
}

void LevelController::BeginCompletion() {
  if (HasEnded()) return;
  phase_ = LevelPhase::Completing;
  level_completed_ = true;
  // Stopped at once, so that the time scored in the next frame is the time left at this point.
  CountdownTimerController::Instance()->StopTimer();
  Progression::ComboBarController::Instance()->StopBar();
  DelayedCallsManager::WaitForNextFrame([this] { LevelComplete(); }, level_span_.Watch());
}

void LevelController::LevelComplete() {
  // Completing is let through because BeginCompletion set it; after Complete has run, a call still
  // waiting finds the level ended and does nothing.
  if (phase_ == LevelPhase::Completing || !HasEnded()) Complete(true);
}

void LevelController::Complete(bool announce) {
  const std::scoped_lock lock(LevelEndLock);
  // A copy, so that the finished level is the one recorded even if a listener moves current_level_
  // on.
  const LevelKey level = current_level_;
  const bool is_tutorial = CurrentLevelNumber() == 1;
  phase_ = LevelPhase::Completed;
  Log(fmt::format("({},{}) Level completed!", level.PackID, level.LevelID));
  PlayerSave& save = *PlayerSave::Instance();
  // The goals can be met with items still lying on the board, so a cleaned board is counted apart.
  if (GameplayController::Instance()->ItemsOnBoard().empty()) save.SetCleanedBoardCount(save.CleanedBoardCount() + 1);

  if (!is_tutorial) LevelCompleteRewards();
  if (announce) OnLevelComplete.Raise();
  LevelPacksModel::Instance()->SetLevelCompleted(level);
  // Level 1 pays no rewards, so its event is sent here with 0 coins; other levels send theirs from
  // LevelCompleteRewards.
  if (is_tutorial) return LogLevelCompleteEvents(0);
  lost_by_space_count_ = lost_by_time_count_ = lost_with_few_goals_count_ = 0;
}

void LevelController::LevelCompleteRewards() {
  Progression::ScoreSystemController::Instance()->UpdateTimeLeftScore(CountdownTimerController::Instance()->TimeLeft());
  Progression::StreakCrownController::Instance()->GainStreak();
  const int coins = PayOutPig();
  RecurringEvents::SeasonalEventsController::Instance()->BankLevelObjects();
  RecurringEvents::GarageSale::GarageSaleController::Instance()->BankLevelLamps();
  RecurringEvents::SeasonPassController::Instance()->AddLevelKeys(CurrentLevelDifficulty());
  ChapterController::Instance()->TryClaimChapterEndReward(current_level_);
  GetBoxTowerProgress(CurrentLevelDifficulty());
  // Sent after the pig has paid but before the level-up and first-try rewards, so the balance it
  // reports leaves those out.
  LogLevelCompleteEvents(coins);
  if (!IsInfinite()) {
    MetaProgressionSystemController& meta = *MetaProgressionSystemController::Instance();
    meta.LevelCompleted();
    if (meta.JustUnlocked()) GetLevelUpRewards();
  }
  PayFirstTry(current_level_, CurrentLevelDifficulty());
}

void LevelController::GetLevelUpRewards() {
  Rewards::TierRewardController::EvaluateRewards(MetaProgressionSystemController::Instance()->CurrentRewards(),
                                                 "MetaProgression");
}

void LevelController::TestCompleteLevel() {
  BeginCompletion();
  LevelComplete();
}

void LevelController::TestFinishLevel() {
  Complete(false);
  if (CurrentLevelNumber() != 1) LoadLevel();
}

void LevelController::TestFinishLevels() {
  // Complete takes LevelEndLock again while it is held here, so it must be a lock that one thread
  // may take repeatedly.
  const std::scoped_lock lock(LevelEndLock);
  for (int finished = 0; finished < LevelsFinishedAtOnce; ++finished) {
    // Complete itself does not assign current_level_, so each round asks the model which level is
    // next.
    current_level_ = LevelPacksModel::Instance()->CurrentLevel();
    Complete(false);
    if (CurrentLevelNumber() == 1) return;
  }
  LoadLevel();
}

}  // namespace Pellmar::Gameplay
