/*
 * Records wins, losses, attempts and lost lives in the player's save, and rates the player from
 * them as Bad, Average or Good. OnEnable ties the recording to level and life events, and each
 * handler changes the shared statistics and then saves them to the cloud. GetPlayerSkill only
 * reads: it gathers the figures into a Standing and has Estimate compare them with the configured
 * thresholds. Nothing is cached, so each call reflects the save as it stands.
 */
#include "progression/skill/dynamic_difficulty_controller.h"

#include "config/config_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"
#include "save/records/power_ups_save_data.h"

namespace Pellmar::Progression {
namespace {

using Gameplay::LevelController;
using Gameplay::LivesSystemController;

constexpr int PowerUpKinds = 6;

// The figures that Estimate compares. They are whole numbers, so averages have lost their fraction
// before they meet a threshold.
struct Standing {
  int Coins = 0;
  int Aid = 0;
  int AvgLivesLost = 0;
  int Streak = 0;
  int Attempts = 0;
};

// Bad is tested first and so wins when both verdicts would fit. Too many attempts suffice for Bad
// on their own, just as a long streak does for Good; the other signs must all agree. With an
// attempts limit of 5, the sixth attempt rates Bad even during a long streak, while the fifth does
// not.
PlayerSkill Estimate(const Standing& player, const DynamicDifficultyConfig& limits) {
  const bool struggling = player.Coins < limits.TotalCoins.BadThreshold && player.Aid < limits.Aids.BadThreshold &&
                          player.AvgLivesLost > limits.AvgLivesLost.BadThreshold &&
                          player.Streak < limits.Streak.BadThreshold;
  if (struggling || player.Attempts > limits.Attempts.BadThreshold) return PlayerSkill::Bad;
  const bool thriving = player.Coins > limits.TotalCoins.GoodThreshold && player.Aid > limits.Aids.GoodThreshold &&
                        player.AvgLivesLost < limits.AvgLivesLost.GoodThreshold;
  return thriving || player.Streak > limits.Streak.GoodThreshold ? PlayerSkill::Good : PlayerSkill::Average;
}

}  // namespace

PELLMAR_REGISTER(DynamicDifficultyConfig)
PELLMAR_REGISTER(DynamicDifficultyController)

void DynamicDifficultyController::OnEnable() {
  Listen(LivesSystemController::OnLifeRemoved, [] { SetLivesLost(1); });
  // The 1 is added to the stored attempts for that level, so this counts starts, whether or not
  // the level is finished.
  Listen(LevelController::OnLevelBeginLoad,
         [](const LevelKey& level) { SetAttempt({LevelAttemptPair::KeyOf(level), 1}); });
  Listen(LevelController::OnLevelComplete, OnLevelComplete);
  Listen(LevelController::OnLevelLost, OnLevelLost);
}

PlayerSkill DynamicDifficultyController::GetPlayerSkill() const {
  const int completed = TotalNumberOfLevelsCompleted();
  // Without a completed level there is nothing to average over, and the division below would be by
  // zero.
  if (completed < 1) return PlayerSkill::Average;
  const auto& stats = PlayerStatSaveData();
  const Standing player{.Coins = Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins),
                        .Aid = static_cast<int>(GetAidAverage()),
                        .AvgLivesLost = stats.LivesLost / completed,
                        .Streak = stats.Streak,
                        .Attempts = Attempt()};
  const auto skill = Estimate(player, Config<DynamicDifficultyConfig>());
  Log::Info(
      "[DyanamicDifficulty] skill: {},coins: {} and aid: {} and livesLost: {} and playerStreak: {} and attemps : {}",
      skill, player.Coins, player.Aid, stats.LivesLost, player.Streak, player.Attempts);
  return skill;
}

int DynamicDifficultyController::Attempt() {
  return PlayerStatSaveData().GetAttemptsForLevel(LevelController::Instance()->CurrentLevel());
}

int DynamicDifficultyController::TotalNumberOfLevelsCompleted() {
  return Gameplay::LevelPacksModel::Instance()->NumCompletedLevels();
}

float DynamicDifficultyController::GetAidAverage() {
  // Whole division comes before the cast: 17 power-ups over 6 kinds give 2, not 2.83. The float
  // thus holds a whole number, and the cast back to int in GetPlayerSkill loses nothing.
  const int average = PlayerSave::Instance()->PowerUpsSave().TotalAvailablePowerups() / PowerUpKinds;
  return static_cast<float>(average);
}

PlayerStatSaveData& DynamicDifficultyController::PlayerStatSaveData() {
  return PlayerSave::Instance()->PlayerStatSaveData();
}

void DynamicDifficultyController::SetAttempt(const LevelAttemptPair& attempt) {
  PlayerStatSaveData().SetAttempt(attempt);
  PlayerSave::Instance()->SaveToCloud();
}

void DynamicDifficultyController::SetLivesLost(int lives_lost) {
  // The two counters part at the next win, which sets LivesLost to 0 but leaves TotalLivesLost to
  // grow.
  PlayerStatSaveData().LivesLost += lives_lost;
  PlayerStatSaveData().TotalLivesLost += lives_lost;
  PlayerSave::Instance()->SaveToCloud();
}

void DynamicDifficultyController::OnLevelComplete() {
  auto& stats = PlayerStatSaveData();
  const int lives = LivesSystemController::Instance()->Lives();
  ++stats.Streak;
  // Counts wins made at the same number of lives. From {3, 2}, a win with 3 lives gives {3, 3},
  // and one with 4 lives starts over as {4, 1}. The right side reads the old pair before it is
  // replaced.
  stats.StreakAtHeart = {lives, lives == stats.StreakAtHeart.HeartNumber ? stats.StreakAtHeart.LevelsCompleted + 1 : 1};
  stats.LivesLost = 0;
  PlayerSave::Instance()->SaveToCloud();
}

void DynamicDifficultyController::OnLevelLost() {
  PlayerStatSaveData().Streak = 0;
  // Starting at 0 makes the next win count as 1, whatever the number of lives then. LivesLost is
  // left alone, so losses add up until a win.
  PlayerStatSaveData().StreakAtHeart = {LivesSystemController::Instance()->Lives(), 0};
  PlayerSave::Instance()->SaveToCloud();
}

}  // namespace Pellmar::Progression
