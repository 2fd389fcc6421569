/*
 * Checks the win streak with its crown, the charge for quitting on a fail screen, and the
 * difficulty rating built from the player's statistics. Streak tests simulate a restart by coming
 * back to the game and initializing the controllers again, so what they check afterwards has
 * survived the restart. The crown bar test listens to the mixer for the announcement. Skill tests
 * set the limits, coins, power-ups and statistics directly, then read the rating.
 */
#include "audio/audio_manager.h"
#include "engine/audio/mixer.h"
#include "gameplay/levels/level_controller.h"
#include "menus/overlay/main_menu_play_button.h"
#include "progression/skill/dynamic_difficulty_controller.h"
#include "progression/streak/game_over_exploit_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/records/power_ups_save_data.h"
#include "support/economy_test.h"
#include "support/menu_test.h"

namespace Pellmar::Progression {
namespace {

using Gameplay::LevelController;

class StreakTest : public Testing::EconomyTest {
 protected:
  StreakTest() { Start(); }

  static StreakCrownController& Crown() { return *StreakCrownController::Instance(); }
  static void Start() {
    Crown().Initialize();
    GameOverExploitController::Instance()->Initialize();
  }
  static void Restart() {
    ComeBackAfter({});
    Start();
  }
};

TEST_F(StreakTest, TheCrownWakesAfterTheFirstPackAndStopsAtItsMaximum) {
  Crown().GainStreak();
  EXPECT_EQ(Crown().LevelStreak(), 0);

  WinLevels(Packs().NumLevels("Audrey"));
  for (int win = 0; win < 5; ++win) Crown().GainStreak();
  Restart();
  // The crown's streak stops at 3 while the level streak counts all 5 wins; both must survive the
  // restart.
  EXPECT_EQ(Crown().Streak(), 3);
  EXPECT_EQ(Crown().LevelStreak(), 5);

  auto& icons = Config<StreakCrownReferencesConfig>().StreakIcons;
  icons.resize(2);
  // A streak of 3 is beyond two icons, so the last one is used. With an empty list there is no
  // icon at all.
  EXPECT_EQ(Crown().GetStreakIcon(), icons.back());
  icons.clear();
  EXPECT_FALSE(Crown().GetStreakIcon());
}

TEST_F(StreakTest, LeavingOnAFailScreenIsChargedOnce) {
  WinLevels(Packs().NumLevels("Audrey"));
  Crown().GainStreak();
  LevelController::OnLevelFail(LevelFailReason::OutOfTime);
  // Resuming clears the pending charge, so this restart costs neither a life nor the streak.
  LevelController::OnLevelResume();
  Restart();
  EXPECT_EQ(Lives().Lives(), 5);
  EXPECT_TRUE(Crown().HasStreak());

  LevelController::OnLevelFail(LevelFailReason::OutOfTime);
  Restart();
  // The first restart takes the life and the streak. The second must find nothing left to charge,
  // so lives stay at 4 rather than 3.
  Restart();
  EXPECT_EQ(Lives().Lives(), 4);
  EXPECT_FALSE(Crown().HasStreak());
}

class CrownBarTest : public Testing::MenuTest {
 protected:
  /// Adds a win to the streak, comes back to the menu after so many more levels, and says whether the level-begin
  /// popup's bar, filling up to the streak, announces a new crown.
  static bool AWinAnnouncesACrown(int levels_won) {
    Saved().SetStreakFTUE(true);
    EnterMenu(levels_won);
    StreakCrownController::Instance()->GainStreak();
    UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
    const auto clip = AudioManager::Instance()->GetSound(AudioConsts::UI_STREAK_LEVEL_ACHIEVED, SoundType::SFX)->Clip;
    bool heard = false;
    // The bar fills over time, so the voices are checked before each of 120 frames. Once heard,
    // the result stays true even if the voice has ended.
    for (int frame = 0; frame < 120; ++frame, RunFrames()) {
      for (const auto& voice : Mixer::Voices()) heard = heard || voice->Clip == clip.Shared();
    }
    return heard;
  }
};

TEST_F(CrownBarTest, TheFirstCrownComesQuietlyAndTheNextOnesWithASound) {
  EXPECT_FALSE(AWinAnnouncesACrown(Packs().NumLevels("Audrey")));
  // This relies on the call before it: no further levels are won, and the streak left by the first
  // win grows to the next crown.
  EXPECT_TRUE(AWinAnnouncesACrown(0));
}

using SkillTest = Testing::EconomyTest;

TEST_F(SkillTest, WeighsThePlayersStandingAgainstStrictThresholds) {
  DynamicDifficultyController& skill = *DynamicDifficultyController::Instance();
  auto& limits = Config<DynamicDifficultyConfig>();
  limits.TotalCoins = {100, 500};
  limits.Aids = {1, 2};
  limits.AvgLivesLost = {1, 1};
  limits.Streak = {1, 5};
  limits.Attempts = {3, 0};
  skill.PlayerStatSaveData().Streak = 9;
  // A streak of 9 is above the upper limit of 5, but without a win it does not count yet.
  EXPECT_EQ(skill.PlayerSkill(), PlayerSkill::Average) << "before the first win";
  WinLevels(3);

  struct Case {
    int Coins, PowerUps, LivesLost, Streak, Attempts;
    PlayerSkill Skill;
  };
  using enum PlayerSkill;
  // Rows sit on both sides of a limit, and a value equal to it does not pass: 99 coins are below
  // 100, while 100 are not. Four attempts exceed 3 and give Bad despite a streak of 9, so attempts
  // outrank the streak. A streak of 6 in turn outranks poor coins, power-ups and lives.
  for (const Case& c : {Case{99, 5, 6, 0, 0, Bad},
                        {99, 5, 5, 0, 0, Average},
                        {100, 5, 6, 0, 0, Average},
                        {900, 30, 0, 9, 4, Bad},
                        {501, 18, 2, 0, 3, Good},
                        {501, 17, 2, 0, 3, Average},
                        {0, 0, 9, 6, 0, Good}}) {
    // Emptying the bank first makes the total exactly the row's coins, whatever the previous row
    // left.
    Bank().LoseCoins(Coins());
    Bank().GainCoins(c.Coins, true);
    Saved().PowerUpsSave().SetPowerUpData(PowerUpType::Undo, c.PowerUps);
    // This replaces the whole record, attempts included, so the attempt count has to be set after
    // it.
    skill.PlayerStatSaveData() = {.LivesLost = c.LivesLost, .Streak = c.Streak};
    skill.SetAttempt({LevelAttemptPair::KeyOf(LevelController::Instance()->CurrentLevel()), c.Attempts});
    EXPECT_EQ(skill.PlayerSkill(), c.Skill) << c.Coins << " coins, " << c.PowerUps << " power-ups, " << c.LivesLost;
  }
}

TEST_F(SkillTest, KeepsTheStatistics) {
  // The reference stays bound to the live statistics, so each check sees the latest values without
  // fetching them again.
  const auto& stats = DynamicDifficultyController::Instance()->PlayerStatSaveData();
  const LevelKey level{"Audrey", 2};
  LevelController::OnLevelBeginLoad(level);
  LevelController::OnLevelLost(LevelFailReason::Quit, level);
  Lives().LoseLife();
  LevelController::OnLevelBeginLoad(level);
  EXPECT_EQ(stats.LivesLost, 1);
  LevelController::OnLevelComplete();
  LevelController::OnLevelComplete();

  EXPECT_EQ(stats.GetAttemptsForLevel(level), 2);
  // Wins reset the current count of lost lives but not the total, so one lost life reads 0 and 1.
  EXPECT_EQ(std::tuple(stats.Streak, stats.LivesLost, stats.TotalLivesLost), std::tuple(2, 0, 1));
  // The two wins are counted against the heart the player was on, the fourth after one of five was
  // lost.
  EXPECT_EQ(std::pair(stats.StreakAtHeart.HeartNumber, stats.StreakAtHeart.LevelsCompleted), std::pair(4, 2));
}

}  // namespace
}  // namespace Pellmar::Progression
