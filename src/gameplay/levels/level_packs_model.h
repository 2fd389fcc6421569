#pragma once

#include <optional>

#include "core/scene_singleton.h"
#include "types/level_difficulty.h"
#include "types/level_key.h"

namespace Pellmar::Gameplay {

struct CharacterLevelPack;
class CharacterLevelPacksData;
struct LevelData;

/// Answers every question about levels and the player's way through them. A level has an id within its pack and a
/// number over all packs, both from 1; an index counts from 0. Reading progress creates its record in the save.
class LevelPacksModel : public SceneSingleton<LevelPacksModel> {
  PELLMAR_CLASS(LevelPacksModel, SceneSingleton<LevelPacksModel>)

 public:
  /// The pack of the generated rounds, whose numbers are their ids plus the base.
  static constexpr const char* INFINITE_ID = "INFINITE";
  static constexpr int INFINITE_LEVEL_BASE = 100000;
  static constexpr int TOTAL_LEVELS = 380;
  static constexpr const char* NoPack = "NO_PACK_AVAILABLE";

  static inline Event<std::string> OnPackUnlocked;
  static inline Event<LevelKey> OnLevelCompleted;
  static inline Event<> OnTestCharacterComplete;

  /// Makes the last played level the current one.
  bool TestingLevels = false;

  void Initialize();
  bool Initialized() const { return initialized_; }
  const Gameplay::CharacterLevelPacksData& CharacterLevelPacksData() const;

  // The level to play next. The pack id is empty until the save has loaded.
  std::string CurrentPack();
  int CurrentPackIndex() { return PackIndex(CurrentPack()); }
  LevelKey CurrentLevel();
  int CurrentLevel(const std::string& pack_id);
  int GetCurrentLevelNumber() { return GetLevelNumber(CurrentLevel()); }
  Pellmar::LevelDifficulty CurrentLevelDifficulty() { return LevelDifficulty(CurrentLevel()); }
  bool IsCurrentInfinite() { return CurrentLevel().PackID == INFINITE_ID; }
  LevelKey LastPlayedLevel();

  // Packs. What is not listed gives null, none, 0 or the index -1.
  bool HasPack(const std::string& pack_id) const { return PackIndex(pack_id) >= 0; }
  bool HasPack(int pack_index) const;
  int PackIndex(const std::string& pack_id) const;
  std::optional<std::string> PackID(int pack_index) const;
  const CharacterLevelPack* GetPack(int pack_index) const;
  const CharacterLevelPack* GetPack(const std::string& pack_id) const;
  int NumLevels(const std::string& pack_id) const;
  int TotalLevels() const;
  /// `NoPack` past either end.
  std::string NextPack(const std::string& pack_id) const;
  std::string PreviousPack(const std::string& pack_id) const;

  // Levels, likewise.
  /// `TotalLevels` for a level that is not listed.
  int GetLevelNumber(const LevelKey& level) const;
  std::optional<LevelKey> LevelWithNumber(int level_number) const;
  const LevelData* GetLevel(const std::string& pack_id, int level_id) const;
  const LevelData* GetLevel(int pack_index, int level_id) const { return GetLevel(IdAt(pack_index), level_id); }
  const LevelData* GetLevelAtIndex(const std::string& pack_id, int level_index) const;
  const LevelData* GetLevelAtIndex(int pack_index, int level_index) const {
    return GetLevelAtIndex(IdAt(pack_index), level_index);
  }
  int LevelID(const std::string& pack_id, int level_index) const;
  int LevelID(int pack_index, int level_index) const { return LevelID(IdAt(pack_index), level_index); }
  int LevelIndex(const std::string& pack_id, int level_id) const;
  int LevelIndex(int pack_index, int level_id) const { return LevelIndex(IdAt(pack_index), level_id); }
  Pellmar::LevelDifficulty LevelDifficulty(const LevelKey& level) const;
  Pellmar::LevelDifficulty LevelDifficulty(int pack_index, int level_id) const;
  bool IsFirstLevel(const LevelKey& level) const { return PackIndex(level.PackID) == 0 && IsFirstInPack(level); }
  bool IsFirstInPack(const LevelKey& level) const { return LevelIndex(level.PackID, level.LevelID) == 0; }
  bool IsLastInPack(const LevelKey& level) const;
  /// Across packs; the level itself when there is no such step.
  LevelKey NextLevel(const LevelKey& level) const;
  LevelKey PreviousLevel(const LevelKey& level) const;

  // Progress. Here a pack index is a place in the save.
  void SetLevelPlayed(const LevelKey& level);
  void SetLevelCompleted(const LevelKey& level);
  bool IsLevelCompleted(const std::string& pack_id, int level_id);
  bool IsLevelUnlocked(const std::string& pack_id, int level_id);
  void UnlockPack(const std::string& pack_id);
  void UnlockPack(int pack_index);
  bool IsPackUnlocked(const std::string& pack_id);
  bool IsPackUnlocked(int pack_index);
  bool IsPackCompleted(const std::string& pack_id);
  /// These two count records, completed or not.
  int CompletedLevels(const std::string& pack_id);
  int TotalCompletedInfiniteLevels() { return CompletedLevels(INFINITE_ID); }
  /// Up to the first level that is not completed.
  int NumCompletedLevels(const std::string& pack_id);
  int NumCompletedLevels(int pack_index);
  int NumCompletedLevels();
  int NumCompletedLevelsByDifficulty(Pellmar::LevelDifficulty difficulty);
  int XPCollectedAtIndex(int pack_index, int level_index);
  int XPCollectedAtLevel(const std::string& pack_id, int level_id);
  int XPCollected(int pack_index);
  int XPCollected();

  // For testers: complete levels unplayed, with their coins and stars.
  void CompleteCurrentCharacter(bool except_last);
  void SetAllLevelsCompleted();
  /// Up to level 25 of the current pack, despite the name.
  void SetNineteenLevelsCompleted();

 private:
  std::string IdAt(int pack_index) const { return PackID(pack_index).value_or(NoPack); }
  void CompleteUpTo(int last_level_id);
  void Log(std::string_view message) const;

  mutable Ref<Gameplay::CharacterLevelPacksData> packs_;
  bool initialized_ = false;

  PELLMAR_FIELDS(TestingLevels)
};

namespace LevelPacksHelper {

inline constexpr const char* PACK_AUDREY = "Audrey";
inline constexpr const char* PACK_JAMES = "James";
inline constexpr const char* PACK_MOLLY = "Molly";
inline constexpr const char* PACK_TOM = "Tom";
inline constexpr const char* PACK_DANIEL = "Daniel";

/// "AU" for Audrey.
std::string Abreviate(const std::string& pack_id);
int ToIndex(const std::string& pack_id);
/// The round that a level number of the endless pack stands for.
inline int InfiniteLevel(int level_number) {
  return level_number - LevelPacksModel::INFINITE_LEVEL_BASE;
}

}  // namespace LevelPacksHelper
}  // namespace Pellmar::Gameplay
