/*
 * Answers which level comes next and how far the player has got, by joining two sources: the
 * configured packs, loaded once as an asset, and the progress kept in the player's save. Levels
 * are named by pack and id, by index within a pack, or by one number that runs through the packs,
 * and the look-ups here convert between these. Once the current pack is missing or won, play moves
 * to the infinite pack, whose levels have no configured data here. Wins are written through
 * SetLevelCompleted, which also tells the listeners.
 */
#include "gameplay/levels/level_packs_model.h"

#include "core/extensions/debug_extensions.h"
#include "core/extensions/string_extensions.h"
#include "economy/coins/economy_system_controller.h"
#include "gameplay/generator/level_generator_controller.h"
#include "gameplay/levels/character_levels_data.h"
#include "gameplay/levels/level_controller.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/player_save.h"
#include "save/records/character_level_packs_save.h"
#include "ui/tabs/menu_bottom_bar.h"

namespace Pellmar::Gameplay {
namespace {

using Progression::MetaProgressionSystemController;

constexpr int LastLevelOfHeadStart = 25;

CharacterLevelPacksSave& SavedPacks() {
  return PlayerSave::Instance()->CharacterLevelPacksSave();
}

LevelSaveData& SavedLevel(const LevelKey& level) {
  return SavedPacks().GetPack(level.PackID).GetLevel(level.LevelID);
}

// A negative value counts as nothing, so that it cannot lower a total.
int PositiveXP(const LevelSaveData& level) {
  return std::max(level.XPCollected, 0);
}

}  // namespace

PELLMAR_REGISTER(LevelPacksModel)

void LevelPacksModel::Initialize() {
  SavedPacks().GetPack(IdAt(0)).IsUnlocked = true;
  // With Played cleared, LastPlayedLevel can stop at the very first level for as long as it is not
  // completed.
  SavedLevel({IdAt(0), LevelID(0, 0)}).Played = false;
  PlayerSave::Instance()->SaveToCloud();
  // The callback fetches the instance when it is called, so it does not hold on to this object.
  MenuBottomBar::IsInfinitePack = [] { return Instance()->IsCurrentInfinite(); };
  initialized_ = true;
}

const CharacterLevelPacksData& LevelPacksModel::CharacterLevelPacksData() const {
  using Packs = Gameplay::CharacterLevelPacksData;
  // Loaded on first use and kept. Pointers that the look-ups return lead into this data, so they
  // depend on it staying loaded.
  if (!packs_) packs_ = RefAs<Packs>(Assets::Load<AbstractConfig>(Packs::ResourcePath).get());
  return *packs_;
}

std::string LevelPacksModel::CurrentPack() {
  // Without a ready save the answer is an empty id, which CurrentLevel turns into an empty key.
  // Callers have to expect both.
  if (const Ref<PlayerSave> save = PlayerSave::Instance(); !save || !save->Initialized()) {
    Engine::Log::Error("No Save Found");
    return {};
  }
  std::string pack_id = MetaProgressionSystemController::Instance()->CurrentPackID();
  if (!HasPack(pack_id) || IsPackCompleted(pack_id)) pack_id = INFINITE_ID;
  // This getter can change state: the first time that a pack becomes current, it is unlocked,
  // saved and announced through OnPackUnlocked.
  UnlockPack(pack_id);
  return pack_id;
}

LevelKey LevelPacksModel::CurrentLevel() {
  const std::string pack_id = CurrentPack();
  if (pack_id.empty()) return {};
  return TestingLevels ? LastPlayedLevel() : LevelKey{pack_id, CurrentLevel(pack_id)};
}

int LevelPacksModel::CurrentLevel(const std::string& pack_id) {
  const auto& pack = SavedPacks().GetPack(pack_id);
  const LevelSaveData* open = FindEntry(pack.Levels, &LevelSaveData::IsCompleted, false);
  // When all saved levels are completed, the next id is one past their number, so 7 completed
  // levels give 8. This relies on ids that run from 1 without gaps.
  return open != nullptr ? open->LevelID : pack.NumLevels() + 1;
}

// Walks the saved levels up to the first that is neither completed nor played, and prefers the one
// before it if that is still open. With level 1 completed, 2 played and 3 untouched it gives 2;
// had 2 been completed, it would give 3.
LevelKey LevelPacksModel::LastPlayedLevel() {
  LevelKey previous;
  bool previous_is_open = false;
  for (const auto& pack : SavedPacks().CharacterLevelPacksSaveData) {
    for (const LevelSaveData& level : pack.Levels) {
      if (!level.IsCompleted && !level.Played)
        return previous_is_open ? previous : LevelKey{pack.PackID, level.LevelID};
      previous = {pack.PackID, level.LevelID};
      previous_is_open = !level.IsCompleted;
    }
  }
  LevelKey next = NextLevel(previous);
  SavedLevel(next);
  return next;
}

bool LevelPacksModel::HasPack(int pack_index) const {
  // Tests the upper end alone, so the index must not be negative. The loops that count up from 0
  // rely on it to stop.
  return pack_index < CharacterLevelPacksData().NumberOfPacks();
}

int LevelPacksModel::PackIndex(const std::string& pack_id) const {
  return CharacterLevelPacksData().GetPackIndex(pack_id);
}

std::optional<std::string> LevelPacksModel::PackID(int pack_index) const {
  const CharacterLevelPack* pack = GetPack(pack_index);
  return pack != nullptr ? std::optional(pack->PackID) : std::nullopt;
}

const CharacterLevelPack* LevelPacksModel::GetPack(int pack_index) const {
  return CharacterLevelPacksData().GetCharacterLevelPack(pack_index);
}

const CharacterLevelPack* LevelPacksModel::GetPack(const std::string& pack_id) const {
  return CharacterLevelPacksData().GetCharacterLevelPack(pack_id);
}

int LevelPacksModel::NumLevels(const std::string& pack_id) const {
  const CharacterLevelPack* pack = GetPack(pack_id);
  return pack != nullptr ? pack->NumberOfLevels() : 0;
}

int LevelPacksModel::TotalLevels() const {
  int total = 0;
  for (int index = 0; HasPack(index); ++index) total += NumLevels(IdAt(index));
  return total;
}

std::string LevelPacksModel::NextPack(const std::string& pack_id) const {
  const auto next = CharacterLevelPacksData().NextPackID(pack_id);
  if (!next) Engine::Log::Error("NO PACK AVAILABLE");
  // NoPack stands for the lack of a neighbour. NextLevel and PreviousLevel recognise it by its
  // having no levels, and then stay where they are.
  return next.value_or(NoPack);
}

std::string LevelPacksModel::PreviousPack(const std::string& pack_id) const {
  return CharacterLevelPacksData().PreviousPackID(pack_id).value_or(NoPack);
}

int LevelPacksModel::GetLevelNumber(const LevelKey& level) const {
  // Infinite levels are numbered above the base, which is how LevelWithNumber tells them from pack
  // levels. The packs together must therefore stay at or below the base.
  if (level.PackID == INFINITE_ID) return level.LevelID + INFINITE_LEVEL_BASE;
  const int index = LevelIndex(level.PackID, level.LevelID);
  return index < 0 ? TotalLevels() : CharacterLevelPacksData().TotalLevelCount(level.PackID, index + 1);
}

std::optional<LevelKey> LevelPacksModel::LevelWithNumber(int level_number) const {
  if (level_number > INFINITE_LEVEL_BASE) return LevelKey{INFINITE_ID, LevelPacksHelper::InfiniteLevel(level_number)};
  // The index is reduced by the size of each pack that does not contain it. With packs of 10 and
  // 12 levels, number 15 starts as index 14, becomes 4 after the first pack and finds the fifth
  // level of the second.
  int level_index = level_number - 1;
  for (int index = 0; HasPack(index); ++index) {
    if (const LevelData* level = GetLevelAtIndex(index, level_index)) return LevelKey{IdAt(index), level->LevelNo};
    level_index -= NumLevels(IdAt(index));
  }
  return std::nullopt;
}

const LevelData* LevelPacksModel::GetLevel(const std::string& pack_id, int level_id) const {
  const CharacterLevelPack* pack = GetPack(pack_id);
  return pack != nullptr ? pack->GetLevel(level_id) : nullptr;
}

const LevelData* LevelPacksModel::GetLevelAtIndex(const std::string& pack_id, int level_index) const {
  const CharacterLevelPack* pack = GetPack(pack_id);
  return pack != nullptr ? pack->GetLevelAtIndex(level_index) : nullptr;
}

int LevelPacksModel::LevelID(const std::string& pack_id, int level_index) const {
  const LevelData* level = GetLevelAtIndex(pack_id, level_index);
  return level != nullptr ? level->LevelNo : 0;
}

int LevelPacksModel::LevelIndex(const std::string& pack_id, int level_id) const {
  const LevelData* level = GetLevel(pack_id, level_id);
  // The level found is an element of the pack's own vector, so the distance from the start of that
  // vector is its index. Ids need not match positions for this.
  return level != nullptr ? static_cast<int>(level - GetPack(pack_id)->Levels.data()) : -1;
}

LevelDifficulty LevelPacksModel::LevelDifficulty(const LevelKey& level) const {
  if (level.PackID == INFINITE_ID)
    return BoxTower::LevelGeneratorController::Instance()->LevelDifficulty(level.LevelID);
  if (const LevelData* data = GetLevel(level.PackID, level.LevelID)) return data->Difficulty;
  // A level that is not configured is logged and treated as Medium, so callers get a usable value
  // in any case.
  Engine::Log::Error("Pack {} has no level {}", level.PackID, level.LevelID);
  return Pellmar::LevelDifficulty::Medium;
}

LevelDifficulty LevelPacksModel::LevelDifficulty(int pack_index, int level_id) const {
  // An index past the configured packs is taken to mean the infinite pack.
  return LevelDifficulty({HasPack(pack_index) ? IdAt(pack_index) : INFINITE_ID, level_id});
}

bool LevelPacksModel::IsLastInPack(const LevelKey& level) const {
  // Testing for levels first keeps a null pack from being dereferenced, and keeps id 0 from
  // matching the LastLevel of an empty pack.
  return NumLevels(level.PackID) > 0 && GetPack(level.PackID)->LastLevel() == level.LevelID;
}

LevelKey LevelPacksModel::NextLevel(const LevelKey& level) const {
  const int index = LevelIndex(level.PackID, level.LevelID);
  // An unknown level is returned unchanged, as is the very last one further down. A caller can
  // tell that there is no next level by getting the same key back.
  if (index < 0) return level;
  if (!IsLastInPack(level)) return {level.PackID, LevelID(level.PackID, index + 1)};
  const std::string pack_id = NextPack(level.PackID);
  return NumLevels(pack_id) > 0 ? LevelKey{pack_id, LevelID(pack_id, 0)} : level;
}

LevelKey LevelPacksModel::PreviousLevel(const LevelKey& level) const {
  const int index = LevelIndex(level.PackID, level.LevelID);
  if (index < 0) return level;
  if (index > 0) return {level.PackID, LevelID(level.PackID, index - 1)};
  const std::string pack_id = PreviousPack(level.PackID);
  return NumLevels(pack_id) > 0 ? LevelKey{pack_id, GetPack(pack_id)->LastLevel()} : level;
}

void LevelPacksModel::SetLevelPlayed(const LevelKey& level) {
  SavedLevel(level).Played = true;
}

void LevelPacksModel::SetLevelCompleted(const LevelKey& level) {
  Engine::Log::Info("LevelCompleted");
  LevelSaveData& saved = SavedLevel(level);
  // The value is set, not added to, so winning a level again does not raise the XP totals.
  saved.XPCollected = 1;
  saved.IsCompleted = true;
  PlayerSave::Instance()->SaveToCloud();
  // Raised last, so that listeners already find the win in the save data.
  OnLevelCompleted.Raise(level);
}

bool LevelPacksModel::IsLevelCompleted(const std::string& pack_id, int level_id) {
  return SavedLevel({pack_id, level_id}).IsCompleted;
}

bool LevelPacksModel::IsLevelUnlocked(const std::string& pack_id, int level_id) {
  return level_id == 0 || (NumLevels(pack_id) > 0 && IsLevelCompleted(pack_id, level_id));
}

void LevelPacksModel::UnlockPack(const std::string& pack_id) {
  // The flag is set before the event goes out, so a listener that asks for the current pack again
  // does not set off a second unlock.
  if (std::exchange(SavedPacks().GetPack(pack_id).IsUnlocked, true)) return;
  PlayerSave::Instance()->SaveToCloud();
  OnPackUnlocked.Raise(pack_id);
}

void LevelPacksModel::UnlockPack(int pack_index) {
  if (const auto* pack = SavedPacks().GetPack(pack_index)) UnlockPack(pack->PackID);
}

bool LevelPacksModel::IsPackUnlocked(const std::string& pack_id) {
  return SavedPacks().GetPack(pack_id).IsUnlocked;
}

bool LevelPacksModel::IsPackUnlocked(int pack_index) {
  const auto* pack = SavedPacks().GetPack(pack_index);
  // The first pack counts as unlocked even when the save has no entry for it.
  return pack_index == 0 || (pack != nullptr && pack->IsUnlocked);
}

bool LevelPacksModel::IsPackCompleted(const std::string& pack_id) {
  // Without this test a locked pack that has no levels would count as completed, since 0 >= 0
  // holds.
  if (!IsPackUnlocked(pack_id)) return false;
  // A downloaded level file may have fewer levels than the player has won.
  const int completed = NumCompletedLevels(pack_id);
  return HasPack(pack_id) ? completed >= NumLevels(pack_id) : completed == 0;
}

int LevelPacksModel::CompletedLevels(const std::string& pack_id) {
  return SavedPacks().GetPack(pack_id).NumLevels();
}

int LevelPacksModel::NumCompletedLevels(const std::string& pack_id) {
  const auto& levels = SavedPacks().GetPack(pack_id).Levels;
  // Counts the unbroken run of completed levels from the start. Completed, completed, open,
  // completed gives 2, because the search stops at the first open one.
  return static_cast<int>(std::distance(levels.begin(), std::ranges::find(levels, false, &LevelSaveData::IsCompleted)));
}

int LevelPacksModel::NumCompletedLevels(int pack_index) {
  const auto* pack = SavedPacks().GetPack(pack_index);
  return pack != nullptr ? NumCompletedLevels(pack->PackID) : 0;
}

int LevelPacksModel::NumCompletedLevels() {
  int total = 0;
  // Goes by the packs in the save rather than the configured ones, so wins in a pack that is no
  // longer configured still count.
  for (int index = 0; index < SavedPacks().NumPacks(); ++index) total += NumCompletedLevels(index);
  return total;
}

int LevelPacksModel::NumCompletedLevelsByDifficulty(Pellmar::LevelDifficulty difficulty) {
  int count = 0;
  for (const auto& pack : SavedPacks().CharacterLevelPacksSaveData) {
    for (int index = -1; const LevelSaveData& level : pack.Levels) {
      ++index;
      // Saved levels that are no longer configured are passed over; LevelDifficulty would log an
      // error for each and count it as Medium. Infinite levels have no configured entry to look
      // for, so a positive id is enough.
      const bool exists =
          pack.PackID == INFINITE_ID ? level.LevelID > 0 : GetLevel(pack.PackID, level.LevelID) != nullptr;
      if (!exists) continue;
      const Pellmar::LevelDifficulty own = LevelDifficulty({pack.PackID, level.LevelID});
      Log(fmt::format("levelPack.GetLevel({}).Difficulty {}", index, own));
      if (level.IsCompleted && own == difficulty) ++count;
    }
  }
  return count;
}

int LevelPacksModel::XPCollectedAtIndex(int pack_index, int level_index) {
  auto* pack = SavedPacks().GetPack(pack_index);
  const LevelSaveData* level = pack != nullptr ? pack->GetLevelAtIndex(level_index) : nullptr;
  return level != nullptr ? PositiveXP(*level) : 0;
}

int LevelPacksModel::XPCollectedAtLevel(const std::string& pack_id, int level_id) {
  return PositiveXP(SavedLevel({pack_id, level_id}));
}

int LevelPacksModel::XPCollected(int pack_index) {
  const auto* pack = SavedPacks().GetPack(pack_index);
  if (pack == nullptr) return 0;
  int total = 0;
  for (const LevelSaveData& level : pack->Levels) total += PositiveXP(level);
  return total;
}

int LevelPacksModel::XPCollected() {
  int total = 0;
  for (int index = 0; index < SavedPacks().NumPacks(); ++index) total += XPCollected(index);
  return total;
}

void LevelPacksModel::CompleteCurrentCharacter(bool except_last) {
  // The number of levels serves as the id of the last one, which holds while ids run from 1
  // without gaps.
  CompleteUpTo(NumLevels(CurrentPack()) - (except_last ? 1 : 0));
}

void LevelPacksModel::SetAllLevelsCompleted() {
  // The index just counts the turns. Each turn looks up the current pack anew, and that moves on
  // as packs are completed.
  for (int index = 1; HasPack(index); ++index) CompleteCurrentCharacter(false);
}

void LevelPacksModel::SetNineteenLevelsCompleted() {
  // Does nothing for a player whose current id is already past the limit. In a pack with fewer
  // levels than that, CompleteUpTo stops at the pack's end.
  if (CurrentLevel().LevelID <= LastLevelOfHeadStart) CompleteUpTo(LastLevelOfHeadStart);
}

void LevelPacksModel::CompleteUpTo(int last_level_id) {
  MetaProgressionSystemController& meta = *MetaProgressionSystemController::Instance();
  // The pack is fixed at the start and only the id goes up, so the loop stays in this pack even
  // when its last level is completed and another becomes current.
  for (LevelKey level = CurrentLevel(); level.LevelID <= last_level_id; ++level.LevelID) {
    // Takes the id as a position counted from 1, so id 5 is read from index 4. Past the pack's end
    // there is no data, which ends the loop.
    const LevelData* data = GetLevelAtIndex(level.PackID, level.LevelID - 1);
    if (data == nullptr) break;
    int goal_items = 0;
    // The coins match the number of goal items, whatever skill they are meant for: goal records of
    // 9 and 6 pay 15.
    for (const ItemsData::Item& record : data->Items) goal_items += record.Type == ItemType::Goal ? record.Count : 0;
    Economy::EconomySystemController::Instance()->GainCoins(goal_items, false);
    Progression::StreakCrownController::Instance()->GainStreak();
    // As in play, the tutorial level earns no star: one too many would leave the last pack a level short.
    if (!IsFirstLevel(level)) {
      meta.LevelCompleted();
      // JustUnlocked is asked after each star, inside the loop, so that an unlock halfway through
      // a long run still pays its rewards.
      if (meta.JustUnlocked()) LevelController::Instance()->GetLevelUpRewards();
    }
    SetLevelCompleted(level);
  }
  meta.UpdatePreviousVariables();
  // Raised even when the loop had no level to complete.
  OnTestCharacterComplete.Raise();
}

void LevelPacksModel::Log(std::string_view message) const {
  DebugExtensions::Log(this, message);
}

std::string LevelPacksHelper::Abreviate(const std::string& pack_id) {
  // An id shorter than two characters is used whole, and an empty one stays empty; "james" becomes
  // "JA".
  return StringExtensions::ToUpper(pack_id.substr(0, 2));
}

int LevelPacksHelper::ToIndex(const std::string& pack_id) {
  return LevelPacksModel::Instance()->PackIndex(pack_id);
}

}  // namespace Pellmar::Gameplay
