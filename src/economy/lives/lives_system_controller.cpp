/*
 * Drives the lives model from saved data, the wall clock and the game's calls. Check is the heart
 * of it: it grants lives that are due, ends the unlimited window, and sets one alarm for the next
 * second that matters, which calls Check again. Gains, counted losses and the start or end of a
 * window change the model first and then go through Announce, which tells the listeners, saves and
 * re-enters Check. Until Initialize has loaded the save, Check does nothing.
 */
#include "economy/lives/lives_system_controller.h"

#include "audio/haptics_controller.h"
#include "config/config_controller.h"
#include "economy/lives/lives_system_view.h"
#include "engine/time/wall_clock.h"
#include "gameplay/levels/level_controller.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(LivesSystemController)

const LivesSystemConfigs& LivesSystemController::Config() {
  return Pellmar::Config<LivesSystemConfigs>();
}

void LivesSystemController::Initialize() {
  PlayerSave& save = *PlayerSave::Instance();
  if (Config().FreeLifeSeconds <= 0) Log::Error("FreeLifeSeconds must be above 0; lives will not refill with time");
  model_ = {};
  model_.BaseMaxLives = Config().MaxLives;
  model_.FreeLifeTime = TimeSpan::FromSeconds(Config().FreeLifeSeconds);
  model_.ExtraMaxLives = save.ExtraMaxLives();
  model_.LostLives = save.LostLives();
  model_.LastLifeGainTime = save.LastGainedLifeTime();
  model_.InfiniteLivesStart = save.InfiniteLivesStartTime();
  model_.InfiniteTime = save.InfiniteLivesTime();
  // Has to follow the two maximums above, because SetLives clamps to their sum. A negative saved
  // number selects the default.
  model_.SetLives(save.Lives() < 0 ? Config().DefaultLives : save.Lives());
  if (model_.HoldToNow()) SaveData();
  // A window that ran out while the game was closed leaves this false, so Check raises no
  // OnInfiniteExpired for it.
  InfiniteCache = Infinite();
  CheckDailyLostLives();
  OnLivesTimerUpdate(model_);
  OnLivesNumberChanged(model_);
  initialized_ = true;
  Check();
}

void LivesSystemController::OnEnable() {
  Base::OnEnable();
  Listen(WallClock::OnSetBack(), [this](TimeSpan back) {
    model_.MoveBack(back);
    // Before Initialize the model holds only defaults, which would overwrite the player's saved
    // lives.
    if (initialized_) SaveData();
    Check();
  });
  Check();
}

void LivesSystemController::Check() {
  tick_.Cancel();
  if (!initialized_) return;
  if (model_.HoldToNow()) SaveData();
  if (CanGetMoreLives() && GetTimeUntilFreeLife() < TimeSpan::Zero()) GrantDueLives();
  if (InfiniteCache && GetTimeUnitilInfiniteExpire() < TimeSpan::Zero()) ExpireInfinite();
  // With full lives and no window there is nothing to count down, so no alarm is set; the next
  // change calls Check again through Announce.
  if (!CanGetMoreLives() && !InfiniteCache) return;
  OnLivesTimerUpdate(model_);
  DateTime next = DateTime::MaxValue();
  // Without a refill period lives never come back by themselves.
  if (CanGetMoreLives() && FreeLivesTime() > TimeSpan::Zero())
    next = std::min(next, WallClock::NextSecondOf(GetTimeUntilFreeLife()));
  if (InfiniteCache) next = std::min(next, WallClock::NextSecondOf(GetTimeUnitilInfiniteExpire()));
  if (next != DateTime::MaxValue()) tick_.Set(next, [this] { Check(); });
}

void LivesSystemController::GrantDueLives() {
  const int64_t period = model_.FreeLifeTime.Ticks();
  if (period <= 0) return;
  // With a period of 60 s and 150 s since the last gain, the time left is -90 s, which is 1 whole
  // period late. The clock moves on by 60 s here and by another 60 s in the gain of 1 + 1 = 2
  // lives, so the remaining 30 s count towards the next life.
  const int64_t whole_periods_late = -GetTimeUntilFreeLife().Ticks() / period;
  // Gaining moves the clock on by the last period.
  model_.LastLifeGainTime = model_.LastLifeGainTime + TimeSpan::FromTicks(whole_periods_late * period);
  // The cap is applied while the number is still 64 bits wide, so a very long absence cannot
  // overflow the int.
  GainLives(static_cast<int>(std::min<int64_t>(whole_periods_late + 1, MaxLives())));
}

void LivesSystemController::ExpireInfinite() {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  // Must be cleared before Announce, whose Check would otherwise find the window expired again and
  // call back into here without end.
  InfiniteCache = false;
  Announce(OnInfiniteExpired);
}

void LivesSystemController::SinkLives(int lives) {
  const LevelController& level = *LevelController::Instance();
  Analytics::AnalyticsManager::LogLivesLost(level.CurrentLevel().LevelID, lives, EnumName(level.LevelFailReason()));
  // During an unlimited window the loss is logged, but nothing is taken and no event is raised.
  if (Infinite()) return;
  // Must come before LoseLives, which stamps the loss with the present time; after that the dates
  // would match and an earlier day's count would carry on.
  CheckDailyLostLives();
  model_.LoseLives(lives);
  Announce(OnLifeRemoved);
}

void LivesSystemController::GainLife() {
  model_.GainLife();
  Announce(OnLifeAdded);
}

void LivesSystemController::GainLives(int lives) {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  model_.GainLives(lives);
  Announce(OnLifeAdded);
}

void LivesSystemController::GainInfinte(TimeSpan time) {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  model_.GainInfinite(time);
  InfiniteCache = true;
  Announce(OnInfiniteStarted);
}

void LivesSystemController::SetExtraMaxLives(int extra) {
  model_.SetExtraMaxLives(extra);
  OnLivesNumberChanged(model_);
  SaveData();
  Check();
}

Ref<LivesSystemView> LivesSystemController::LiveSystemView() {
  const Ref<LivesSystemView> view = Scenes::Find<LivesSystemView>(Search::All);
  if (!view) Log::Error("No Lives System View found");
  return view;
}

void LivesSystemController::CheckDailyLostLives() {
  if (WallClock::UtcNow().Date() != model_.LastLifeLostTime.Date()) model_.ResetLostLives();
}

void LivesSystemController::Announce(const Event<>& what) {
  OnLivesNumberChanged(model_);
  what();
  SaveData();
  Check();
}

void LivesSystemController::SaveData() const {
  PlayerSave& save = *PlayerSave::Instance();
  // Lives() is clamped to the present maximum, so lives above a lowered maximum are not saved.
  save.SetLives(Lives());
  save.SetLastGainedLifeTime(model_.LastLifeGainTime);
  save.SetInfiniteLivesStartTime(model_.InfiniteLivesStart);
  save.SetInfiniteLivesTime(model_.InfiniteTime);
  save.SetLostLives(model_.LostLives);
  save.SetExtraMaxLives(model_.ExtraMaxLives);
}

}  // namespace Pellmar::Gameplay
