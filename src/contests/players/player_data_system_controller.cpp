/*
 * Answers for a contestant by tag, and keeps the player's own profile in step with the database.
 * Edits go through the model, which only sets fields, and then through UpdatePlayerDataBase, which
 * merges the profile into the database, saves and tells the listeners. Initialize comes first,
 * since nearly everything else leans on the own profile that it makes when the save has none.
 */
#include "contests/players/player_data_system_controller.h"

#include "config/config_controller.h"
#include "contests/players/fake_players_controller.h"
#include "contests/system/contests_system_controller.h"
#include "core/time/time_extensions.h"
#include "engine/time/wall_clock.h"
#include "save/player_save.h"

namespace Pellmar::Player {
namespace {

PlayerDataSave& Saved() {
  return PlayerSave::Instance()->PlayerDataSave();
}

}  // namespace

void PlayerDataSystemModel::SetPlayerScore(const std::string& contest_id, ContestType type, float value) const {
  PlayerScore& score = MyPlayerData.GetOrAddScore(contest_id, type);
  // The stamp is in UTC and is renewed even when the value stays the same.
  score.LastUpdatedTimestamp = TimeExtensions::ToStringInvariant(WallClock::UtcNow());
  score.Value = value;
}

// The profile has to exist before its scores can be cleared of contests that are no longer known.
// The flag is set last, so listeners called by the update in here still see Initialized() as
// false.
void PlayerDataSystemController::Initialize() {
  if (!Saved().MyPlayerData) Saved().MyPlayerData = PlayerDataBaseService->NewPlayerData();
  std::erase_if(Self().Scores, [](const PlayerScore& score) {
    return !Contest::ContestsSystemController::HasContest(score.ContestID);
  });
  UpdatePlayerDataBase();
  initialized_ = true;
}

// Needs a profile in the save, so on a new save it must not be called before Initialize has made
// one.
PlayerData& PlayerDataSystemController::Self() const {
  return Saved().MyPlayerData.value();
}

bool PlayerDataSystemController::PlayerProfileFTUE() {
  return Saved().PlayerProfileFTUE;
}

// The flag lies beside the profile in the save, not in it, so it is saved directly and
// OnSelfUpdate is not raised.
void PlayerDataSystemController::SetPlayerProfileFTUE(bool shown) {
  Saved().PlayerProfileFTUE = shown;
  PlayerSave::Instance()->SaveToCloud();
}

int PlayerDataSystemController::FTUELevel() {
  return Config<PlayerDataSystemConfigs>().FTUELevel;
}

const PlayerDataSystemReferencesConfig& PlayerDataSystemController::Looks() {
  return Config<PlayerDataSystemReferencesConfig>();
}

// The listeners are told last, so they find the profile already merged. An unknown tag stops
// neither the save nor the event.
void PlayerDataSystemController::UpdatePlayerDataBase() {
  PlayerDataBaseService->TryUpdatePlayerData(Self().PlayerTag, Self());
  PlayerSave::Instance()->SaveToCloud();
  OnSelfUpdate();
}

// The first three go straight to the model and only the last through an edit method, so four
// changes cost one database update and one event.
void PlayerDataSystemController::SetPlayerData(std::string name, std::string icon_id, std::string frame_id,
                                               bool premium) {
  Model().SetPlayerName(std::move(name));
  Model().SetPlayerIcon(std::move(icon_id));
  Model().SetPlayerFrame(std::move(frame_id));
  EditPlayerPremium(premium);
}

void PlayerDataSystemController::EditPlayerName(std::string name) {
  Model().SetPlayerName(std::move(name));
  UpdatePlayerDataBase();
}

void PlayerDataSystemController::EditPlayerIcon(std::string icon_id) {
  Model().SetPlayerIcon(std::move(icon_id));
  UpdatePlayerDataBase();
}

void PlayerDataSystemController::EditPlayerFrame(std::string frame_id) {
  Model().SetPlayerFrame(std::move(frame_id));
  UpdatePlayerDataBase();
}

void PlayerDataSystemController::EditPlayerPremium(bool premium) {
  Model().SetPlayerPremium(premium);
  UpdatePlayerDataBase();
}

void PlayerDataSystemController::SetPlayerScore(const std::string& contest_id, ContestType type, float value) {
  Model().SetPlayerScore(contest_id, type, value);
  UpdatePlayerDataBase();
}

// The own tag is tried first, then the ending decides: #00003_F is looked up in the pool of
// opponents, #00003 in the database.
PlayerData* PlayerDataSystemController::GetPlayerData(const std::string& tag) const {
  if (IsSelf(tag)) return &Self();
  return IsFake(tag) ? FakePlayersController::GetPlayerData(tag) : PlayerDataBaseService->GetPlayerData(tag);
}

// The type and the seed matter only for opponents, whose score is worked out up to now. A real
// player's score is read as stored, and is null when the profile or the score is missing.
PlayerScore* PlayerDataSystemController::GetPlayerScore(const std::string& tag, ContestType type,
                                                        const std::string& contest_id, int seed) const {
  if (IsFake(tag)) return FakePlayersController::GetPlayerScore(tag, type, contest_id, seed, true);
  PlayerData* profile = GetPlayerData(tag);
  return profile != nullptr ? profile->GetScore(contest_id) : nullptr;
}

// A result of 0 can mean a true score of 0 or no score at all; GetPlayerScore tells them apart.
float PlayerDataSystemController::GetPlayerScoreValue(const std::string& tag, ContestType type,
                                                      const std::string& contest_id, int seed) const {
  const PlayerScore* score = GetPlayerScore(tag, type, contest_id, seed);
  return score != nullptr ? score->Value : 0;
}

std::string PlayerDataSystemController::GetPlayerName(const std::string& tag) const {
  const PlayerData* profile = GetPlayerData(tag);
  return profile != nullptr ? profile->PlayerDisplayName : "";
}

Asset<Sprite> PlayerDataSystemController::GetPlayerIcon(const std::string& tag) const {
  const PlayerData* profile = GetPlayerData(tag);
  return GetIcon(profile != nullptr ? profile->PlayerIconID : "");
}

}  // namespace Pellmar::Player
