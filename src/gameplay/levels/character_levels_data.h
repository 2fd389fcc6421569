#pragma once

#include <optional>

#include "config/abstract_config.h"
#include "gameplay/levels/level_data.h"

namespace Pellmar::Gameplay {

/// The levels of one pack: those of the bundled level file, until a downloaded one replaces them.
class CharacterLevelsData : public AbstractConfig {
  PELLMAR_CLASS(CharacterLevelsData, AbstractConfig)

 public:
  /// On the host that "services.json" names as "level_server".
  static constexpr std::string_view SERVER_CONFIG_PATH = "/Games/Pellmar/Levels/";

  /// A download replaces it, so copy what must last beyond the frame.
  const CharacterLevelPack& Pack();
  const std::vector<LevelData>& Levels() { return Pack().Levels; }

  /// The remote value is the name of a level file, which this starts to download.
  void ApplyJson(const std::string& json) override;
  /// Gives the text of that file; never calls back when there is no host or no usable name.
  void GetConfigValue(std::function<void(const std::string&)> callback) const;
  std::optional<std::string> GetCurrentLevelsAB() const;
  /// Lays a downloaded level file over the bundled levels; one that cannot be read is logged and changes nothing.
  void ApplyLevelFile(const std::string& text);

 private:
  /// Why a downloaded pack cannot stand in for the bundled one; empty when it can. The game's progress counts on the
  /// same id and the same levels, each of which can be won.
  std::string ProblemAsReplacement(const CharacterLevelPack& downloaded);

  CharacterLevelPack levelsData;
  /// The resource path of the bundled level file, which is read on first use.
  std::string levelFile;
  /// The asset that lists this one, and the place in its list.
  Asset<AbstractConfig> characterLevelPacksData;
  int characterIndex = 0;
  /// A note for authors.
  std::string debugConfigValueForEditor;
  bool loaded_ = false;

  PELLMAR_FIELDS(levelsData, levelFile, characterLevelPacksData, characterIndex, debugConfigValueForEditor)
};

/// The packs in play order. The look-ups give null, none or -1 for a pack that is not listed.
class CharacterLevelPacksData : public AbstractConfig {
  PELLMAR_CLASS(CharacterLevelPacksData, AbstractConfig)

 public:
  static constexpr const char* ResourcePath = "Configs/LevelPacks/LevelPacksData";

  std::vector<ConfigLink<CharacterLevelsData>> CharacterLevelPacks;

  int NumberOfPacks() const { return static_cast<int>(CharacterLevelPacks.size()); }
  const CharacterLevelPack* GetCharacterLevelPack(int pack_number) const;
  const CharacterLevelPack* GetCharacterLevelPack(const std::string& pack_id) const;
  int GetPackIndex(const std::string& pack_id) const;
  int GetCharacterLevelPackIndex(const std::string& pack_id) const { return GetPackIndex(pack_id); }
  int PackIndex(const CharacterLevelPack& pack) const { return GetPackIndex(pack.PackID); }
  bool HasPack(const std::string& pack_id) const { return GetPackIndex(pack_id) >= 0; }

  const CharacterLevelPack* NextPack(const std::string& pack_id) const;
  const CharacterLevelPack* PreviousPack(const std::string& pack_id) const;
  std::optional<std::string> NextPackID(const std::string& pack_id) const;
  std::optional<std::string> PreviousPackID(const std::string& pack_id) const;

  /// `level_id` plus the levels of all packs before this one.
  int TotalLevelCount(const std::string& pack_id, int level_id) const;
  std::optional<std::string> GetCurrentLevelsAB(const std::string& pack_id) const;

  PELLMAR_FIELDS(CharacterLevelPacks)

 private:
  const CharacterLevelPack* PackAt(int index) const;
};

}  // namespace Pellmar::Gameplay
