/*
 * Keeps the win streak, capped for the crown and uncapped as a count of levels, and carries it
 * between the save and its listeners. Initialize loads the model; gains and losses then change it
 * and go through Announce, which raises the events and writes the save. Until Initialize has run
 * the cap is 0, so the streak cannot grow.
 */
#include "progression/streak/streak_crown_controller.h"

#include "config/config_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"

namespace Pellmar::Progression {

PELLMAR_REGISTER(StreakCrownConfig)
PELLMAR_REGISTER(StreakCrownReferencesConfig)
PELLMAR_REGISTER(StreakCrownController)

void StreakCrownController::Initialize() {
  const PlayerSave& save = *PlayerSave::Instance();
  model_ = {save.Streak(), Config<StreakCrownConfig>().MaxStreak, save.CrownLevelStreak()};
  // Views already listening get their first value here; those enabled later see initialized_ and
  // ask for it.
  OnStreakChanged(Streak());
  initialized_ = true;
}

bool StreakCrownController::Unlocked() const {
  Gameplay::LevelPacksModel& packs = *Gameplay::LevelPacksModel::Instance();
  return packs.CurrentPackIndex() > 0 || packs.IsCurrentInfinite();
}

Asset<Sprite> StreakCrownController::GetStreakIcon() const {
  const auto& icons = Config<StreakCrownReferencesConfig>().StreakIcons;
  if (icons.empty()) return nullptr;
  // The cast drops the fraction, so 2.5 picks icon 2. The clamp holds a streak beyond the list at
  // the last icon.
  return icons[std::clamp(static_cast<int>(Streak()), 0, static_cast<int>(icons.size()) - 1)];
}

void StreakCrownController::GainStreak() {
  if (Unlocked()) GainStreak(Config<StreakCrownConfig>().PerLevelStreak);
}

void StreakCrownController::GainStreak(float streak) {
  // A step over the cap is cut: 2.5 plus 1 with a cap of 3 gives 3. The level count below rises
  // even at the cap. This overload does not test the lock.
  if (CanGetMoreLives()) model_.Streak = std::min(Streak() + streak, MaxStreak());
  ++model_.LevelStreak;
  Announce(OnStreakAdded);
}

void StreakCrownController::LoseStreak() {
  if (!Unlocked()) return;
  model_.Streak = 0;
  model_.LevelStreak = 0;
  Announce(OnStreakLost);
}

void StreakCrownController::Announce(const Event<>& what) const {
  // Listeners run before the save is written, and hear the new value before they hear whether it
  // was a gain or a loss.
  OnStreakChanged(Streak());
  what();
  SaveData();
}

void StreakCrownController::SaveData() const {
  PlayerSave::Instance()->SetStreak(Streak());
  PlayerSave::Instance()->SetCrownLevelStreak(LevelStreak());
}

}  // namespace Pellmar::Progression
