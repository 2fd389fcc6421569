/*
 * Keeps each power-up's stock, uses and unlimited windows in the player's save, and decides what a
 * use costs. Purchases, rewards and uses all change the stock through SetNumberOfPowerUpInventory,
 * which writes the save, sends it to the cloud and then raises the new count. The counters for the
 * current level live only in this object and start afresh when a level begins to load.
 */
#include "gameplay/powerups/power_ups_controller.h"

#include "characters/chapters/chapter_controller.h"
#include "config/config_controller.h"
#include "core/coroutine_manager.h"
#include "economy/coins/economy_system_controller.h"
#include "engine/time/wall_clock.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/boosters/booster.h"
#include "save/player_save.h"
#include "save/records/power_ups_save_data.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Gameplay {
namespace {

PowerUpsSaveData& Saved() {
  return PlayerSave::Instance()->PowerUpsSave();
}

// Reading must not create the entry: its absence is what earns a type its starting inventory.
bool IsSaved(PowerUpType type) {
  return std::ranges::count(Saved().PowerUpsData, type, &PowerUpData::PowerUpType) > 0;
}

// IsSaved is asked first, so GetPowerUpData is reached only for a type that has an entry; any
// other type reads as 0. The member pointer lets stock, uses and day streak share this one path.
int SavedNumber(PowerUpType type, int PowerUpData::* field) {
  return IsSaved(type) ? Saved().GetPowerUpData(type).*field : 0;
}

void SendUseEvent(PowerUpType type) {
  const int level = LevelController::Instance()->CurrentLevelNumber();
  // The type is matched to the analytics enums by name, boosters first. A name found in neither
  // sends nothing.
  if (const auto booster = ParseEnum<Boosters>(EnumName(type))) {
    Analytics::AnalyticsManager::LogBoosterUsed(level, *booster, 1, "Gameplay");
  } else if (const auto power_up = ParseEnum<Powerups>(EnumName(type))) {
    Analytics::AnalyticsManager::LogPowerupUsed(level, *power_up, 1, false, "Gameplay");
  }
}

}  // namespace

PELLMAR_REGISTER(PowerUpsController)

void PowerUpsController::OnEnable() {
  Listen(LevelController::OnLevelBeginLoad, &Self::OnLevelBeginLoad);
  Listen(PowerUpExtraTime::OnExtraTimeUsed, [this] { IsAddingExtraTime = true; });
  Listen(PowerUpExtraTime::OnExtraTimeAdded, [this] { IsAddingExtraTime = false; });
  Economy::EconomySystemController::OnPurchased.Subscribe(this, &Self::OnPurchased);
  // Windows are started with the clock's own time, so a start left where it was would make a
  // running window last longer once the clock goes back.
  Listen(WallClock::OnSetBack(), [](TimeSpan back) {
    Saved().MoveInfiniteStartsBack(back);
    PlayerSave::Instance()->SaveToCloud();
  });
}

void PowerUpsController::OnPurchased(const PurchaseData& data) {
  // The power-up is recognised by its name within the product's name. Products that name none give
  // None and leave the stock alone.
  const PowerUpType type = PowerUpsHelper::ToPowerUp(EnumName(data.Type));
  if (type != PowerUpType::None) AddToInventory(type, data.Ammount);
}

void PowerUpsController::OnLevelBeginLoad() {
  LevelUses.clear();
  booster_used_ = power_up_used_ = false;
}

void PowerUpsController::Initialize() {
  // The pass over all types is skipped once the save counts at least as many power-ups as the
  // config lists.
  if (Saved().NumPowerUps() < std::ssize(PowerUpConfigs().PowerUpsData)) CreateSave();
}

void PowerUpsController::CreateSave() {
  for (const PowerUpType type : EnumValues<PowerUpType>()) {
    const PowerUpConfig* entry = PowerUpConfigs().GetPowerUpData(type);
    // A type already in the save is left as it is, so a player who has spent everything down to 0
    // does not get the starting stock again.
    if (entry == nullptr || IsSaved(type)) continue;
    Log(fmt::format("Creating save for {}!", type));
    SetNumberOfPowerUpInventory(type, entry->Inventory);
  }
}

const PowerUpConfigs& PowerUpsController::PowerUpConfigs() {
  return Config<Pellmar::PowerUpConfigs>();
}

int PowerUpsController::GetPowerUpInventory(PowerUpType type) const {
  return SavedNumber(type, &PowerUpData::Inventory);
}

// Takes the new total, not a difference. The event comes last, so a listener that reads the stock
// back finds the new value.
void PowerUpsController::SetNumberOfPowerUpInventory(PowerUpType type, int inventory) {
  Saved().SetPowerUpData(type, inventory);
  PlayerSave::Instance()->SaveToCloud();
  OnPowerUpUsesSet.Raise(type, inventory);
}

