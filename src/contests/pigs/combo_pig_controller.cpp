/*
 * Keeps the state of both piggy banks in one model and turns calls from the rest of the game into
 * changes of it. The combo pig's operations change the model and then raise an event with the same
 * amount, saving nothing; the golden pig's operations change the model and write it to the player
 * save. Initialize has to run first, since it fills the model from the save and the configuration
 * and hands it out through OnInit. Whether the golden pig is on is not stored but worked out from
 * the time of its last break, the configured length and the player's level.
 */
#include "contests/pigs/combo_pig_controller.h"

#include "config/config_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "engine/time/wall_clock.h"
#include "gameplay/levels/level_packs_model.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar {
namespace {

using Analytics::AnalyticsManager;

constexpr int TestCoins = 500;

int Level() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber();
}

}  // namespace

PELLMAR_REGISTER(ComboPigController)

bool ComboPigModel::GainCoins(int coins) {
  // The bank may pass the capacity, which is how ExtraCoins knows the surplus. With 90 banked and
  // a capacity of 100, gaining 20 leaves 110 and returns true; landing exactly on 100 returns
  // false.
  Coins += coins;
  return Coins > StartingCapacity;
}

bool ComboPigModel::RemoveCoins(int coins) {
  const bool too_few = coins > Coins;
  // Taking 30 from 20 leaves 0 rather than -10, and returns true.
  Coins = too_few ? 0 : Coins - coins;
  return too_few;
}

void ComboPigModel::BreakGoldenPig() {
  LastGoldenPigUpgrade = WallClock::UtcNow();
  GoldenPigCoins = 0;
}

const ComboPigConfigs& ComboPigController::Configs() {
  return Config<ComboSystemConfigs>().PigConfigs;
}

void ComboPigController::Initialize() {
  PlayerSave& save = *PlayerSave::Instance();
  model_ = {.GoldenPigCoins = save.GoldenPigCoins(),
            .GoldenPigCapacity = Configs().GoldenPigConfig.Capacity,
            .StartingCapacity = Configs().BaseCapacity,
            .LastGoldenPigUpgrade = save.LastGoldenPigUnlock(),
            .GoldenPigTime = TimeSpan::FromMinutes(GoldenPigTime()),
            .GoldenPigFilledCount = save.GoldenPigFilledCount()};
  WallClock::HoldToNow(model_.LastGoldenPigUpgrade);
  SavePigData();
  OnInit(model_);
  initialized_ = true;
}

void ComboPigController::OnEnable() {
  Base::OnEnable();
  Listen(WallClock::OnSetBack(), [this](TimeSpan back) {
    model_.LastGoldenPigUpgrade = model_.LastGoldenPigUpgrade.AddClamped(-back);
    // Before Initialize the model holds just its defaults, and saving those would wipe the
    // player's stored coins and count.
    if (initialized_) SavePigData();
  });
}

bool ComboPigController::Locked() const {
  return Level() < 2;
}

void ComboPigController::GainCoins(int coins) {
  if (Locked()) return;
  model_.GainCoins(coins);
  OnCoinsAdded(coins);
}

void ComboPigController::RemoveCoins(int coins) {
  if (Locked()) return;
  model_.RemoveCoins(coins);
  OnCoinsRemoved(coins);
}

void ComboPigController::SetCoins(int coins) {
  if (Locked()) return;
  model_.SetCoins(coins);
  OnCoinsSet(coins);
}

bool ComboPigController::GoldenPigUnlocked() const {
  return Level() >= StartLevel();
}

TimeSpan ComboPigController::TimeUntilGoldenPigExpiration() const {
  // Read from the configuration at each call, not from the copy that the model took in Initialize.
  const TimeSpan length = TimeSpan::FromMinutes(GoldenPigTime());
  return WallClock::TimeLeft(model_.LastGoldenPigUpgrade + length, length);
}

bool ComboPigController::GoldenPigFTUE() const {
  return PlayerSave::Instance()->GoldenPigFTUE();
}

void ComboPigController::SetGoldenPigFTUE(bool seen) {
  PlayerSave::Instance()->SetGoldenPigFTUE(seen);
}

void ComboPigController::AddGoldenPigCoins(int coins) {
  // While the golden pig is on it gathers nothing, so the next one starts to fill once the time
  // has run out.
  if (!GoldenPigUnlocked() || GoldenPigOn()) return;
  model_.AddCoinsGoldenPigCoins(coins);
  SavePigData();
}

bool ComboPigController::TryBreakGoldenPig() {
  if (!CanBreakGoldenPig()) return false;
  // Has to come before BreakGoldenPig, which sets the golden coins to zero and would leave nothing
  // to pay out.
  Economy::EconomySystemController::Instance()->GainCoins(GoldenPigCoins(), false);
  model_.BreakGoldenPig();
  SavePigData();
  // Raised after the break time is set, so that listeners asking GoldenPigOn get the new state.
  OnGoldenPigOn();
  return true;
}

void ComboPigController::DismissGoldenPig() {
  if (!GoldenPigUnlocked()) return;
  model_.DismissGoldenPig();
  OnGoldenPigDismissed();
  SavePigData();
  AnalyticsManager::LogGoldenPigDismissed(GoldenPigCapacity(), Level(), model_.GoldenPigFilledCount);
}

void ComboPigController::SeenFullGoldenPig() {
  if (!GoldenPigUnlocked()) return;
  model_.SeenFullGoldenPig();
  SavePigData();
  AnalyticsManager::LogGoldenPigFull(GoldenPigCapacity(), Level(), model_.GoldenPigFilledCount);
}

void ComboPigController::SavePigData() const {
  PlayerSave& save = *PlayerSave::Instance();
  save.SetGoldenPigFilledCount(model_.GoldenPigFilledCount);
  save.SetGoldenPigCoins(model_.GoldenPigCoins);
  save.SetLastGoldenPigUnlock(model_.LastGoldenPigUpgrade);
}

void ComboPigController::TestAddGoldenPigCoins() {
  // Adds what is missing from the base amount to 500: with a base of 100 it adds 400, still cut
  // off at the capacity.
  AddGoldenPigCoins(TestCoins - GoldenPigBaseCoins());
  OnTestGoldenPigCoins();
}

}  // namespace Pellmar
