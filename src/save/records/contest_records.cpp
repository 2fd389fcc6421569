/*
 * Finds, merges and repairs the stored records of contests, players and their scores. The merges
 * of keyed lists share one pattern: each incoming entry is looked up by its key, created if
 * absent, and takes the incoming content only when the cloud copy is newer. Entries that exist on
 * this side alone are kept. The FixDateTimes methods pass down from the containers to each record
 * and run its date texts through FixStamp.
 */
#include "save/records/contest_records.h"

#include "save/cloud_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Save {

// The contest id alone decides the match; the type is used only for a new score and does not alter
// an existing one.
PlayerScore& PlayerData::GetOrAddScore(const std::string& contest_id, ContestType type) {
  if (PlayerScore* score = GetScore(contest_id)) return *score;
  return Scores.emplace_back(PlayerScore{.ContestType = type, .ContestID = contest_id});
}

void PlayerData::FixDateTimes() {
  for (PlayerScore& score : Scores) FixStamp(score.LastUpdatedTimestamp);
}

void PlayerDataSave::Merge(const PlayerDataSave& other, bool cloud_newer) {
  // Replaces the whole record, with no merging by field, so whatever only this side held is lost
  // when the cloud is newer.
  if (cloud_newer) *this = other;
}

void PlayerDataSave::FixDateTimes() {
  // There may be no player yet, and then there is nothing to fix.
  if (MyPlayerData) MyPlayerData->FixDateTimes();
}

// The tag sits inside the nested Data, which a single member pointer cannot name, so this searches
// by hand instead of using FindEntry. Null comes back only when the tag is unknown and force_new
// is false.
FakePlayerData* FakePlayersSave::GetPlayerData(const std::string& tag, bool force_new) {
  const auto found =
      std::ranges::find_if(FakePlayers, [&](const FakePlayerData& player) { return player.Data.PlayerTag == tag; });
  if (found != FakePlayers.end()) return &*found;
  return force_new ? &FakePlayers.emplace_back(FakePlayerData{.Data = {.PlayerTag = tag}}) : nullptr;
}

void FakePlayersSave::Merge(const FakePlayersSave& other, bool cloud_newer) {
  for (const FakePlayerData& incoming : other.FakePlayers) {
    // With force_new set the result is never null, so it can be dereferenced at once.
    FakePlayerData& own = *GetPlayerData(incoming.Data.PlayerTag, true);
    if (cloud_newer) own.Merge(incoming);
  }
}

void FakePlayersSave::FixDateTimes() {
  for (FakePlayerData& player : FakePlayers) player.Data.FixDateTimes();
}

void ContestData::FixDateTimed() {
  FixStamp(ContestStartTimestamp);
  FixStamp(ContestEndTimestamp);
}

ContestData* LocalDataBase::GetContestData(const std::string& contest_id, bool force_new) {
  constexpr auto Key = &ContestData::ContestUniqueID;
  // Only the chosen branch runs, so a lookup without force_new adds nothing and may return null.
  return force_new ? &FindOrAddEntry(ContestDatas, Key, contest_id) : FindEntry(ContestDatas, Key, contest_id);
}

PlayerData* LocalDataBase::GetPlayerData(const std::string& tag, bool force_new) {
  constexpr auto Key = &PlayerData::PlayerTag;
  return force_new ? &FindOrAddEntry(PlayerDatas, Key, tag) : FindEntry(PlayerDatas, Key, tag);
}

// Contests are matched by their unique id and players by their tag, independently of each other.
void LocalDataBase::Merge(const LocalDataBase& other, bool cloud_newer) {
  for (const ContestData& incoming : other.ContestDatas) {
    ContestData& own = *GetContestData(incoming.ContestUniqueID, true);
    if (cloud_newer) own.Merge(incoming);
  }
  for (const PlayerData& incoming : other.PlayerDatas) {
    PlayerData& own = *GetPlayerData(incoming.PlayerTag, true);
    if (cloud_newer) own.Merge(incoming);
  }
}

// Fixing a player covers the scores it holds, so they need no loop of their own here.
void LocalDataBase::FixDateTimes() {
  for (ContestData& contest : ContestDatas) contest.FixDateTimed();
  for (PlayerData& player : PlayerDatas) player.FixDateTimes();
}

void ContestSaveData::FixDateTimes() {
  FixStamp(CurrentContestStartTimestamp);
  FixStamp(CurrentContestEndTimestamp);
}

void ContestsSave::Merge(const ContestsSave& other, bool cloud_newer) {
  for (const ContestSaveData& incoming : other.ContestSaveDatas) {
    // The contest type is the key here, so the incoming contest meets the own record of the same
    // type even if the two are different contests.
    ContestSaveData& own = GetContestSaveData(incoming.ContestType);
    if (cloud_newer) own.Merge(incoming);
  }
}

void ContestsSave::FixDateTimes() {
  for (ContestSaveData& contest : ContestSaveDatas) contest.FixDateTimes();
}

// This and the three accessors below return references into the cloud save, so changes made
// through them act on the stored record directly.
ContestsSave& PlayerSave::ContestsSaveData() {
  return CloudPart<&CloudSaveData::ContestSave>();
}

LocalDataBase& PlayerSave::LocalDataBase() {
  return CloudPart<&CloudSaveData::LocalDataBase>();
}

PlayerDataSave& PlayerSave::PlayerDataSave() {
  return CloudPart<&CloudSaveData::PlayerDataSave>();
}

FakePlayersSave& PlayerSave::FakePlayersSave() {
  return CloudPart<&CloudSaveData::FakePlayersSave>();
}

}  // namespace Pellmar::Save