void PowerUpsController::PowerUpsReward(const OrderedMap<PowerUpType, int>& power_up_rewards) {
  // Each type is written and announced by itself: a reward of three types makes three cloud saves
  // and three events.
  for (const auto& [type, count] : power_up_rewards) AddToInventory(type, count);
}

// The unlock level itself is open: with an UnlockLevel of 5, level 4 is locked and level 5 is not.
// A type without a config unlocks at 0, so it is never locked from level 0 up.
bool PowerUpsController::Locked(PowerUpType type) const {
  return LevelPacksModel::Instance()->GetCurrentLevelNumber() < UnlockLevel(type);
}

int PowerUpsController::UnlockLevel(PowerUpType type) const {
  if (const PowerUpConfig* entry = PowerUpConfigs().GetPowerUpData(type)) return entry->UnlockLevel;
  LogError(fmt::format("No config for {}", type));
  return 0;
}

bool PowerUpsController::IsUnlockLevel(PowerUpType type) const {
  return LevelPacksModel::Instance()->GetCurrentLevelNumber() == UnlockLevel(type);
}

bool PowerUpsController::Infinite(PowerUpType type, TimeSpan& remaining_time) const {
  // Cleared before anything else, so a type without a save entry leaves zero here and not the
  // caller's old value.
  remaining_time = {};
  return IsSaved(type) && Saved().GetPowerUpInfinite(type, remaining_time);
}

bool PowerUpsController::Infinite(PowerUpType type) const {
  TimeSpan remaining_time;
  return Infinite(type, remaining_time);
}

void PowerUpsController::SetPowerUpInfinite(PowerUpType type, float minutes) {
  Saved().SetPowerUpInfinite(type, WallClock::UtcNow(), minutes);
  PlayerSave::Instance()->SaveToCloud();
  OnPowerUpUsesSet.Raise(type, -1);
}

bool PowerUpsController::TryUsePowerUp(PowerUp& power_up, bool free) {
  const PowerUpType type = power_up.Type();
  const bool unlimited = Infinite(type);
  // The price is settled before the effect runs, so a window that starts or ends meanwhile does
  // not change it. A free or unlimited use skips both the stock check and the charge.
  const bool costs_one = !free && !unlimited;
  if (!unlimited) SendUseEvent(type);
  if (costs_one && NumberOfUses(type) <= 0) return false;

  (PowerUpsHelper::IsBooster(type) ? booster_used_ : power_up_used_) = true;
  // Only the effect is put off here. The use is still recorded and true returned at once, before
  // UsePowerUp has run.
  if (free && power_up.GameplayPowerUp()) {
    DelayedCallsManager::WaitForSeconds([&power_up] { power_up.UsePowerUp(); }, PowerUpFTUEDelay, &power_up);
  } else {
    power_up.UsePowerUp();
  }
  // Charged after the effect, so with 3 in stock UsePowerUp still sees 3, and 2 remain afterwards.
  if (costs_one) SinkFromInventory(type, 1);
  PowerUpUsed(type);
  return true;
}

// Records a use without checking or charging the stock. Listeners are told after the level's
// counter has gone up but before the save records the use.
void PowerUpsController::PowerUpUsed(PowerUpType type) {
  ++LevelUses[type];
  OnPowerUpUsed.Raise(type);
  Saved().PowerUpUsed(type);
  PlayerSave::Instance()->SaveToCloud();
}

int PowerUpsController::GetPowerUpUses(PowerUpType type) const {
  return SavedNumber(type, &PowerUpData::Uses);
}

int PowerUpsController::GetPowerUpDayStreak(PowerUpType type) const {
  return SavedNumber(type, &PowerUpData::DayStreak);
}

int PowerUpsController::GetPowerUpLevelUses(PowerUpType type) const {
  // A type not used since the level began to load has no key yet, so it is checked before At.
  return LevelUses.Contains(type) ? LevelUses.At(type) : 0;
}

LevelKey PowerUpsController::CurrentLevel() {
  return LevelPacksModel::Instance()->CurrentLevel();
}

int PowerUpsController::CurrentChapter() {
  return ChapterController::GetCurrentChapterNumber(CurrentLevel());
}

void PowerUpsController::Log(std::string_view message) {
  Engine::Log::Info("<PowerUpsController> {}", message);
}

void PowerUpsController::LogError(std::string_view message) {
  Engine::Log::Error("<PowerUpsController> {}", message);
}

}  // namespace Pellmar::Gameplay
