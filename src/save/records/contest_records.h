#pragma once

#include "save/records/record.h"
#include "types/contest_type.h"

namespace Pellmar::Save {

struct PlayerScore {
  /// Empty until the first change.
  std::string LastUpdatedTimestamp;
  Pellmar::ContestType ContestType = Pellmar::ContestType::None;
  std::string ContestID;
  float Value = 0;

  PELLMAR_FIELDS(LastUpdatedTimestamp, ContestType, ContestID, Value)
};

/// A contestant's profile.
struct PlayerData {
  std::string PlayerTag;
  std::string PlayerDisplayName;
  /// The names of the sprites.
  std::string PlayerIconID;
  std::string PlayerFrameID;
  StableList<PlayerScore> Scores;
  bool PlayerPremium = false;

  /// Null when there is none.
  PlayerScore* GetScore(const std::string& contest_id) {
    return FindEntry(Scores, &PlayerScore::ContestID, contest_id);
  }
  PlayerScore& GetOrAddScore(const std::string& contest_id, ContestType type);
  void Merge(const PlayerData& other) { *this = other; }
  void FixDateTimes();

  PELLMAR_FIELDS(PlayerTag, PlayerDisplayName, PlayerIconID, PlayerFrameID, Scores, PlayerPremium)
};

struct PlayerDataSave {
  /// Nothing until the first launch has made it.
  std::optional<PlayerData> MyPlayerData;
  bool PlayerProfileFTUE = false;

  void Merge(const PlayerDataSave& other, bool cloud_newer);
  void FixDateTimes();

  PELLMAR_FIELDS(MyPlayerData, PlayerProfileFTUE)
};

struct FakePlayerData {
  PlayerData Data;
  FakePlayerLevel Level = FakePlayerLevel::Low;

  void Merge(const FakePlayerData& other) { *this = other; }

  PELLMAR_FIELDS(Data, Level)
};

struct FakePlayersSave {
  StableList<FakePlayerData> FakePlayers;

  /// Null when there is none, unless `force_new`.
  FakePlayerData* GetPlayerData(const std::string& tag, bool force_new = false);
  void Merge(const FakePlayersSave& other, bool cloud_newer);
  void FixDateTimes();

  PELLMAR_FIELDS(FakePlayers)
};

/// A contest with its contestants. Its dates are UTC.
struct ContestData {
  Pellmar::ContestType ContestType = Pellmar::ContestType::None;
  std::string ContestUniqueID;
  std::vector<std::string> PlayerIDs;
  std::vector<std::string> FakePlayerIDs;
  std::string ContestStartTimestamp;
  std::string ContestEndTimestamp;
  /// How many periods lie between the configured first window and this one.
  int CycleCount = 0;

  void Merge(const ContestData& other) { *this = other; }
  void FixDateTimed();

  PELLMAR_FIELDS(ContestType, ContestUniqueID, PlayerIDs, FakePlayerIDs, ContestStartTimestamp, ContestEndTimestamp,
                 CycleCount)
};

/// The contests and real players that this device knows of.
struct LocalDataBase {
  StableList<ContestData> ContestDatas;
  StableList<PlayerData> PlayerDatas;

  /// Null when there is none, unless `force_new`.
  ContestData* GetContestData(const std::string& contest_id, bool force_new = false);
  PlayerData* GetPlayerData(const std::string& tag, bool force_new = false);
  void Merge(const LocalDataBase& other, bool cloud_newer);
  void FixDateTimes();

  PELLMAR_FIELDS(ContestDatas, PlayerDatas)
};

/// The contest of one type that the player is in.
struct ContestSaveData {
  Pellmar::ContestType ContestType = Pellmar::ContestType::None;
  /// Empty until the first contest.
  std::string CurrentContestID;
  std::string CurrentContestStartTimestamp;
  std::string CurrentContestEndTimestamp;
  /// The player has closed the ended contest.
  bool Dismissed = false;
  int CycleCount = 0;

  void Merge(const ContestSaveData& other) { *this = other; }
  void FixDateTimes();

  PELLMAR_FIELDS(ContestType, CurrentContestID, CurrentContestStartTimestamp, CurrentContestEndTimestamp, Dismissed,
                 CycleCount)
};

struct ContestsSave {
  StableList<ContestSaveData> ContestSaveDatas;

  ContestSaveData& GetContestSaveData(ContestType type) {
    return FindOrAddEntry(ContestSaveDatas, &ContestSaveData::ContestType, type);
  }
  void Merge(const ContestsSave& other, bool cloud_newer);
  void FixDateTimes();

  PELLMAR_FIELDS(ContestSaveDatas)
};

}  // namespace Pellmar::Save
